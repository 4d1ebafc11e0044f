// Profile-style INI file: read value with default, write value, delete section.
#pragma once

#include <string>
#include <string_view>

namespace quorix {

class IniFile {
 public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }

  // The stored value (blanks around it dropped, at most 511 characters), or the default
  // text when the file, the section or the key is missing. Names match regardless of case.
  std::string ReadValue(std::string_view section, std::string_view key, std::string_view defaultText) const;
  // Replaces the key's value in place or appends the key at the end of its section, creating
  // the section and the file when missing. Atomic (temporary file + rename) under an advisory
  // lock. Returns false on failure; callers of the settings ignore it.
  bool WriteValue(std::string_view section, std::string_view key, std::string_view value);
  // Removes the section's header and keys.
  bool DeleteSection(std::string_view section);

 private:
  std::string path_;
};

}  // namespace quorix
