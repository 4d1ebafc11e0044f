// Fonts from descriptor texts ("Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34"): face, height, width,
// escapement, orientation, weight, italic, underline, strike-out, then five fields unused here.
#pragma once

#include <QFont>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorix {

// Called before the application is made: reads fontconfig's configuration and font list, adds
// the Wine faces to it and finds the stand-ins of the descriptors' faces that are missing, on a
// thread of its own while the application connects to the display. Nothing when fontconfig is
// not used or the application exists already.
void PrepareFonts(const std::vector<std::string_view>& descriptors);

// Makes the faces the program asks for available: Tahoma from the Wine font folder (which
// fontconfig does not scan). Waits for PrepareFonts, and adds what it did not. Safe to call
// more than once.
void InstallApplicationFonts();

// A number that changes when the installed fonts or fontconfig's configuration change (0
// without fontconfig): drawn text kept from an earlier run is drawn again then.
std::uint64_t FontSetupStamp();

// The font of a descriptor. A negative height is the character height in pixels, a positive
// height is points at the screen's logical resolution, 0 the face's default size. Equal
// descriptors give the same font, kept to the end of the run.
const QFont& FontFromDescriptor(std::string_view descriptor);

// The font without the cache (for tests and one-off uses).
QFont ParseFontDescriptor(std::string_view descriptor, double logicalDpi);

}  // namespace quorix
