// Screen readers see the tape as a list with one item per line.
#pragma once

namespace quorix {

// Installs the accessibility factory for TapeView once.
void InstallTapeViewAccessibility();

}  // namespace quorix
