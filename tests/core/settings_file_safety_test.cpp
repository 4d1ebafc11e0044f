// The settings file under hostile folders and other writers: read-only files, folders that
// cannot be written, links planted where the program starts, and writers that hold the lock.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/ini_file.h"
#include "core/settings/settings.h"
#include "file_test_support.h"

namespace quorix {
namespace {

using test::AsOrdinaryUser;
using test::GetFile;
using test::GiveToOrdinaryUser;
using test::PutFile;
using test::TempFolder;
using Clock = std::chrono::steady_clock;

const std::string kSmallFile = "[Main Settings]\r\nTaxRate=5\r\n";  // 28 bytes

ino_t Inode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0);
  return st.st_ino;
}

// A process that takes the write lock of `path` and stops while it holds it; its id, or -1 when
// it could not take the lock. The caller kills it.
pid_t StoppedLockHolder(const std::string& path) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  const pid_t holder = ::fork();
  if (holder == 0) {
    IniWriteLock lock(path, std::chrono::milliseconds(0));
    const char held = lock.Held() ? 'y' : 'n';
    if (::write(ready[1], &held, 1) != 1) ::_exit(1);
    ::raise(SIGSTOP);
    ::_exit(0);
  }
  char held = 0;
  const bool told = holder > 0 && ::read(ready[0], &held, 1) == 1;
  ::close(ready[0]);
  ::close(ready[1]);
  if (told && held == 'y') return holder;
  if (holder > 0) {
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
  }
  return -1;
}

