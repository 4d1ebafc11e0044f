#include "core/files/file_replacement.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "file_test_support.h"

namespace quorix {
namespace {

using test::AsOrdinaryUser;
using test::GetFile;
using test::GiveToOrdinaryUser;
using test::PutFile;
using test::TempFolder;

constexpr std::string_view kPrefix = ".quorix-test-";

int Replace(const std::string& path, const std::string& content) {
  FileReplacement out(path, kPrefix);
  out.Write(content);
  return out.Commit(FileReplacement::FolderSync::Skip);
}

struct stat Stat(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// What a user may and may not have written, seen from the user's side.
TEST(FileReplacement, PermissionsOfFileAndFolder) {
  struct Case {
    const char* what;
    bool exists;
    mode_t fileMode;
    mode_t folderMode;
    int expectedError;
    bool expectInPlace;
  };
  const Case cases[] = {
      {"writable file in a writable folder is replaced", true, 0644, 0755, 0, false},
      {"read-only file in a writable folder is never replaced", true, 0444, 0755, EACCES, false},
      {"writable file in a read-only folder is rewritten in place", true, 0644, 0555, 0, true},
      {"read-only file in a read-only folder", true, 0444, 0555, EACCES, false},
      {"new file in a read-only folder", false, 0, 0555, EACCES, false},
      {"new file in a writable folder", false, 0, 0755, 0, false},
  };
  for (const Case& c : cases) {
    TempFolder dir("quorix-replace-test");
    const std::string path = dir / "file.txt";
    const std::string old = "old content that is longer than the new\n";
    if (c.exists) {
      PutFile(path, old);
      GiveToOrdinaryUser(path, c.fileMode);
    }
    GiveToOrdinaryUser(dir.Path(), c.folderMode);
    const ino_t inode = c.exists ? Stat(path).st_ino : 0;
    const int code = AsOrdinaryUser([&] {
      FileReplacement out(path, kPrefix);
      out.Write("new\n");
      const bool inPlace = out.InPlace();
      const int error = out.Commit(FileReplacement::FolderSync::Skip);
      return error == c.expectedError && inPlace == c.expectInPlace ? 0 : 1;
    });
    EXPECT_EQ(code, 0) << c.what;
    ::chmod(dir.Path().c_str(), 0755);
    if (c.expectedError == 0) {
      EXPECT_EQ(GetFile(path), "new\n") << c.what;
    } else if (c.exists) {
      EXPECT_EQ(GetFile(path), old) << c.what;
      EXPECT_EQ(Stat(path).st_mode & 07777, c.fileMode) << c.what;
    }
    if (c.expectInPlace) {
      EXPECT_EQ(Stat(path).st_ino, inode) << c.what;
    }
    EXPECT_EQ(dir.Names().size(), c.exists || c.expectedError == 0 ? 1u : 0u) << c.what << ": temporary left";
  }
}

TEST(FileReplacement, KeepsOwnerModeAndHardLinks) {
  TempFolder dir("quorix-replace-test");
  // A user's file rewritten by a program run by root keeps its owner, group and mode.
  const std::string owned = dir / "owned.txt";
  PutFile(owned, "old");
  GiveToOrdinaryUser(owned, 0600);
  ASSERT_EQ(Replace(owned, "new"), 0);
  EXPECT_EQ(GetFile(owned), "new");
  EXPECT_EQ(Stat(owned).st_uid, test::OrdinaryUid());
  EXPECT_EQ(Stat(owned).st_gid, test::OrdinaryGid());
  EXPECT_EQ(Stat(owned).st_mode & 07777, 0600u);

  // With a second hard link both names see the new content.
  const std::string linked = dir / "linked.txt";
  const std::string other = dir / "other-name.txt";
  PutFile(linked, "old text, longer than the new one");
  ASSERT_EQ(::link(linked.c_str(), other.c_str()), 0);
  FileReplacement out(linked, kPrefix);
  EXPECT_TRUE(out.InPlace());
  out.Write("new");
  ASSERT_EQ(out.Commit(FileReplacement::FolderSync::Skip), 0);
  EXPECT_EQ(GetFile(linked), "new");
  EXPECT_EQ(GetFile(other), "new");
  EXPECT_EQ(Stat(linked).st_nlink, 2u);

  // A tape of many writes that together run past one write to the disk (230 KB, as a tape file
  // of 8,000 lines), over a shorter and a longer old content.
  std::string tape;
  for (int i = 0; tape.size() < 230000; ++i) tape += std::string(26, ' ') + std::to_string(i) + " +\r\n";
  for (const std::size_t oldSize : {std::size_t{1000}, std::size_t{400000}}) {
    PutFile(linked, std::string(oldSize, 'o'));
    FileReplacement big(linked, kPrefix);
    ASSERT_TRUE(big.InPlace());
    for (std::size_t at = 0; at < tape.size(); at += 33) big.Write(std::string_view(tape).substr(at, 33));
    ASSERT_EQ(big.Commit(FileReplacement::FolderSync::Skip), 0);
    EXPECT_TRUE(GetFile(other) == tape) << "old " << oldSize << " bytes: " << GetFile(other).size() << " bytes now";
  }
}

TEST(FileReplacement, NewFilesAreNeverGroupOrWorldWritable) {
  TempFolder dir("quorix-replace-test");
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}}) {
    const mode_t before = ::umask(mask);
    const std::string path = dir / ("new-" + std::to_string(mask));
    const int error = Replace(path, "x");
    ::umask(before);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(Stat(path).st_mode & 07777, 0644u & ~mask) << "umask " << mask;
  }
}

