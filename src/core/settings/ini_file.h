// Profile-style INI file: read value with default, write value, delete section.
#pragma once

#include <chrono>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace quorix {

class IniFile {
 public:
  // `linkSection`: when the path is a symlink, the section its target must already hold for
  // the link to be followed (the target must also be this user's regular file).
  explicit IniFile(std::string path, std::string linkSection = {})
      : path_(std::move(path)), linkSection_(std::move(linkSection)) {}

  const std::string& Path() const { return path_; }

  // The stored value (blanks around it dropped, at most 511 characters), or the default
  // text when the file, the section or the key is missing. Names match regardless of case.
  std::string ReadValue(std::string_view section, std::string_view key, std::string_view defaultText) const;
  // Replaces the key's value in place or appends the key at the end of its section, creating
  // the section and the file when missing. Written whole (or in place where the folder cannot
  // be written) under the writers' lock. Returns false on failure (a read-only file, a lock
  // not got in time, ...); callers of the settings ignore it.
  bool WriteValue(std::string_view section, std::string_view key, std::string_view value);
  // Keys of one section written as WriteValue would write them one after the other (the file
  // comes out byte for byte the same), in one write of the file.
  struct KeyValue {
    std::string_view key;
    std::string_view value;
  };
  bool WriteValues(std::string_view section, std::span<const KeyValue> values);
  bool WriteValues(std::string_view section, std::initializer_list<KeyValue> values);
  // Removes the section's header and keys.
  bool DeleteSection(std::string_view section);
  // Removes the temporary files that writers of this file left when they were killed between
  // two steps of a write (the next write would remove them too). Returns how many.
  int RemoveLeftTemporaries() const;

 private:
  std::string path_;
  std::string linkSection_;
};

// The lock every writer of the settings file at `path` (a real file, not a link) holds while it
// reads, changes and writes it, held for as long as this lives. It leaves no file beside the
// settings file. Not got when the wait runs out (Held() false).
class IniWriteLock {
 public:
  static constexpr std::chrono::milliseconds kWait{2000};
  static constexpr std::chrono::milliseconds kWaitWhileStalled{200};
  // Waits up to kWait; after a wait of this run ran out, only kWaitWhileStalled until a lock
  // is got again (a stopped writer then does not hold up every write of a start-up).
  explicit IniWriteLock(const std::string& path);
  IniWriteLock(const std::string& path, std::chrono::milliseconds wait);
  ~IniWriteLock();
  IniWriteLock(const IniWriteLock&) = delete;
  IniWriteLock& operator=(const IniWriteLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace quorix
