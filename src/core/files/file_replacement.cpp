#include "core/files/file_replacement.h"

#include "core/files/file_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "core/files/file_lock.h"

namespace quorix {
namespace {

constexpr std::size_t kChunk = 65536;
// A large file is handed to the disk in pieces of this size while it is written.
constexpr off_t kWriteBehind = off_t{4} << 20;
// New files: readable by others as the umask allows, writable by the owner only; the
// program's own files are the user's alone.
constexpr mode_t kNewFileMode = 0644;
constexpr mode_t kOwnFileMode = 0600;

std::atomic<bool> unnamedAllowed{true};

// A name for a temporary file: prefix, process id, then what makes it unique.
std::string TemporaryName(std::string_view prefix) {
  static std::atomic<unsigned> counter{0};
  const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
  std::string name(prefix);
  name += std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
          std::to_string(static_cast<unsigned long long>(tick) % 1000000u);
  return name;
}

bool WriteAll(int fd, std::string_view data, off_t offset, int& error) {
  while (!data.empty()) {
    const ssize_t n = offset < 0 ? ::write(fd, data.data(), data.size()) : ::pwrite(fd, data.data(), data.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
    if (offset >= 0) offset += n;
  }
  return true;
}

}  // namespace

void FileReplacement::AllowUnnamedTemporaries(bool allow) { unnamedAllowed = allow; }

int MakePrivateFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    if (slash == std::string::npos) return 0;
  }
}

int RemoveStaleTemporaries(const std::string& folder, std::string_view tempPrefix) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  const uid_t me = ::geteuid();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, tempPrefix.size()) != tempPrefix) continue;
    std::string_view rest = name.substr(tempPrefix.size());
    long long pid = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && digits < 10 && rest[digits] >= '0' && rest[digits] <= '9')
      pid = pid * 10 + (rest[digits++] - '0');
    if (digits == 0 || digits >= rest.size() || rest[digits] != '-' || pid <= 0 || pid > 0x7fffffff) continue;
    if (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != me) continue;
    if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

FileReplacement::FileReplacement(const std::string& path, std::string_view tempPrefix, Kind kind)
    : target_(path), prefix_(tempPrefix) {
  const bool own = kind == Kind::ProgramsOwn;
  struct stat st {};
  exists_ = ::lstat(path.c_str(), &st) == 0;
  if (exists_ && S_ISLNK(st.st_mode) && own) {
    exists_ = false;  // the link's name gets the new file
  } else if (exists_ && S_ISLNK(st.st_mode)) {
    // The link is kept and the file it points to written; a dangling link is not followed to
    // create a file somewhere else.
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) {
      error_ = errno == ENOENT ? ENOENT : errno;
      return;
    }
    target_ = real;
    std::free(real);
    exists_ = ::lstat(target_.c_str(), &st) == 0;
  }
  if (exists_ && S_ISDIR(st.st_mode)) {
    error_ = EISDIR;
    return;
  }
  if (exists_ && !S_ISREG(st.st_mode)) {
    error_ = EINVAL;  // a pipe or a device is never replaced
    return;
  }
  folder_ = FolderOf(target_);
  name_ = NameOf(target_);
  if (exists_ && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
    readOnly_ = errno == EACCES || errno == EPERM || errno == EROFS;
    error_ = readOnly_ ? EACCES : errno;
    return;
  }
  dirFd_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (dirFd_ < 0) {
    error_ = errno;
    return;
  }
  const bool folderWritable = ::faccessat(dirFd_, ".", W_OK | X_OK, AT_EACCESS) == 0;
  // Another link to the program's own file is not the program's to write.
  const bool shared = exists_ && st.st_nlink > 1 && !own;
  if (exists_ && (shared || !folderWritable)) {
    if (st.st_nlink > 1 && own) {
      error_ = EMLINK;
      return;
    }
    OpenInPlace(st);
    return;
  }
  if (!folderWritable) {
    error_ = EACCES;
    return;
  }
  const mode_t mode = exists_ ? st.st_mode & (own ? 0700 : 07777) : (own ? kOwnFileMode : kNewFileMode);
  RemoveStaleTemporaries(folder_, tempPrefix);
  OpenTemporary(tempPrefix, mode);
  if (fd_ < 0) return;
  if (exists_) {
    // Keep the owner and group where permitted (a program run by root, a user in the group),
    // then the permissions, which a change of owner may have reduced.
    struct stat mine {};
    if (::fstat(fd_, &mine) == 0 && (mine.st_uid != st.st_uid || mine.st_gid != st.st_gid) &&
        ::fchown(fd_, st.st_uid, st.st_gid) != 0 && ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid) != 0) {
      // Neither could be kept; the check below sees that.
    }
    // Where they cannot be kept (another user's file the user may write), a replacement would
    // take the file from its owner: it is rewritten in place instead. Not the program's own
    // file, which is to be the user's.
    if (!own && (::fstat(fd_, &mine) != 0 || mine.st_uid != st.st_uid || mine.st_gid != st.st_gid)) {
      DropTemporary();
      OpenInPlace(st);
      return;
    }
    (void)::fchmod(fd_, mode);
  }
  buffer_.reserve(kChunk);
}

