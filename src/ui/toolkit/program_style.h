// The application style: the desktop's own (or the one named with -style), drawing as it does,
// with one picture left out.
#pragma once

class QStyle;

namespace quorix {

// Wraps the running application style. The menu bar's extension button (shown only when the
// menus do not fit, never in the fixed-size main window) gets no picture: reading it was the
// first image read of a start, which loads every image-format plug-in.
void InstallProgramStyle();

// The style that draws: the wrapped one when `style` is the program's.
const QStyle* DrawingStyle(const QStyle* style);

}  // namespace quorix