TEST(FileReplacement, NothingIsCreatedThroughALinkOrOverAPipe) {
  TempFolder dir("quorix-replace-test");
  // A dangling link would create a file wherever it points.
  const std::string aim = dir / "elsewhere.txt";
  const std::string dangling = dir / "dangling.txt";
  ASSERT_EQ(::symlink(aim.c_str(), dangling.c_str()), 0);
  EXPECT_EQ(Replace(dangling, "x"), ENOENT);
  EXPECT_FALSE(std::filesystem::exists(aim));
  EXPECT_TRUE(std::filesystem::is_symlink(dangling));
  // A pipe or a device is not replaced by a file.
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Replace(fifo, "x"), EINVAL);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"dangling.txt", "fifo"}));
}

TEST(FileReplacement, StaleTemporariesOfDeadWritersAreRemoved) {
  TempFolder dir("quorix-replace-test");
  // The process id of a writer that has finished.
  const pid_t dead = ::fork();
  ASSERT_GE(dead, 0);
  if (dead == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
  const std::string mine = std::string(kPrefix) + std::to_string(dead) + "-0-1";
  const std::string live = std::string(kPrefix) + std::to_string(::getppid()) + "-0-1";
  const std::string others = ".quorix-other-" + std::to_string(dead) + "-0-1";
  const std::string foreign = std::string(kPrefix) + std::to_string(dead) + "-1-1";
  for (const std::string& name : {mine, live, others, foreign}) PutFile(dir / name, "stale");
  GiveToOrdinaryUser(dir / foreign, 0644);  // another user's file is not ours to remove
  for (const bool unnamed : {true, false}) {
    FileReplacement::AllowUnnamedTemporaries(unnamed);
    ASSERT_EQ(Replace(dir / "target.txt", "x"), 0);
  }
  FileReplacement::AllowUnnamedTemporaries(true);
  std::vector<std::string> expected = {foreign, live, others, "target.txt"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Names(), expected);
}

// Kills a writer at random points of many saves: every time the file holds the old or the new
// content whole, and no temporary file is left once the next writer has started.
TEST(FileReplacement, KilledWritersLeaveOldOrNewWholeAndNoTemporaries) {
  const char* roundsText = std::getenv("QUORIX_KILL_ROUNDS");
  const int rounds = roundsText ? std::atoi(roundsText) : 60;
  // Different sizes, so that a torn or cut file is seen.
  const std::string contents[] = {std::string(300000, 'a') + "end a\n", std::string(200000, 'b') + "end b\n"};
  std::mt19937 random(20261221);
  for (const bool unnamed : {true, false}) {
    TempFolder dir("quorix-kill-test");
    const std::string path = dir / "target.txt";
    PutFile(path, contents[0]);
    int leftByKills = 0;
    for (int round = 0; round < rounds; ++round) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        FileReplacement::AllowUnnamedTemporaries(unnamed);
        for (unsigned i = 0;; ++i) (void)Replace(path, contents[i % 2]);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
      ASSERT_EQ(::kill(child, SIGKILL), 0);
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      const std::string now = GetFile(path);
      ASSERT_TRUE(now == contents[0] || now == contents[1]) << "round " << round << ": " << now.size() << " bytes";
      leftByKills += static_cast<int>(dir.Names().size()) - 1;
      RemoveStaleTemporaries(dir.Path(), kPrefix);  // what the next writer does first
      ASSERT_EQ(dir.Names(), std::vector<std::string>{"target.txt"}) << "round " << round;
    }
    // An unnamed temporary has a name only for the moment of one rename.
    if (unnamed) {
      EXPECT_LE(leftByKills, rounds / 10);
    }
    std::printf("%s temporaries: %d of %d kills left a file for the next writer to remove\n",
                unnamed ? "unnamed" : "named", leftByKills, rounds);
  }
}

}  // namespace
}  // namespace quorix
