// The order of the file writer's system calls: the data is written and flushed first, then
// the file gets its name (linked or renamed), and only then is the folder flushed. A crash at
// any point then leaves the old file or the new one, whole.
//
// The seam: this program defines write, pwrite, fsync, fdatasync, linkat and renameat itself,
// so the writer's calls come here first; each is logged (while a test records) and passed on
// to the C library.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/files/file_replacement.h"
#include "temp_folder.h"

namespace {

struct Call {
  std::string what;  // "write", "fsync file", "fsync folder", "link", "rename"
  std::size_t bytes = 0;
};

bool recording = false;
std::string recordedFolder;
std::vector<Call>& Calls() {
  static std::vector<Call> calls;
  return calls;
}

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Whether fd is open on something in the recorded folder (an unnamed file shows there too).
bool InFolder(int fd) {
  if (!recording) return false;
  char link[64], target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, target, sizeof target - 1);
  if (n <= 0) return false;
  return std::string_view(target, static_cast<std::size_t>(n)).starts_with(recordedFolder);
}

void Log(std::string what, std::size_t bytes = 0) { Calls().push_back({std::move(what), bytes}); }

void LogSync(int fd) {
  if (!InFolder(fd)) return;
  struct stat st {};
  ::fstat(fd, &st);
  Log(S_ISDIR(st.st_mode) ? "fsync folder" : "fsync file");
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t)>("write");
  const ssize_t n = next(fd, data, size);
  if (n > 0 && InFolder(fd)) Log("write", static_cast<std::size_t>(n));
  return n;
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  const ssize_t n = next(fd, data, size, offset);
  if (n > 0 && InFolder(fd)) Log("write", static_cast<std::size_t>(n));
  return n;
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
  static const auto next = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64");
  const ssize_t n = next(fd, data, size, offset);
  if (n > 0 && InFolder(fd)) Log("write", static_cast<std::size_t>(n));
  return n;
}

int fsync(int fd) {
  static const auto next = Next<int (*)(int)>("fsync");
  LogSync(fd);
  return next(fd);
}

int fdatasync(int fd) {
  static const auto next = Next<int (*)(int)>("fdatasync");
  LogSync(fd);
  return next(fd);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static const auto next = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  const int rc = next(fromDir, from, toDir, to, flags);
  if (rc == 0 && recording) Log(std::string("link ") + to);
  return rc;
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
  const int rc = next(fromDir, from, toDir, to);
  if (rc == 0 && recording) Log(std::string("rename ") + to);
  return rc;
}

}  // extern "C"

namespace quorix {
namespace {

using test::GetFile;
using test::PutFile;
using test::TempFolder;

// The calls of one replacement, with the writes of the data taken together.
std::vector<std::string> Replace(const std::string& folder, const std::string& path, const std::string& content,
                                 FileReplacement::FolderSync sync) {
  Calls().clear();
  recordedFolder = folder;
  recording = true;
  {
    FileReplacement out(path, ".quorix-order-");
    out.Write(content);
    EXPECT_EQ(out.Commit(sync), 0);
  }
  recording = false;
  std::vector<std::string> order;
  std::size_t written = 0;
  for (const Call& call : Calls()) {
    if (call.what == "write") {
      written += call.bytes;
      if (order.empty() || order.back() != "write") order.push_back("write");
    } else {
      // The name a temporary gets is random: only its prefix is kept.
      const std::size_t temp = call.what.find(".quorix-order-");
      order.push_back(temp == std::string::npos ? call.what : call.what.substr(0, temp) + "temporary");
    }
  }
  EXPECT_EQ(written, content.size());
  EXPECT_EQ(GetFile(path), content);
  return order;
}

using Order = std::vector<std::string>;

TEST(FileWriterOrder, DataFlushedThenNamedThenFolderFlushed) {
  TempFolder folder("quorix-order");
  ASSERT_FALSE(folder.Path().empty());
  const std::string path = folder.Path() + "/file.txt";
  const std::string big(3u << 20, 'x');  // written in several pieces
  using Sync = FileReplacement::FolderSync;

  EXPECT_EQ(Replace(folder.Path(), path, "new\r\n", Sync::Flush),
            (Order{"write", "fsync file", "link file.txt", "fsync folder"}));
  EXPECT_EQ(Replace(folder.Path(), path, big, Sync::Flush),
            (Order{"write", "fsync file", "link temporary", "rename file.txt", "fsync folder"}));
  EXPECT_EQ(Replace(folder.Path(), path, "again\r\n", Sync::Skip),
            (Order{"write", "fsync file", "link temporary", "rename file.txt"}));

  // Where unnamed files cannot be made: a named temporary, renamed.
  FileReplacement::AllowUnnamedTemporaries(false);
  EXPECT_EQ(Replace(folder.Path(), path, big, Sync::Flush),
            (Order{"write", "fsync file", "rename file.txt", "fsync folder"}));
  std::remove(path.c_str());
  EXPECT_EQ(Replace(folder.Path(), path, "first\r\n", Sync::Flush),
            (Order{"write", "fsync file", "rename file.txt", "fsync folder"}));
  FileReplacement::AllowUnnamedTemporaries(true);

  // A file with a second hard link is rewritten in place: written, then flushed.
  ASSERT_EQ(::link(path.c_str(), (folder.Path() + "/other.txt").c_str()), 0);
  EXPECT_EQ(Replace(folder.Path(), path, "linked\r\n", Sync::Flush), (Order{"write", "fsync file"}));
  EXPECT_EQ(GetFile(folder.Path() + "/other.txt"), "linked\r\n");
}

}  // namespace
}  // namespace quorix
