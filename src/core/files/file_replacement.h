// Replacing a file whole, so that a crash, a full disk or a write error never leaves it
// half-written: the new content goes to a fresh file in the same folder, which is flushed
// and then renamed over the old one.
#pragma once

#include <string>
#include <string_view>

namespace quorix {

class FileReplacement {
 public:
  // Starts the replacement of `path`. A link is followed: the file it points to is replaced
  // and the link kept. `tempPrefix` names the temporary file (".quorix-tape-", ...).
  FileReplacement(const std::string& path, std::string_view tempPrefix);
  // Removes the temporary file unless Commit succeeded.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Buffered; the first failure is remembered and later writes are dropped.
  void Write(std::string_view data);
  // Flushes and renames the file into place (and flushes the folder when asked). Returns 0,
  // or the error number of the first failure, in which case the old file is as it was.
  int Commit(bool syncFolder);

 private:
  void Flush();

  std::string target_;
  std::string folder_;
  std::string temp_;
  std::string buffer_;
  int fd_ = -1;
  int error_ = 0;
  bool committed_ = false;
};

}  // namespace quorix
