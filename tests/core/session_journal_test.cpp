// A window's journal on the disk: the user's own file in the user's own folder, never through
// a link, locked while its window runs and found once it is not; each operation one whole
// entry even on a full disk; set aside for one more start.
#include "core/engine/session_journal.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "calculator_script.h"
#include "file_test_support.h"

namespace quorix {
namespace {

using script::Rig;
using test::GetFile;
using test::PutFile;
using test::TempFolderTest;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

std::string RestoredLines(const std::string& text) {
  Rig back;
  if (RestoreJournal(text, back.calc).outcome != JournalRead::Outcome::Restored) return "(not restored)";
  std::string lines;
  for (const std::string& line : back.Lines()) lines += line + "|";
  return lines;
}

class SessionJournalTest : public TempFolderTest {
 protected:
  std::string Folder() const { return InDir("state/Quorix"); }
};

TEST(JournalFolder, FollowsXdgStateHomeThenHome) {
  EXPECT_EQ(JournalFolder("/s", "/h"), "/s/Quorix");
  EXPECT_EQ(JournalFolder(nullptr, "/h"), "/h/.local/state/Quorix");
  EXPECT_EQ(JournalFolder("relative", "/h"), "/h/.local/state/Quorix");
  EXPECT_EQ(JournalFolder(nullptr, nullptr), "");
  EXPECT_EQ(JournalFolder("", ""), "");
}

TEST_F(SessionJournalTest, TheUsersOwnFileLockedWhileItsWindowRunsAndFoundAfter) {
  Rig rig;
  std::string path;
  {
    SessionJournal journal(Folder());
    ASSERT_EQ(journal.Start(rig.calc), 0);
    path = journal.Path();
    EXPECT_EQ(std::filesystem::path(path).parent_path(), Folder());
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(ModeOf(Folder()), 0700u);
    EXPECT_EQ(ModeOf(InDir("state")), 0700u);
    rig.Run("12 + 7 =");
    EXPECT_EQ(journal.Note(rig.calc), 0);
    EXPECT_EQ(journal.Flush(), 0);
    // In use: no start offers it.
    EXPECT_TRUE(TakeLeftJournals(Folder()).empty());
    EXPECT_EQ(RestoredLines(GetFile(path)), "12  |7 +|--------------------------|19 =||");
  }
  // Its window ended without removing it: found, and held while it is offered.
  std::vector<LeftJournal> left = TakeLeftJournals(Folder());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].Path(), path);
  EXPECT_EQ(RestoredLines(left[0].Text()), "12  |7 +|--------------------------|19 =||");
  EXPECT_TRUE(TakeLeftJournals(Folder()).empty());
  // Set aside, it stays for one more start.
  const std::string aside = left[0].SetAside();
  EXPECT_EQ(aside, path + ".discarded");
  EXPECT_TRUE(std::filesystem::exists(aside));
  left.clear();
  EXPECT_TRUE(TakeLeftJournals(Folder()).empty());
  EXPECT_EQ(RemoveJournalsSetAside(Folder()), 1);
  EXPECT_TRUE(std::filesystem::is_empty(Folder()));

  // A clean close leaves nothing.
  SessionJournal again(Folder());
  ASSERT_EQ(again.Start(rig.calc), 0);
  again.Remove();
  EXPECT_TRUE(std::filesystem::is_empty(Folder()));
}

TEST_F(SessionJournalTest, CtStartsItAfresh) {
  Rig rig;
  SessionJournal journal(Folder());
  ASSERT_EQ(journal.Start(rig.calc), 0);
  for (int i = 0; i < 500; ++i) {
    rig.Run("123.45 +");
    ASSERT_EQ(journal.Note(rig.calc), 0);
  }
  const std::size_t before = GetFile(journal.Path()).size();
  rig.Run("CT 5 +");
  ASSERT_EQ(journal.Note(rig.calc), 0);
  const std::string text = GetFile(journal.Path());
  EXPECT_LT(text.size(), before / 10);
  EXPECT_EQ(RestoredLines(text), "5  |");
  EXPECT_EQ(std::filesystem::directory_iterator(Folder())->path(), journal.Path());  // one file, no temporary
}

