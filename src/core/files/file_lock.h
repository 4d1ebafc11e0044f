// Locks that the system holds for an open file and drops when the file is closed or the
// process ends, however it ends: nothing is left behind that would have to be cleaned up, and
// a lock file that stays after its holder is gone is simply free. The locks are taken on bytes
// of the file (which stays empty), each byte a lock of its own; two holders conflict whether
// they are in two processes or in one.
#pragma once

#include <sys/types.h>

#include <string>

namespace quorix {

// Takes byte `n` of an open file (open for writing) without waiting, as FileLock does: 0,
// EAGAIN when another holder has it, or the error number. The lock goes when the file is closed.
int TryLockByte(int fd, off_t n);

class FileLock {
 public:
  // Opens the lock file, creating it (0600) when it is missing; a symlink or anything but a
  // plain file is not opened.
  explicit FileLock(const std::string& path);
  // Drops every lock taken through this object.
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // 0 when the file is open, else the error number that kept it shut.
  int Error() const { return error_; }
  // Takes byte `n` without waiting: 0, EAGAIN when another holder has it, or the error number.
  int TryTake(off_t n);
  // Takes the first of bytes 0 .. count - 1 that no other holder has: its number, or -1.
  int TakeFirstFree(int count);
  // Closes the file: every lock taken through this object goes.
  void Release();

 private:
  int fd_ = -1;
  int error_ = 0;
};

}  // namespace quorix
