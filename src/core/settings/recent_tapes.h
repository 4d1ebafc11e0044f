// File > Recent Tapes: the last tapes loaded or saved, newest first, kept in the settings file
// as "File1" ... "File8" of their own section (a settings file without it has no recent tapes).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/ini_file.h"

namespace quorix {

inline constexpr std::string_view kRecentTapesSection = "Recent Tapes";
inline constexpr std::size_t kMostRecentTapes = 8;

// The list as the file holds it (empty and repeated entries left out).
std::vector<std::string> ReadRecentTapes(const IniFile& ini);
// Puts `path` first (moved there when it is on the list already); the oldest beyond eight
// goes. A path the file could not give back whole (a line break, or longer than a value is
// read) is not kept. Only the keys that change are written.
void AddRecentTape(IniFile& ini, const std::string& path);
// Takes `path` off the list.
void RemoveRecentTape(IniFile& ini, const std::string& path);

}  // namespace quorix