TEST_F(SessionJournalTest, NeverThroughALink) {
  Rig rig;
  rig.Run("1 +");
  // The folder a link: refused, nothing written where it points.
  std::filesystem::create_directories(InDir("elsewhere"));
  std::filesystem::create_directories(InDir("state"));
  std::filesystem::create_directory_symlink(InDir("elsewhere"), Folder());
  {
    SessionJournal journal(Folder());
    EXPECT_EQ(journal.Start(rig.calc), ELOOP);
    EXPECT_FALSE(journal.Working());
    EXPECT_EQ(journal.Note(rig.calc), 0);
  }
  EXPECT_TRUE(std::filesystem::is_empty(InDir("elsewhere")));
  std::filesystem::remove(Folder());

  // A link at a journal's name: not followed by the writer (it takes another name) nor by the
  // reader.
  std::filesystem::create_directories(Folder());
  PutFile(InDir("target"), "mine");
  for (int n = 1; n <= 60; ++n) {
    std::filesystem::create_symlink(InDir("target"), Folder() + "/journal-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(n) + ".qrj");
  }
  SessionJournal journal(Folder());
  ASSERT_EQ(journal.Start(rig.calc), 0);
  EXPECT_FALSE(std::filesystem::is_symlink(journal.Path()));
  EXPECT_EQ(GetFile(InDir("target")), "mine");
  EXPECT_TRUE(TakeLeftJournals(Folder()).empty());
}

TEST_F(SessionJournalTest, AReadOnlyFolderOrNoHomeKeepsNothingAndTheCalculatorGoesOn) {
  Rig rig;
  EXPECT_EQ(SessionJournal("").Start(rig.calc), ENOENT);
  std::filesystem::create_directories(Folder());
  test::GiveToOrdinaryUser(Dir(), 0700);
  test::GiveToOrdinaryUser(InDir("state"), 0700);
  test::GiveToOrdinaryUser(Folder(), 0500);
  const int code = test::AsOrdinaryUser([&] {
    SessionJournal journal(Folder());
    if (journal.Start(rig.calc) != EACCES) return 1;
    rig.Run("2 + 3 =");
    for (int i = 0; i < 2 * SessionJournal::kRetryEvery; ++i) {
      const int error = journal.Note(rig.calc);
      if (error != 0 && error != EACCES) return 2;
    }
    return rig.calc.DisplayText() == "5" && !journal.Working() ? 0 : 3;
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(std::filesystem::is_empty(Folder()));
}

TEST_F(SessionJournalTest, AFullDiskLeavesWholeEntriesAndIsTriedAgain) {
  Rig rig;
  rig.Run("1 +");
  test::GiveToOrdinaryUser(Dir(), 0700);
  const int code = test::AsOrdinaryUser([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    SessionJournal journal(Folder());
    if (journal.Start(rig.calc) != 0) return 1;
    const std::size_t start = GetFile(journal.Path()).size();
    // Room for a few keys, then the disk is full.
    const rlimit limit{start + 300, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    int failures = 0;
    for (int i = 0; i < 40; ++i) {
      rig.Run("7 +");
      if (journal.Note(rig.calc) == EFBIG) ++failures;
    }
    if (failures != 1 || journal.Working()) return 3;
    // What is there is whole: the keys up to the full disk.
    Rig back;
    const JournalRead read = RestoreJournal(GetFile(journal.Path()), back.calc);
    if (read.outcome != JournalRead::Outcome::Restored || read.damagedTail || back.tape.Count() < 2) return 4;
    // Room again: a fresh start makes it whole with everything.
    const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) return 5;
    for (int i = 0; i < SessionJournal::kRetryEvery; ++i) journal.Note(rig.calc);
    if (!journal.Working()) return 6;
    std::string lines;
    for (const std::string& line : rig.Lines()) lines += line + "|";
    return RestoredLines(GetFile(journal.Path())) == lines ? 0 : 7;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace quorix
