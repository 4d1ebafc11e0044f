// The secondary windows through the windows module (quorix-windows.so), loaded the first time
// one of them opens: from $QUORIX_WINDOWS_MODULE when set, else beside the program (a build
// folder), else from the program's library folder (an installed program). A program that links
// the windows in (the tests) hands them over with LinkWindowsIn before the first window opens.
#pragma once

#include <QString>

#include "ui/main_window/secondary_windows.h"

namespace quorix {

// The windows, or nullptr with `error` saying why the module could not be loaded.
const SecondaryWindows* LoadWindows(QString& error);

void LinkWindowsIn(const SecondaryWindows* windows);

}  // namespace quorix
