// Remember Tape's file: the tape, the state and the record come back byte for byte, and a
// damaged file changes nothing.
#include "core/engine/remembered_tape.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "calculator_script.h"
#include "file_test_support.h"

namespace quorix {
namespace {

using script::Rig;

void ExpectSameCalculator(const Rig& got, const Rig& want) {
  EXPECT_EQ(got.Lines(), want.Lines());
  EXPECT_TRUE(Identical(got.calc.Snapshot(), want.calc.Snapshot()));
  EXPECT_EQ(got.calc.Record().Size(), want.calc.Record().Size());
  EXPECT_EQ(got.calc.LoadedLines(), want.calc.LoadedLines());
}

constexpr const char* kWork = "12.5 + 7 * 3 = 100 Chg 5 MS 2nd 7 M+ Hex 1F + Dec paste:42 Copy 9 / 4 %";

TEST(RememberedTape, EverythingComesBackAndCanStillBeCorrected) {
  // Texts the file must escape: a backslash, control bytes, and the top half of Windows-1252.
  for (const char* paste : {"a\\b", "\\x41\\", "tab\there\x7F\xE9\xA0"}) {
    SCOPED_TRACE(paste);
    Rig copied;
    copied.calc.PressPaste(paste);
    copied.Run("Copy 5 +");
    ASSERT_EQ(copied.tape.Line(0), "Copy (" + std::string(paste) + ")");
    Rig back;
    ASSERT_TRUE(RestoreRememberedTape(RememberedTapeText(copied.calc), back.calc));
    ExpectSameCalculator(back, copied);
  }

  // Work left in each number system, with an entry still being typed.
  for (const char* work : {"Hex 1F + A", "Bin 101 + 1", "Oct 17 + 6", "Hex 1F + Dec 12.5"}) {
    SCOPED_TRACE(work);
    Rig left;
    left.Run(work);
    Rig back;
    ASSERT_TRUE(RestoreRememberedTape(RememberedTapeText(left.calc), back.calc));
    ExpectSameCalculator(back, left);
    back.Run("1 =");
    left.Run("1 =");
    ExpectSameCalculator(back, left);
  }

  Rig rig({.grouping = 1, .taxRate = 8.25f});
  rig.tape.AddLineKeepCurrent("loaded from a file");
  rig.calc.RestoreFromTape(std::string("3"), Real{3});
  rig.Run(kWork);
  rig.Run("50 Tax +");  // a calculation still open
  const std::string text = RememberedTapeText(rig.calc);

  Rig next;
  ASSERT_TRUE(RestoreRememberedTape(text, next.calc));
  ExpectSameCalculator(next, rig);
  // The same text once more: the file is a function of what it keeps.
  EXPECT_EQ(RememberedTapeText(next.calc), text);
  // Corrections go on where they stopped; the loaded line still cannot be corrected.
  EXPECT_EQ(next.corrections.EntryAtLine(0).access, Corrections::EntryAccess::NotRecorded);
  ASSERT_TRUE(next.corrections.CorrectEntry(1, "2.5").ok);
  ASSERT_TRUE(rig.corrections.CorrectEntry(1, "2.5").ok);
  ExpectSameCalculator(next, rig);
  // Typing goes on too.
  next.Run("= 3 +");
  rig.Run("= 3 +");
  ExpectSameCalculator(next, rig);
}

// The file as this format has always written it, byte for byte: the engine's state is now
// written by walking its one list of fields, which must keep the names and the order.
TEST(RememberedTape, TheTextIsTheFormatsOwnByteForByte) {
  Rig rig({.grouping = 1, .taxRate = 8.25f});
  rig.Run("1.5 + 2 = MS paste:a\\b 3 +");
  EXPECT_EQ(RememberedTapeText(rig.calc), R"(Quorix remembered tape 1
lines 7
L 1.5  
L 2 +
L --------------------------
L 3.5 =
L 
L 3.5 MS
L 3  
loaded 0
now.accumulator 00000000000000C00040
now.operand 00000000000000C00040
now.lastTotal 00000000000000E00040
now.pending +
now.entry 
now.itemCount 1
now.freshEntry 0
now.entryLimit 18
now.displayState 10
now.decimalSetting 10
now.digitGrouping 1
now.autoDecimal 0
now.taxRate 00000441
now.secondBank 0
now.memoryText 3.5
now.memoryValue 00000000000000E00040
now.memoryText 
now.memoryValue 00000000000000000000
now.display 3
now.status Mem 1 = 3.5
now.status Mem 2 
now.status  1 Item
now.selectedBase 0
now.decimalKeys 1
now.checkGrouping 1
now.checkedDecimals 10
now.checkAutoDecimal 0
now.shownItemCount 1
record 4
base 6
base.accumulator 00000000000000000000
base.operand 00000000000000800040
base.lastTotal 00000000000000E00040
base.pending 
base.entry 0
base.itemCount 0
base.freshEntry 1
base.entryLimit 18
base.displayState 10
base.decimalSetting 10
base.digitGrouping 1
base.autoDecimal 0
base.taxRate 00000441
base.secondBank 0
base.memoryText 3.5
base.memoryValue 00000000000000E00040
base.memoryText 
base.memoryValue 00000000000000000000
base.display a\x5Cb
base.status Mem 1 = 3.5
base.status Mem 2 
base.status  2 Items
base.selectedBase 0
base.decimalKeys 1
base.checkGrouping 1
base.checkedDecimals 10
base.checkAutoDecimal 0
base.shownItemCount 2
steps 2
S 0 3 10 10 1 0 00000441 
S 6 0 10 10 9 0 00000441 3
end
)");
}

TEST(RememberedTape, TheFileKeepsItsForm) {
  // A file written before keeps reading, and the writer writes it byte for byte as before:
  // the pending operator as its character ("pending +", "pending " for none), the second
  // bank as 0 or 1.
  const std::string text =
    "Quorix remembered tape 1\n"
    "lines 1\n"
    "L 12  \n"
    "loaded 0\n"
    "now.accumulator 00000000000000C00240\n"
    "now.operand 00000000000000C00240\n"
    "now.lastTotal 00000000000000000000\n"
    "now.pending +\n"
    "now.entry 3\n"
    "now.itemCount 1\n"
    "now.freshEntry 1\n"
    "now.entryLimit 18\n"
    "now.displayState 10\n"
    "now.decimalSetting 10\n"
    "now.digitGrouping 0\n"
    "now.autoDecimal 0\n"
    "now.taxRate 00000000\n"
    "now.secondBank 1\n"
    "now.memoryText \n"
    "now.memoryValue 00000000000000000000\n"
    "now.memoryText \n"
    "now.memoryValue 00000000000000000000\n"
    "now.display 3\n"
    "now.status Mem 1\n"
    "now.status Mem 2 \n"
    "now.status  1 Item\n"
    "now.selectedBase 0\n"
    "now.decimalKeys 1\n"
    "now.checkGrouping 0\n"
    "now.checkedDecimals 10\n"
    "now.checkAutoDecimal 0\n"
    "now.shownItemCount 1\n"
    "record 0\n"
    "base 0\n"
    "base.accumulator 00000000000000000000\n"
    "base.operand 00000000000000000000\n"
    "base.lastTotal 00000000000000000000\n"
    "base.pending \n"
    "base.entry \n"
    "base.itemCount 0\n"
    "base.freshEntry 0\n"
    "base.entryLimit 18\n"
    "base.displayState 10\n"
    "base.decimalSetting 10\n"
    "base.digitGrouping 0\n"
    "base.autoDecimal 0\n"
    "base.taxRate 00000000\n"
    "base.secondBank 0\n"
    "base.memoryText \n"
    "base.memoryValue 00000000000000000000\n"
    "base.memoryText \n"
    "base.memoryValue 00000000000000000000\n"
    "base.display 0\n"
    "base.status Mem 1\n"
    "base.status Mem 2 \n"
    "base.status 0 Items\n"
    "base.selectedBase 0\n"
    "base.decimalKeys 1\n"
    "base.checkGrouping 0\n"
    "base.checkedDecimals 10\n"
    "base.checkAutoDecimal 0\n"
    "base.shownItemCount -1\n"
    "steps 5\n"
    "S 11 0 10 10 0 0 00000000 \n"
    "S 0 1 10 10 4 0 00000000 \n"
    "S 0 2 10 10 4 0 00000000 \n"
    "S 6 0 10 10 12 0 00000000 12\n"
    "S 0 3 10 10 20 1 00000000 \n"
    "end\n";
  Rig rig;
  rig.Run("2nd 12 + 3");
  EXPECT_EQ(RememberedTapeText(rig.calc), text);
  Rig back;
  ASSERT_TRUE(RestoreRememberedTape(text, back.calc));
  ExpectSameCalculator(back, rig);
  EXPECT_TRUE(back.calc.Mem2Visible());
  back.Run("=");
  rig.Run("=");
  ExpectSameCalculator(back, rig);
  EXPECT_EQ(back.tape.Line(3), "15 =");
}

TEST(RememberedTape, ADamagedTextChangesNothing) {
  Rig rig;
  rig.Run(kWork);
  const std::string text = RememberedTapeText(rig.calc);
  std::vector<std::string> damaged = {"", "Quorix remembered tape 2\n", text.substr(0, text.size() - 1),
                                      text + "more\n"};
  for (std::size_t cut = 1; cut < text.size(); cut += 37) damaged.push_back(text.substr(0, cut));
  // A line of the tape that its record does not give.
  std::string edited = text;
  edited.replace(edited.find("L 12.5  "), 8, "L 13.5  ");
  damaged.push_back(edited);
  // A bad escape, a number out of range.
  std::string escape = text;
  escape.replace(escape.find("L 12.5  "), 8, "L 12\\xZ5");
  damaged.push_back(escape);
  std::string range = text;
  range.replace(range.find("now.displayState "), 19, "now.displayState 99");
  damaged.push_back(range);
  // Each kept item damaged alone, where only the replay's comparison can tell: a byte of the
  // accumulator's exponent (its ninth of ten), the display, the tape line one step began at,
  // and a step more at the end (2nd, which writes no line).
  const auto valueAt = [&](const std::string& name) { return text.find("\n" + name + " ") + name.size() + 2; };
  std::string exponent = text;
  const std::size_t byte9 = valueAt("now.accumulator") + 16;
  exponent.replace(byte9, 2, exponent.substr(byte9, 2) == "01" ? "02" : "01");
  damaged.push_back(exponent);
  std::string display = text;
  display.insert(valueAt("now.display"), "1");
  damaged.push_back(display);
  std::string stepLine = text;
  const std::size_t third = stepLine.find("\nS ", stepLine.find("\nS ", stepLine.find("\nS ") + 1) + 1);
  std::size_t field = third + 3;
  for (int i = 0; i < 5; ++i) field = stepLine.find(' ', field) + 1;  // kind arg system decimals flags
  stepLine.insert(field, "1");
  damaged.push_back(stepLine);
  std::string trailing = text;
  const std::size_t steps = valueAt("steps");
  const std::size_t count = std::stoul(trailing.substr(steps));
  trailing.replace(steps, trailing.find('\n', steps) - steps, std::to_string(count + 1));
  trailing.insert(trailing.size() - 4, "S " + std::to_string(static_cast<int>(StepKind::Second)) + " 0 10 10 0 " +
                                           std::to_string(rig.tape.Count()) + " 00000000 \n");
  damaged.push_back(trailing);
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    const std::string& bad = damaged[i];
    SCOPED_TRACE(::testing::Message() << "damage " << i << " of " << damaged.size() << ": " << bad.substr(0, 60));
    Rig next;
    next.Run("1 + 2");
    const auto before = next.calc.Snapshot();
    next.tape.Clear();
    EXPECT_FALSE(RestoreRememberedTape(bad, next.calc));
    EXPECT_EQ(next.tape.Count(), 0u);
    EXPECT_TRUE(Identical(next.calc.Snapshot(), before));
  }
}

TEST(RememberedTape, FileWrittenReadMissingAndDamaged) {
  char pattern[] = "/tmp/quorix-remembered-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir(pattern);
  const std::string path = (dir / "tape").string();
  Rig rig;
  rig.Run(kWork);
  ASSERT_EQ(WriteRememberedTape(path, rig.calc), 0);
  Rig next;
  EXPECT_EQ(ReadRememberedTape(path, next.calc), RememberedRead::Restored);
  ExpectSameCalculator(next, rig);

  Rig none;
  EXPECT_EQ(ReadRememberedTape((dir / "missing").string(), none.calc), RememberedRead::Missing);
  { std::ofstream(path, std::ios::trunc) << "Quorix remembered tape 1\nlines 1\n"; }
  Rig broken;
  EXPECT_EQ(ReadRememberedTape(path, broken.calc), RememberedRead::Damaged);
  EXPECT_EQ(broken.tape.Count(), 0u);
  EXPECT_EQ(ReadRememberedTape(dir.string(), broken.calc), RememberedRead::Damaged);  // a folder
  std::filesystem::remove_all(dir);
}

// A long restore says how far it has come, evenly over reading the lines and replaying the
// record, and can be stopped at any report: it then changes nothing.
TEST(RememberedTape, ARestoreReportsItsProgressAndCanBeStopped) {
  char pattern[] = "/tmp/quorix-remembered-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::filesystem::path dir(pattern);
  const std::string path = (dir / "tape").string();
  Rig rig;
  for (int i = 0; i < 20000; ++i) rig.Run("1 2 3 +");
  rig.Run("=");
  ASSERT_EQ(WriteRememberedTape(path, rig.calc), 0);

  std::vector<std::pair<std::size_t, std::size_t>> reports;
  Rig next;
  EXPECT_EQ(ReadRememberedTape(path, next.calc,
                               [&](std::size_t done, std::size_t total) {
                                 reports.emplace_back(done, total);
                                 return true;
                               }),
            RememberedRead::Restored);
  ExpectSameCalculator(next, rig);
  ASSERT_GE(reports.size(), 10u);
  const std::size_t total = reports.front().second;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_EQ(reports[i].second, total);
    if (i > 0) {
      EXPECT_GE(reports[i].first, reports[i - 1].first);
    }
  }
  EXPECT_EQ(reports.front().first, 0u);
  EXPECT_EQ(reports.back().first, total);
  // No step of more than a tenth of the way between two reports.
  for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_LE(reports[i].first - reports[i - 1].first, total / 10);

