// In the windows module the fonts are the program's: one cache and one set of installed
// faces in the process (the module's windows ask for the same descriptors as the main window).
#include "ui/main_window/secondary_windows.h"
#include "ui/toolkit/font_cache.h"

namespace quorix {

extern WindowServices programServices;

const QFont& FontFromDescriptor(std::string_view descriptor) { return programServices.font(descriptor); }

}  // namespace quorix