// Sets XDG_RUNTIME_DIR for as long as it lives (unset for nullopt), then puts it back.
class RuntimeFolder {
 public:
  explicit RuntimeFolder(const std::optional<std::string>& folder) {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old;
    if (folder) ::setenv("XDG_RUNTIME_DIR", folder->c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
  }
  ~RuntimeFolder() {
    if (old_) ::setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
  }

 private:
  std::optional<std::string> old_;
};

// Start-up as an ordinary user with a read-only settings file: the values are read, and the
// file is never replaced, though every corrected value is written back.
TEST(SettingsFileSafety, ReadOnlyFileIsNeverReplaced) {
  TempFolder dir("quorix-settings-safety");
  const std::string path = dir / "Quorix.ini";
  PutFile(path, kSmallFile);
  GiveToOrdinaryUser(dir.Path(), 0755);
  GiveToOrdinaryUser(path, 0444);
  const ino_t inode = Inode(path);
  const int code = AsOrdinaryUser([&] {
    IniFile ini(path, std::string(kMainSection));
    const MainSettings s = LoadMainSettings(ini);
    return s.taxRate == 5.0f && !ini.WriteValue(kMainSection, "TaxRate", "6") ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(GetFile(path), kSmallFile);
  EXPECT_EQ(Inode(path), inode);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Quorix.ini"});
}

// A writable settings file in a folder the user cannot write is rewritten in place: the
// start-up corrections and later changes are kept.
TEST(SettingsFileSafety, WritableFileInAReadOnlyFolderIsRewrittenInPlace) {
  TempFolder dir("quorix-settings-safety");
  const std::string path = dir / "Quorix.ini";
  PutFile(path, kSmallFile);
  GiveToOrdinaryUser(path, 0644);
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);  // root's folder
  const ino_t inode = Inode(path);
  const int code = AsOrdinaryUser([&] {
    IniFile ini(path, std::string(kMainSection));
    LoadMainSettings(ini);
    return ini.WriteValue(kMainSection, "TaxRate", "7.5") ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  IniFile ini(path);
  EXPECT_EQ(ini.ReadValue(kMainSection, "TaxRate", ""), "7.5");
  EXPECT_EQ(ini.ReadValue(kMainSection, "Group 1 Color", ""), "16711680");  // a start-up correction
  EXPECT_EQ(Inode(path), inode);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Quorix.ini"});
}

// Another user's world-writable settings file in a folder the user may write: the user's
// changes are kept, and the file stays the other user's (a replacement would belong to the
// user, who may not give it away), with its mode.
TEST(SettingsFileSafety, AnotherUsersWritableFileKeepsItsOwner) {
  TempFolder dir("quorix-settings-safety");
  const std::string path = dir / "Quorix.ini";
  PutFile(path, kSmallFile);
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);       // root's file
  ASSERT_EQ(::chmod(dir.Path().c_str(), 0777), 0);  // a folder everyone may write
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  const int code = AsOrdinaryUser([&] {
    IniFile ini(path, std::string(kMainSection));
    return ini.WriteValue(kMainSection, "TaxRate", "8") ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(IniFile(path).ReadValue(kMainSection, "TaxRate", ""), "8");
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(after.st_mode & 07777, 0666u);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Quorix.ini"});
}

// A "Quorix.ini" link in the start folder is followed only to the user's own settings file.
TEST(SettingsFileSafety, LinksAreFollowedOnlyToTheUsersOwnSettings) {
  struct Case {
    const char* what;
    std::string target;  // the content of the file the link points to
    bool targetIsTheUsers;
    bool followed;
  };
  const Case cases[] = {
      {"the user's settings file", kSmallFile, true, true},
      {"the user's file without the section", "some private text\nkey=value\n", true, false},
      {"another user's settings file", kSmallFile, false, false},
  };
  for (const Case& c : cases) {
    TempFolder dir("quorix-settings-safety");
    const std::string target = dir / "elsewhere.txt";
    const std::string path = dir / "Quorix.ini";
    PutFile(target, c.target);
    if (!c.targetIsTheUsers) GiveToOrdinaryUser(target, 0666);
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    IniFile ini(path, std::string(kMainSection));
    const MainSettings s = LoadMainSettings(ini);
    EXPECT_EQ(s.taxRate, c.followed ? 5.0f : 0.0f) << c.what;
    EXPECT_EQ(ini.WriteValue(kMainSection, "TaxRate", "9"), c.followed) << c.what;
    EXPECT_TRUE(std::filesystem::is_symlink(path)) << c.what;
    if (c.followed) {
      EXPECT_EQ(IniFile(target).ReadValue(kMainSection, "TaxRate", ""), "9") << c.what;
    } else {
      EXPECT_EQ(GetFile(target), c.target) << c.what;
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Quorix.ini", "elsewhere.txt"})) << c.what;
  }
  // A link to nothing creates nothing.
  TempFolder dir("quorix-settings-safety");
  const std::string path = dir / "Quorix.ini";
  ASSERT_EQ(::symlink((dir / "aim").c_str(), path.c_str()), 0);
  IniFile ini(path, std::string(kMainSection));
  LoadMainSettings(ini);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Quorix.ini"});
}

// The lock: no file beside the settings file; a bounded wait behind a writer that stopped
// while holding it; an old-style lock file held by someone else stops nothing.
TEST(SettingsFileSafety, LockWaitsBoundedAndLeavesNoFile) {
  TempFolder runtime("quorix-settings-runtime");
  for (const bool withRuntimeFolder : {true, false}) {
    const RuntimeFolder env(withRuntimeFolder ? std::optional<std::string>(runtime.Path()) : std::nullopt);
    const char* how = withRuntimeFolder ? "runtime folder" : "folder lock";
    TempFolder dir("quorix-settings-safety");
    const std::string path = dir / "Quorix.ini";
    IniFile ini(path, std::string(kMainSection));
    LoadMainSettings(ini);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Quorix.ini"}) << how;

    // Someone holding "Quorix.ini.lock" no longer matters.
    PutFile(dir / "Quorix.ini.lock", "");
    const int oldLock = ::open((dir / "Quorix.ini.lock").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(oldLock, LOCK_SH), 0);
    EXPECT_TRUE(ini.WriteValue(kMainSection, "TaxRate", "1")) << how;
    ::close(oldLock);
    std::filesystem::remove(dir / "Quorix.ini.lock");

    // A writer stopped while it holds the lock.
    const pid_t holder = StoppedLockHolder(path);
    ASSERT_GT(holder, 0) << how;
    const auto start = Clock::now();
    EXPECT_FALSE(ini.WriteValue(kMainSection, "TaxRate", "2")) << how;
    const auto firstWait = Clock::now() - start;
    // The rest of a start-up does not wait again for each write.
    const auto second = Clock::now();
    LoadMainSettings(ini);
    const auto laterWaits = Clock::now() - second;
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_GE(firstWait, std::chrono::milliseconds(1500)) << how;
    EXPECT_LT(firstWait, std::chrono::seconds(10)) << how;
    EXPECT_LT(laterWaits, std::chrono::seconds(5)) << how;  // nine writes, not nine full waits
    // Once the holder is gone, writes go through again.
    EXPECT_TRUE(ini.WriteValue(kMainSection, "TaxRate", "3")) << how;
    EXPECT_TRUE(ini.WriteValue(kMainSection, "TaxRate", "4")) << how;
    EXPECT_EQ(ini.ReadValue(kMainSection, "TaxRate", ""), "4") << how;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Quorix.ini"}) << how;
  }
}

// Writes that give up on a lock another process holds leave no thread behind (each used to
// leave one blocked in flock for good), and the lock is free for the next write once the
// holder is gone.
TEST(SettingsFileSafety, GivenUpWritesLeaveNoThreadBehind) {
  auto threads = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
  };
  TempFolder dir("quorix-settings-safety");
  const std::string path = dir / "Quorix.ini";
  PutFile(path, kSmallFile);
  const pid_t holder = StoppedLockHolder(path);
  ASSERT_GT(holder, 0);
  const auto before = threads();
  for (int write = 0; write < 20; ++write) {
    IniWriteLock lock(path, std::chrono::milliseconds(5));
    EXPECT_FALSE(lock.Held()) << write;
    EXPECT_EQ(threads(), before) << "after given-up write " << write;
  }
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_TRUE(IniWriteLock(path, std::chrono::milliseconds(0)).Held());
  EXPECT_TRUE(IniFile(path).WriteValue(kMainSection, "TaxRate", "6"));
  EXPECT_EQ(threads(), before);
}

}  // namespace
}  // namespace quorix
