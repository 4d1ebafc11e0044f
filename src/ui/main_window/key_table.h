// The 42 calculator keys of the main window, in creation order, and the other controls'
// fonts: all layout as data.
#pragma once

#include <array>
#include <string_view>

#include "core/engine/command_id.h"

namespace quorix {

struct KeySpec {
  CommandId id;
  std::string_view caption;  // Windows-1252
  int x, y, width, height;
  std::string_view font;     // descriptor
};

inline constexpr std::string_view kFontTahoma12 = "Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34";
inline constexpr std::string_view kFontTahoma11 = "Tahoma,-11,0,0,0,400,0,0,0,0,3,2,1,34";
inline constexpr std::string_view kFontTahoma12Bold = "Tahoma,-12,0,0,0,700,0,0,0,0,3,2,1,34";
inline constexpr std::string_view kFontTahoma13Bold = "Tahoma,-13,0,0,0,700,0,0,0,0,3,2,1,34";
inline constexpr std::string_view kFontTahoma13 = "Tahoma,-13,0,0,0,400,0,0,0,0,3,2,1,34";
inline constexpr std::string_view kFontTape = "Courier New,-12,0,0,0,400,0,0,0,0,3,2,1,49";
inline constexpr std::string_view kFontStatus = "Arial,9,0,0,0,400,0,0,0,0,3,2,1,34";

extern const std::array<KeySpec, 42> kKeys;

}  // namespace quorix