  for (const std::size_t stop : {std::size_t{0}, reports.size() / 4, reports.size() / 2, reports.size() - 1}) {
    SCOPED_TRACE(stop);
    Rig stopped;
    stopped.Run("1 + 2");
    const auto before = stopped.calc.Snapshot();
    const std::size_t steps = stopped.calc.Record().Size();
    stopped.tape.Clear();
    std::size_t calls = 0;
    EXPECT_EQ(ReadRememberedTape(path, stopped.calc, [&](std::size_t, std::size_t) { return calls++ != stop; }),
              RememberedRead::Cancelled);
    EXPECT_EQ(stopped.tape.Count(), 0u);
    EXPECT_TRUE(Identical(stopped.calc.Snapshot(), before));
    EXPECT_EQ(stopped.calc.Record().Size(), steps);
  }
  std::filesystem::remove_all(dir);
}

// The remembered tape is the user's private work in the program's own folder: the folder is
// made 0700 and the file 0600, and a link planted at the file's place is never written
// through; the file it leads to stays as it was and the tape is kept in a file of its own.
TEST(RememberedTape, OwnFolderPrivateFileAndNoWritingThroughLinks) {
  test::TempFolder top("quorix-remembered");
  const std::string folder = top / "data/Quorix";
  const std::string path = folder + "/Remembered tape.qrt";
  const std::string bashrc = top / "bashrc";
  const std::string before = "alias ll='ls -l'\n";
  Rig rig;
  rig.Run(kWork);
  auto mode = [](const std::string& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
  };
  auto expectKept = [&](const char* what) {
    EXPECT_EQ(test::GetFile(bashrc), before) << what;
    EXPECT_FALSE(std::filesystem::is_symlink(path)) << what;
    EXPECT_EQ(mode(path), 0600u) << what;
    EXPECT_EQ(std::filesystem::hard_link_count(path), 1u) << what;
    Rig next;
    EXPECT_EQ(ReadRememberedTape(path, next.calc), RememberedRead::Restored) << what;
    ExpectSameCalculator(next, rig);
  };
  const mode_t umask = ::umask(022);
  test::PutFile(bashrc, before);
  ASSERT_EQ(WriteRememberedTape(path, rig.calc), 0);
  EXPECT_EQ(mode(top / "data"), 0700u);
  EXPECT_EQ(mode(folder), 0700u);
  expectKept("a new file");
  // One written by an older version, readable by all.
  ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
  ASSERT_EQ(WriteRememberedTape(path, rig.calc), 0);
  expectKept("an old file");
  struct Planted {
    const char* what;
    int (*plant)(const char* target, const char* at);
    std::string target;
  };
  const Planted links[] = {
      {"a symlink", ::symlink, bashrc},
      {"a hard link", ::link, bashrc},
      {"a symlink to nothing", ::symlink, top / "nowhere"},
  };
  for (const Planted& link : links) {
    std::filesystem::remove(path);
    ASSERT_EQ(link.plant(link.target.c_str(), path.c_str()), 0) << link.what;
    EXPECT_EQ(WriteRememberedTape(path, rig.calc), 0) << link.what;
    expectKept(link.what);
  }
  EXPECT_FALSE(std::filesystem::exists(top / "nowhere"));
  EXPECT_EQ(top.Names(), (std::vector<std::string>{"bashrc", "data"}));
  // Another user's file at its place, which the user could write, is replaced by the user's own
  // (rewritten in place it would stay readable to its owner).
  for (const std::string& above : {top.Path(), top / "data"}) ASSERT_EQ(::chmod(above.c_str(), 0711), 0);
  test::GiveToOrdinaryUser(folder, 0700);
  std::filesystem::remove(path);
  test::PutFile(path, "planted");
  ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
  EXPECT_EQ(test::AsOrdinaryUser([&] { return WriteRememberedTape(path, rig.calc); }), 0);
  struct stat st {};
  ASSERT_EQ(::lstat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, test::OrdinaryUid());
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ::umask(umask);
}

