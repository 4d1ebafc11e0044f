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

#include "temp_folder.h"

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

}  // namespace quorix::test
