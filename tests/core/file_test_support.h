// Helpers for the tests of the file writers: a private folder, and running a piece of a test in
// a child process, as an ordinary user when the tests run as root (permissions do not stop
// root), so that read-only files and folders mean what they mean to a user.
#pragma once

#include <gtest/gtest.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace quorix::test {

// The user a child runs as: "nobody" under root, else the user running the tests.
inline uid_t OrdinaryUid() {
  if (::geteuid() != 0) return ::geteuid();
  const passwd* pw = ::getpwnam("nobody");
  return pw ? pw->pw_uid : 65534;
}
inline gid_t OrdinaryGid() {
  if (::geteuid() != 0) return ::getegid();
  const passwd* pw = ::getpwnam("nobody");
  return pw ? pw->pw_gid : 65534;
}

// Runs body in a forked child as the ordinary user and returns its exit code, or 128 + the
// signal that ended it.
inline int AsOrdinaryUser(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (::geteuid() == 0) {
      const gid_t gid = OrdinaryGid();
      if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0) ::_exit(120);
      const uid_t uid = OrdinaryUid();
      if (::setresuid(uid, uid, uid) != 0) ::_exit(121);
    }
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Gives a path to the ordinary user (owner and group) with the given mode.
inline void GiveToOrdinaryUser(const std::string& path, mode_t mode) {
  ASSERT_EQ(::lchown(path.c_str(), OrdinaryUid(), OrdinaryGid()), 0) << path;
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

class TempFolder {
 public:
  explicit TempFolder(const char* name) {
    std::string pattern = std::string("/tmp/") + name + "-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    // Give write permission back everywhere, so that the folder can be removed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
      if (entry.is_directory(ignored)) ::chmod(entry.path().c_str(), 0700);
    }
    ::chmod(path_.c_str(), 0700);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  // The names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

inline void PutFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}
inline std::string GetFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace quorix::test