// Whatever is remembered reads back: a tape beyond the reader's bounds (lines, or bytes once
// its text is escaped) is refused by the writer, which leaves the old file as it was; a tape
// at the bounds is written and read back. Small bounds stand for the real ones.
TEST(RememberedTape, TheWriterKeepsToTheReadersBounds) {
  test::TempFolder dir("quorix-remembered");
  const std::string path = dir / "Remembered tape.qrt";
  Rig rig;
  rig.tape.AddLineKeepCurrent(std::string(40, '\t'));  // four bytes each in the file
  rig.calc.RestoreFromTape(std::string("3"), Real{3});
  rig.Run("1 + 2 =");
  const std::size_t lines = rig.tape.Count();
  const std::size_t bytes = RememberedTapeText(rig.calc).size();
  ASSERT_GT(bytes, 160u);
  struct Case {
    const char* what;
    RememberedTapeBounds bounds;
    bool fits;
  };
  const Case cases[] = {
      {"at both bounds", {lines, bytes}, true},
      {"one line too many", {lines - 1, bytes}, false},
      {"one byte too many", {lines, bytes - 1}, false},
  };
  for (const Case& c : cases) {
    test::PutFile(path, "the old file");
    EXPECT_EQ(WriteRememberedTape(path, rig.calc, c.bounds), c.fits ? 0 : EFBIG) << c.what;
    if (!c.fits) {
      EXPECT_EQ(test::GetFile(path), "the old file") << c.what;
      // What the writer refuses is what the reader would refuse.
      ASSERT_EQ(WriteRememberedTape(path, rig.calc), 0) << c.what;
    }
    Rig next;
    EXPECT_EQ(ReadRememberedTape(path, next.calc, {}, c.bounds), c.fits ? RememberedRead::Restored : RememberedRead::Damaged)
        << c.what;
    if (c.fits) ExpectSameCalculator(next, rig);
  }
}

