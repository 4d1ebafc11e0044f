#include "core/files/file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quorix {

FileLock::FileLock(const std::string& path) {
  // O_NONBLOCK: a FIFO planted at the place must not hold the start up.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    error_ = errno;
  } else if (!S_ISREG(info.st_mode)) {
    error_ = EINVAL;
  }
  if (error_ != 0) Release();
}

FileLock::~FileLock() { Release(); }

int TryLockByte(int fd, off_t n) {
  // An open-file-description lock: it belongs to this open file, not to the process, so that
  // a second FileLock of the same process conflicts with the first, and closing one file of
  // the process does not drop the locks taken through another.
  struct flock range {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = n;
  range.l_len = 1;
  if (::fcntl(fd, F_OFD_SETLK, &range) == 0) return 0;
  return errno == EACCES ? EAGAIN : errno;
}

int FileLock::TryTake(off_t n) {
  if (fd_ < 0) return error_ != 0 ? error_ : EBADF;
  return TryLockByte(fd_, n);
}

int FileLock::TakeFirstFree(int count) {
  for (int n = 0; n < count; ++n) {
    if (TryTake(n) == 0) return n;
  }
  return -1;
}

void FileLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace quorix
