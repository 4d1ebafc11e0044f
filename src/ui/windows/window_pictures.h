// The icons and header pictures of the secondary windows.
#pragma once

#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace quorix {

// A window icon at 16, 32 and 48 pixels: "loan" or "options" (which the correction and note
// windows of the main window show too).
QIcon WindowIcon(const char* name);

// The pictures of the windows that come with the windows module only (secondary_pictures.cpp):
// the icon "area", "volume", "about" or "help", and the header picture as drawn,
// "about_header" or "help_header".
QIcon SecondaryWindowIcon(const char* name);
QPixmap HeaderPicture(const char* name);

// The picture with its pure greys 128, 192 and 223 drawn in the palette's 3-D shadow, face
// and light colours, so that it sits on the window as if it were part of it.
QPixmap WithSystemGreys(const QPixmap& picture, const QPalette& palette);

}  // namespace quorix