// Damaged remembered tapes kept aside, one per damaged start, do not pile up: the newest three
// stay, and nothing else in the folder is touched.
TEST(RememberedTape, OnlyTheNewestThreeDamagedTapesAreKept) {
  test::TempFolder dir("quorix-remembered");
  const std::string path = dir / "Remembered tape.qrt";
  const std::vector<std::string> others = {"Remembered tape.qrt", "Remembered tape.qrt.damaged-notes",
                                           "Remembered tape.qrt.damaged-20250101-000000.txt",
                                           "other.qrt.damaged-20200101-000000"};
  for (const std::string& name : others) test::PutFile(dir / name, "x");
  const std::vector<std::string> stamps = {"20251224-235959", "20240101-120000", "20260301-080000",
                                           "20260301-075959", "20251225-000000"};
  for (const std::string& stamp : stamps) test::PutFile(path + ".damaged-" + stamp, stamp);
  EXPECT_EQ(RemoveOldDamagedTapes(path), 2);
  std::vector<std::string> expected = others;
  for (const char* kept : {"20260301-080000", "20260301-075959", "20251225-000000"})
    expected.push_back(std::string("Remembered tape.qrt.damaged-") + kept);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Names(), expected);
  EXPECT_EQ(RemoveOldDamagedTapes(path), 0);
}

}  // namespace
}  // namespace quorix
