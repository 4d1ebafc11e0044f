// The icons and header pictures of the secondary windows.
#pragma once

#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace quorix {

// A window icon at 16, 32 and 48 pixels: "loan", "options", "area", "volume", "about" or "help".
QIcon WindowIcon(const char* name);

// A header picture as drawn: "about_header" or "help_header".
QPixmap HeaderPicture(const char* name);

// The picture with its pure greys 128, 192 and 223 drawn in the palette's 3-D shadow, face
// and light colours, so that it sits on the window as if it were part of it.
QPixmap WithSystemGreys(const QPixmap& picture, const QPalette& palette);

}  // namespace quorix
