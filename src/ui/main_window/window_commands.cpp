#include "ui/main_window/window_commands.h"

namespace quorix {

// Placeholders until the windows exist.
void WindowCommands::OpenConversion() {}
void WindowCommands::OpenArea() {}
void WindowCommands::OpenVolume() {}
void WindowCommands::OpenLoan() {}
void WindowCommands::OpenOptions() {}
void WindowCommands::OpenAbout() {}
void WindowCommands::OpenHelp(int /*startTopic*/) {}

}  // namespace quorix
