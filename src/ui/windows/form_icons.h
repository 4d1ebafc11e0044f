// The icons of the loan and options windows.
#pragma once

#include <QIcon>

namespace quorix {

// A window icon at 16, 32 and 48 pixels: "loan" or "options".
QIcon FormIcon(const char* name);

}  // namespace quorix