void FileReplacement::OpenInPlace(const struct stat& st) {
  inPlace_ = true;
  fd_ = ::openat(dirFd_, name_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  struct stat now {};
  if (fd_ < 0) {
    error_ = errno;
  } else if (::fstat(fd_, &now) != 0 || now.st_dev != st.st_dev || now.st_ino != st.st_ino) {
    error_ = EAGAIN;  // the file changed under us
  }
}

void FileReplacement::DropTemporary() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlinkat(dirFd_, temp_.c_str(), 0);
  temp_.clear();
  unnamed_ = false;
}

void FileReplacement::OpenTemporary(std::string_view tempPrefix, mode_t mode) {
  if (unnamedAllowed) {
    fd_ = ::openat(dirFd_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd_ >= 0) {
      unnamed_ = true;
      return;
    }
  }
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    temp_ = TemporaryName(tempPrefix);
    fd_ = ::openat(dirFd_, temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error_ = errno != 0 ? errno : EEXIST;
    temp_.clear();
  }
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temp_.empty() && dirFd_ >= 0) ::unlinkat(dirFd_, temp_.c_str(), 0);
  if (dirFd_ >= 0) ::close(dirFd_);
}

void FileReplacement::Write(std::string_view data) {
  if (error_ != 0) return;
  buffer_.append(data);
  if (!inPlace_ && buffer_.size() >= kChunk) Flush();
}

void FileReplacement::Flush() {
  if (error_ == 0 && WriteAll(fd_, buffer_, -1, error_)) {
    written_ += static_cast<off_t>(buffer_.size());
#ifdef __linux__
    // A large file starts going to the disk while the rest is still being made, so the flush at
    // the end has little left to wait for. Only a hint: that flush reports any failure.
    if (written_ - handedToDisk_ >= kWriteBehind) {
      ::sync_file_range(fd_, handedToDisk_, written_ - handedToDisk_, SYNC_FILE_RANGE_WRITE);
      handedToDisk_ = written_;
    }
#endif
  }
  buffer_.clear();
}

// Writes the whole content over the old one, cuts what is left of the old and flushes.
int FileReplacement::RewriteInPlace() {
  int error = 0;
  // Reserving the space first makes a full disk fail before the old content is touched.
  if (::fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(buffer_.size())) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS && buffer_.size() > 0) {
    return errno;
  }
  if (!WriteAll(fd_, buffer_, 0, error)) return error;
  if (::ftruncate(fd_, static_cast<off_t>(buffer_.size())) != 0) return errno;
  if (::fsync(fd_) != 0) return errno;
  return 0;
}

