#include "core/files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>

namespace quorix {
namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 17;

// Reads the open file fd from its start: a regular file within the rules.
int ReadOpenFile(int fd, const FileReadRules& rules, const FilePieces& pieces) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return EINVAL;
  if (rules.ownOnly && st.st_uid != ::geteuid()) return EPERM;
  if (static_cast<std::uintmax_t>(st.st_size) > rules.mostBytes) return EFBIG;
  const auto size = static_cast<std::size_t>(st.st_size);
  std::size_t total = 0;
  // A small file is read in one piece, into a buffer just larger than it (left uninitialised:
  // filling a whole block at every start cost more than reading the settings).
  const std::size_t block = std::min(kReadBlock, std::max<std::size_t>(size + 1, 4096));
  const std::unique_ptr<char[]> buffer(new char[block]);
  for (;;) {
    const ssize_t n = ::pread(fd, buffer.get(), block, static_cast<off_t>(total));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return 0;
    total += static_cast<std::size_t>(n);
    if (total > rules.mostBytes) return EFBIG;
    if (const int error = pieces(std::string_view(buffer.get(), static_cast<std::size_t>(n)), size); error != 0) {
      return error;
    }
  }
}

// Appends each piece to text.
FilePieces Into(std::string& text) {
  return [&text](std::string_view bytes, std::size_t fileSize) {
    if (text.empty()) text.reserve(fileSize);
    text.append(bytes);
    return 0;
  };
}

}  // namespace

int ReadFilePieces(const std::string& path, const FileReadRules& rules, const FilePieces& pieces) {
  struct stat st {};
  if ((rules.noLinks ? ::lstat(path.c_str(), &st) : ::stat(path.c_str(), &st)) != 0) return errno;
  if (S_ISLNK(st.st_mode)) return ELOOP;
  if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (rules.noLinks ? O_NOFOLLOW : 0));
  if (fd < 0) return errno;
  int error = 0;
  // Once it is known to be a regular file, reads may block as reads of a disk do.
  if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) error = errno;
  if (error == 0) error = ReadOpenFile(fd, rules, pieces);
  ::close(fd);
  return error;
}

int ReadWholeFile(const std::string& path, const FileReadRules& rules, std::string& text) {
  text.clear();
  const int error = ReadFilePieces(path, rules, Into(text));
  if (error != 0) text.clear();
  return error;
}

int ReadWholeFile(int fd, const FileReadRules& rules, std::string& text) {
  text.clear();
  const int error = ReadOpenFile(fd, rules, Into(text));
  if (error != 0) text.clear();
  return error;
}

}  // namespace quorix
