#include "core/settings/recent_tapes.h"

#include <algorithm>

namespace quorix {
namespace {

std::string KeyOf(std::size_t i) { return "File" + std::to_string(i + 1); }

// Writes `list` over `old`, key by key where they differ.
void WriteRecentTapes(IniFile& ini, const std::vector<std::string>& old, const std::vector<std::string>& list) {
  for (std::size_t i = 0; i < kMostRecentTapes; ++i) {
    const std::string was = i < old.size() ? old[i] : std::string();
    const std::string now = i < list.size() ? list[i] : std::string();
    if (was != now) ini.WriteValue(kRecentTapesSection, KeyOf(i), now);
  }
}

}  // namespace

std::vector<std::string> ReadRecentTapes(const IniFile& ini) {
  std::vector<std::string> list;
  for (std::size_t i = 0; i < kMostRecentTapes; ++i) {
    std::string path = ini.ReadValue(kRecentTapesSection, KeyOf(i), "");
    if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end()) list.push_back(std::move(path));
  }
  return list;
}

void AddRecentTape(IniFile& ini, const std::string& path) {
  // What a value gives back as it was: no line break, no blank at either end, no quote to be
  // taken off, at most 511 characters.
  if (path.empty() || path.size() >= 512 || path.find_first_of("\r\n") != std::string::npos ||
      path.front() == ' ' || path.back() == ' ' || path.front() == '"' || path.front() == '\'') {
    return;
  }
  const std::vector<std::string> old = ReadRecentTapes(ini);
  std::vector<std::string> list{path};
  for (const std::string& other : old) {
    if (other != path && list.size() < kMostRecentTapes) list.push_back(other);
  }
  WriteRecentTapes(ini, old, list);
}

void RemoveRecentTape(IniFile& ini, const std::string& path) {
  const std::vector<std::string> old = ReadRecentTapes(ini);
  std::vector<std::string> list = old;
  list.erase(std::remove(list.begin(), list.end(), path), list.end());
  WriteRecentTapes(ini, old, list);
}

}  // namespace quorix
