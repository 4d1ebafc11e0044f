#include "core/files/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace quorix {
namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 17;

}  // namespace

int ReadFilePieces(const std::string& path, const FileReadRules& rules, const FilePieces& pieces) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (!S_ISREG(st.st_mode)) return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno;
  int error = 0;
  if (::fstat(fd, &st) != 0) error = errno;
  else if (!S_ISREG(st.st_mode)) error = EINVAL;
  else if (rules.ownOnly && st.st_uid != ::geteuid()) error = EPERM;
  else if (static_cast<std::uintmax_t>(st.st_size) > rules.mostBytes) error = EFBIG;
  else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0)
    error = errno;
  const std::size_t size = error == 0 ? static_cast<std::size_t>(st.st_size) : 0;
  std::size_t total = 0;
  std::vector<char> buffer(error == 0 ? kReadBlock : 0);
  while (error == 0) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
    if (total > rules.mostBytes) {
      error = EFBIG;
      break;
    }
    error = pieces(std::string_view(buffer.data(), static_cast<std::size_t>(n)), size);
  }
  ::close(fd);
  return error;
}

int ReadWholeFile(const std::string& path, const FileReadRules& rules, std::string& text) {
  text.clear();
  const int error = ReadFilePieces(path, rules, [&](std::string_view bytes, std::size_t fileSize) {
    if (text.empty()) text.reserve(fileSize);
    text.append(bytes);
    return 0;
  });
  if (error != 0) text.clear();
  return error;
}

}  // namespace quorix