// Gives the flushed unnamed or named temporary file the target's name.
int FileReplacement::PutInPlace() {
  if (unnamed_) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    auto link = [&](const std::string& name) {
      if (::linkat(fd_, "", dirFd_, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
      if (::linkat(AT_FDCWD, self.c_str(), dirFd_, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
      return errno;
    };
    // A new file gets its name at once; an old one is replaced through a name that lives for
    // one rename.
    if (!exists_) {
      const int error = link(name_);
      if (error != EEXIST) return error;
    }
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
      temp_ = TemporaryName(prefix_);
      error = link(temp_);
    }
    if (error != 0) {
      temp_.clear();
      return error;
    }
  }
  if (::renameat(dirFd_, temp_.c_str(), dirFd_, name_.c_str()) != 0) return errno;
  temp_.clear();
  return 0;
}

int FileReplacement::Commit(FolderSync folder) {
  const bool syncFolder = folder == FolderSync::Flush;
  if (error_ == 0 && inPlace_) {
    error_ = RewriteInPlace();
    if (error_ != 0) return error_;
    committed_ = true;
    return 0;
  }
  if (error_ == 0) Flush();
  if (error_ == 0 && ::fsync(fd_) != 0) error_ = errno;
  if (error_ == 0) error_ = PutInPlace();
  if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  if (error_ != 0) return error_;
  committed_ = true;
  if (syncFolder) {
    const int dir = ::openat(dirFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  return 0;
}

// ---------------------------------------------------------------------------------------
// The session journal's file

namespace {

constexpr std::string_view kJournalTempPrefix = ".quorix-journal-";

// Gives the file open as `fd` (unnamed, or named `temp`) the name `name` in the folder; with
// `replace`, in place of the file of that name. 0 or the error number.
int GiveName(int fd, int dirFd, const std::string& temp, const std::string& name, bool replace) {
  if (temp.empty()) {
    if (!replace) {
      if (::linkat(fd, "", dirFd, name.c_str(), AT_EMPTY_PATH) == 0) return 0;
      const std::string self = "/proc/self/fd/" + std::to_string(fd);
      if (::linkat(AT_FDCWD, self.c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
      return errno;
    }
    // A name of its own first, then renamed over the old one.
    std::string step;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
      step = TemporaryName(kJournalTempPrefix);
      error = GiveName(fd, dirFd, {}, step, false);
    }
    if (error != 0) return error;
    if (::renameat(dirFd, step.c_str(), dirFd, name.c_str()) == 0) return 0;
    error = errno;
    ::unlinkat(dirFd, step.c_str(), 0);
    return error;
  }
  if (replace) return ::renameat(dirFd, temp.c_str(), dirFd, name.c_str()) == 0 ? 0 : errno;
  const int error = ::linkat(dirFd, temp.c_str(), dirFd, name.c_str(), 0) == 0 ? 0 : errno;
  ::unlinkat(dirFd, temp.c_str(), 0);
  return error;
}

}  // namespace

AppendedFile::~AppendedFile() { Close(); }

int AppendedFile::OpenFolder(const std::string& folder) {
  if (const int error = MakePrivateFolders(folder); error != 0) return error;
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) return errno == ENOTDIR ? ELOOP : errno;  // a link in the folder's place
  struct stat st {};
  int error = 0;
  if (::fstat(dir, &st) != 0) {
    error = errno;
  } else if (st.st_uid != ::geteuid()) {
    error = EPERM;
  } else if ((st.st_mode & 077) != 0 && ::fchmod(dir, 0700) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::close(dir);
    return error;
  }
  dirFd_ = dir;
  return 0;
}

int AppendedFile::LockedTemporary(std::string_view content, std::string& temp, int& error) {
  temp.clear();
  int fd = unnamedAllowed ? ::openat(dirFd_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kOwnFileMode) : -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temp = TemporaryName(kJournalTempPrefix);
    fd = ::openat(dirFd_, temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnFileMode);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = errno;
    temp.clear();
    return -1;
  }
  error = TryLockByte(fd, 0);
  if (error == 0 && !WriteAll(fd, content, 0, error)) error = error != 0 ? error : EIO;
  if (error != 0) {
    ::close(fd);
    if (!temp.empty()) ::unlinkat(dirFd_, temp.c_str(), 0);
    temp.clear();
    return -1;
  }
  return fd;
}

int AppendedFile::Create(const std::string& folder, const std::string& name, std::string_view content) {
  Close();
  if (const int error = OpenFolder(folder); error != 0) return error;
  RemoveStaleTemporaries(folder, kJournalTempPrefix);
  std::string temp;
  int error = 0;
  const int fd = LockedTemporary(content, temp, error);
  if (fd >= 0) error = GiveName(fd, dirFd_, temp, name, false);
  if (error != 0) {
    if (fd >= 0) ::close(fd);
    Close();
    return error;
  }
  fd_ = fd;
  name_ = name;
  path_ = folder + "/" + name;
  size_ = static_cast<off_t>(content.size());
  folderSyncDue_ = true;
  return 0;
}

int AppendedFile::Replace(std::string_view content) {
  if (fd_ < 0) return EBADF;
  std::string temp;
  int error = 0;
  const int fd = LockedTemporary(content, temp, error);
  if (fd >= 0) error = GiveName(fd, dirFd_, temp, name_, true);
  if (error != 0) {
    if (fd >= 0) ::close(fd);
    return error;
  }
  ::close(fd_);
  fd_ = fd;
  size_ = static_cast<off_t>(content.size());
  folderSyncDue_ = true;
  return 0;
}

int AppendedFile::Append(std::string_view entry) {
  if (fd_ < 0) return EBADF;
  // One write; only one cut short (the disk full) is followed by another, for the reason.
  std::size_t done = 0;
  int error = 0;
  while (done < entry.size()) {
    const ssize_t n = ::pwrite(fd_, entry.data() + done, entry.size() - done, size_ + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (error == 0) {
    size_ += static_cast<off_t>(done);
    return 0;
  }
  // A part written is cut off again; if even that fails, the write's own error is what counts.
  if (done > 0 && ::ftruncate(fd_, size_) != 0) {
  }
  return error;
}

int AppendedFile::Sync() {
  if (fd_ < 0) return EBADF;
  if (::fdatasync(fd_) != 0) return errno;
  if (folderSyncDue_) {
    folderSyncDue_ = false;
    if (::fsync(dirFd_) != 0) return errno;
  }
  return 0;
}

void AppendedFile::Remove() {
  if (fd_ >= 0) ::unlinkat(dirFd_, name_.c_str(), 0);
  Close();
}

void AppendedFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  if (dirFd_ >= 0) ::close(dirFd_);
  fd_ = dirFd_ = -1;
}

}  // namespace quorix
