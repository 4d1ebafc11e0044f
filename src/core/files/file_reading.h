// Reading a file that may be anything at all (the settings file, a tape file, the remembered
// tape). Only a regular file is read: it is looked at before it is opened (opening some devices
// does something) and again once open, non-blocking, in case the name was changed meanwhile;
// and no more than a given number of bytes are ever taken.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quorix {

struct FileReadRules {
  std::size_t mostBytes = 0;  // a larger file is not read (EFBIG)
  bool ownOnly = false;       // a file of another user is not read (EPERM)
  bool noLinks = false;       // a symlink at the path is not followed (ELOOP)
};

// Takes the next bytes read, with the file's size as it was when opened; returns 0 to go on, or
// the error number the read stops with.
using FilePieces = std::function<int(std::string_view bytes, std::size_t fileSize)>;

// Hands the file's bytes to `pieces` as they are read. Returns 0 when the whole file was read,
// else an error number: the system's (ENOENT, EACCES, ...), EISDIR for a folder, EINVAL for
// anything else that is not a regular file, EFBIG or EPERM as the rules say, or the one
// `pieces` stopped with.
int ReadFilePieces(const std::string& path, const FileReadRules& rules, const FilePieces& pieces);

// The whole file into `text` (empty when the read fails); the same errors.
int ReadWholeFile(const std::string& path, const FileReadRules& rules, std::string& text);
// The same for a file the caller has opened (and keeps open), read from its start.
int ReadWholeFile(int fd, const FileReadRules& rules, std::string& text);

}  // namespace quorix
