/*
 * Checks saving a tape as text, loading it back and laying it out for printing, mostly by
 * comparing exact bytes and lines of real files. A saved file holds a heading, two empty lines,
 * the padded tape lines, an empty line, then "** " with the display text and "***" with the last
 * total. A load skips the first three lines, strips the padding and returns the two closing values
 * in its result. Tests that need files share a fixture with a folder and a usual target path. A
 * failed or cancelled operation must leave the old file or the tape as it was.
 */
#include "core/tape/tape_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/tape/tape_print.h"
#include "file_test_support.h"

namespace quorix {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;  // "..."s keeps NUL bytes

// Both the indent of the heading and what an empty tape line becomes once padded to 30 characters.
const std::string kSpaces30(30, ' ');
// 26 dashes, so padding to 30 puts four spaces before them.
const std::string kRule(26, '-');
// One-digit month, day, minute and second, so a lost leading zero shows up, and a month that
// differs from the day, so a swapped order does too.
constexpr LocalDateTime kWhen{2008, 2, 3, 14, 5, 9};

// The tape of 5 + 3 = as the calculator writes it.
Tape FivePlusThree() {
  // The two-argument form joins text and key with a space, so "5" with the key " " is stored as "5
  // ", with two trailing spaces. The one-argument form stores the rule as it is.
  Tape tape;
  tape.AppendTapeLine("5", " ");
  tape.AppendTapeLine("3", "+");
  tape.AppendTapeLine(kRule);
  tape.AppendTapeLine("8", "=");
  tape.AppendTapeLine("");
  return tape;
}

// Copies the lines into strings, so that a whole tape can be compared at once and a mismatch
// prints both lists.
std::vector<std::string> Lines(const Tape& tape) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < tape.Count(); ++i) lines.emplace_back(tape.Line(i));
  return lines;
}

// Keeps the folder and the usual file path at hand for the tests. Put and Get work on path_ only;
// tests that need other files build their names from dir_.
class TapeFileTest : public test::TempFolderTest {
 protected:
  // The base class must set up first, since both paths are taken from it.
  void SetUp() override {
    TempFolderTest::SetUp();
    dir_ = Dir();
    path_ = InDir("tape.txt");
  }

  void Put(const std::string& bytes) const { test::PutFile(path_, bytes); }
  std::string Get() const { return test::GetFile(path_); }
  // Counts what lies directly in the folder, a symbolic link as one entry. Tests compare it with
  // the files they made themselves, so a leftover temporary file raises the count.
  std::size_t Entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  std::string dir_;
  std::string path_;
};

TEST(TapeFileText, HeadingAndPadding) {
  EXPECT_EQ(TapeHeading(kWhen), kSpaces30 + "Tape Report (02-03-2008 at 14:05:09)");
  EXPECT_EQ(TapeHeading({1999, 12, 31, 0, 0, 0}), kSpaces30 + "Tape Report (12-31-1999 at 00:00:00)");
  // Padding goes on the left up to 30 characters: "5  " has 3, so it gets 27 spaces, and 29
  // characters get one. From 30 on the line comes back unchanged, never cut.
  const std::pair<std::string, std::string> padded[] = {
      {"5  ", std::string(27, ' ') + "5  "},
      {"", kSpaces30},
      {std::string(29, 'x'), " " + std::string(29, 'x')},
      {std::string(30, 'x'), std::string(30, 'x')},
      {std::string(45, 'x'), std::string(45, 'x')},
  };
  for (const auto& [line, expected] : padded) EXPECT_EQ(PaddedTapeLine(line), expected);
}

TEST(TapeFileText, CurrentLocalDateTimeIsPlausible) {
  // Reads the real clock, so only ranges can be checked. A machine whose clock is set before 2024
  // fails here.
  const LocalDateTime now = CurrentLocalDateTime();
  EXPECT_GE(now.year, 2024);
  EXPECT_TRUE(now.month >= 1 && now.month <= 12 && now.day >= 1 && now.day <= 31);
  EXPECT_TRUE(now.hour >= 0 && now.hour <= 23 && now.minute >= 0 && now.minute <= 59);
}

TEST_F(TapeFileTest, SavesTheWorkedExampleExactly) {
  const Tape tape = FivePlusThree();
  const TapeFileResult saved = SaveTapeFile(path_, tape, "8", 8, kWhen);
  ASSERT_TRUE(saved.ok) << saved.error;
  // The lines "5  ", "3 +" and "8 =" have 3 characters each and get 27 spaces; the tape's own
  // empty last line becomes 30 spaces. The empty line after it belongs to the file format and has
  // no padding. After "***" comes a space, then a place for the sign, hence two spaces before a
  // positive 8.
  EXPECT_EQ(Get(), kSpaces30 + "Tape Report (02-03-2008 at 14:05:09)\r\n\r\n\r\n" +
                       std::string(27, ' ') + "5  \r\n" + std::string(27, ' ') + "3 +\r\n" +
                       std::string(4, ' ') + kRule + "\r\n" + std::string(27, ' ') + "8 =\r\n" + kSpaces30 +
                       "\r\n\r\n** 8\r\n***  8\r\n");
  EXPECT_EQ(Entries(), 1u) << "temporary file left behind";
}

TEST_F(TapeFileTest, SavesEdgeCases) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string display;
    Real lastTotal;
    std::string body;  // everything after the heading and its two empty lines
  };
  // A negative total puts its minus in the sign place: "*** -8" beside "***  8". One third is
  // written with 15 digits and no leading zero. CR, LF and character 26 each become one space,
  // because a load would end a line there: "Copy (1\r\n2)" turns into the 11 characters "Copy (1
  // 2)", padded with 19 spaces. A Windows-1252 sign is a single byte, so it counts as one
  // character in the padding.
  const Case cases[] = {
      {"empty tape", {}, "0", 0, "\r\n** 0\r\n***  0\r\n"},
      {"negative last total", {}, "-8", -8, "\r\n** -8\r\n*** -8\r\n"},
      {"fraction", {}, ".5", 1.0L / 3, "\r\n** .5\r\n***  .333333333333333\r\n"},
      {"long line unpadded", {std::string(31, '7') + " +"}, "x", 0,
       std::string(31, '7') + " +\r\n\r\n** x\r\n***  0\r\n"},
      {"Windows-1252 bytes kept", {"6 \xD7", "2 \xF7"}, "3", 3,
       std::string(27, ' ') + "6 \xD7\r\n" + std::string(27, ' ') + "2 \xF7\r\n\r\n** 3\r\n***  3\r\n"},
      {"line breaks in texts become spaces", {"Copy (1\r\n2)"}, "a\nb\x1A", 0,
       std::string(19, ' ') + "Copy (1  2)\r\n\r\n** a b \r\n***  0\r\n"},
  };
  const std::string heading = TapeHeading(kWhen) + "\r\n\r\n\r\n";
  for (const Case& c : cases) {
    Tape tape;
    // Appended without a key, so the stored line is exactly the text of the case.
    for (const std::string& line : c.lines) tape.AppendTapeLine(line);
    ASSERT_TRUE(SaveTapeFile(path_, tape, c.display, c.lastTotal, kWhen).ok) << c.what;
    EXPECT_EQ(Get(), heading + c.body) << c.what;
    // Copy Tape puts the same text on the clipboard.
    EXPECT_EQ(TapeFileText(tape, c.display, c.lastTotal, kWhen), Get()) << c.what;
  }
}

TEST_F(TapeFileTest, LoadRoundTrip) {
  const Tape saved = FivePlusThree();
  ASSERT_TRUE(SaveTapeFile(path_, saved, "8", 8, kWhen).ok);

  Tape tape;
  const TapeLoadResult loaded = LoadTapeFile(path_, tape);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  std::vector<std::string> expected = Lines(saved);
  // The format's empty line before the closing lines is not told apart from a tape line, so a load
  // brings back one line more than was saved.
  expected.push_back("");  // the empty line before "** "
  EXPECT_EQ(Lines(tape), expected);
  EXPECT_EQ(loaded.display, "8");
  EXPECT_EQ(loaded.lastTotal, Real{8});
  // Loaded lines count as saved, since they already stand in a file.
  EXPECT_FALSE(tape.HasUnsavedLines());

  // A second load appends the lines again and keeps the current line where it was.
  tape.AppendTapeLine("Clear");
  // Taken after "Clear" was appended, so the check below shows that loading adds lines without
  // moving the current one.
  const std::size_t current = tape.CurrentLine();
  ASSERT_TRUE(LoadTapeFile(path_, tape).ok);
  // Six lines from the first load, "Clear", and six more make 13: "Clear" is at index 6 and the
  // second copy starts at index 7.
  EXPECT_EQ(tape.Count(), 2 * expected.size() + 1);
  EXPECT_EQ(tape.Line(expected.size()), "Clear");
  EXPECT_EQ(tape.Line(expected.size() + 1), "5  ");
  EXPECT_EQ(tape.CurrentLine(), current);
  EXPECT_TRUE(tape.HasUnsavedLines()) << "the Clear line was never saved";
}

TEST_F(TapeFileTest, LoadRules) {
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> lines;
    // Empty means that the file has no such closing line, which differs from an empty text or, for
    // the total, from 0.
    std::optional<std::string> display;
    std::optional<Real> lastTotal;
  };
  // Uses up the three lines a load always skips, so what follows is the first text that counts.
  const std::string head = "heading\r\n\r\n\r\n";
  // Only spaces are stripped in front, so a tab stays and also protects what follows it. "***2"
  // gives 2 because the number is read right after the third character, and text that is no number
  // gives 0. In the case for character 26 the literal is split, as "\x1A2" would be read as one
  // longer escape; the CR LF after the second such character then ends an empty third line. The
  // case with NUL bytes needs the s suffix, or the string would stop at the first NUL.
  const Case cases[] = {
      {"three lines add nothing", "a\r\nb\r\nc\r\n", {}, {}, {}},
      {"first three skipped whatever they hold", "5 +\r\n6 +\r\n7 +\r\n8 +", {"8 +"}, {}, {}},
      {"leading spaces removed", head + "   5 +\r\n \t6\r\n", {"5 +", "\t6"}, {}, {}},
      {"trailing spaces kept", head + "5  \r\n", {"5  "}, {}, {}},
      {"spaces only", head + "     \r\n", {""}, {}, {}},
      {"display and last total", head + "** 1,234.5\r\n*** -7.25\r\n", {}, "1,234.5", Real{-7.25L}},
      {"the last of each wins", head + "** 1\r\n*** 1\r\n** 2\r\n***2\r\n", {}, "2", Real{2}},
      {"\"**\" alone neither added nor used", head + "**x\r\n**\r\n", {}, {}, {}},
      {"\"***\" reads the number after three characters", head + "***abc\r\n", {}, {}, Real{0}},
      {"indented closing lines", head + "   ** 8\r\n  ***  8\r\n", {}, "8", Real{8}},
      {"LF alone ends a line", "h\n\n\n1\n2\n", {"1", "2"}, {}, {}},
      {"CR alone ends a line", "h\r\r\r1\r2\r", {"1", "2"}, {}, {}},
      {"LF CR is two line ends", head + "1\n\r2", {"1", "", "2"}, {}, {}},
      {"character 26 ends a line", head + "1\x1A" "2\x1A\r\n", {"1", "2", ""}, {}, {}},
      {"no line end at the end", head + "1", {"1"}, {}, {}},
      {"no line ends at all", "just one line", {}, {}, {}},
      {"only a byte-order mark", "\xEF\xBB\xBF", {}, {}, {}},
      {"empty file", "", {}, {}, {}},
      {"NUL bytes are kept", head + "\0a\0\r\n"s, {"\0a\0"s}, {}, {}},
      {"Windows-1252 bytes", head + "6 \xD7\r\n", {"6 \xD7"}, {}, {}},
  };
  for (const Case& c : cases) {
    Put(c.file);
    // A fresh tape for each case, as a load appends to what is already there.
    Tape tape;
    const TapeLoadResult r = LoadTapeFile(path_, tape);
    ASSERT_TRUE(r.ok) << c.what << ": " << r.error;
    EXPECT_EQ(Lines(tape), c.lines) << c.what;
    EXPECT_EQ(r.display, c.display) << c.what;
    EXPECT_EQ(r.lastTotal, c.lastTotal) << c.what;
  }
}

TEST_F(TapeFileTest, FailedLoadLeavesTheTapeAlone) {
  Tape tape;
  tape.AppendTapeLine("12", " ");
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir_ + "/missing.txt", "No such file or directory"},
      {dir_, "Is a directory"},
      {dir_ + "/big.txt", "File too large"},
  };
  // A sparse file beyond what a tape file can sensibly hold.
  std::ofstream(dir_ + "/big.txt").close();
  // 300 MB is above the 256 MB of text a tape may hold. Growing the file this way writes no data,
  // so the test stays quick and needs hardly any disk space.
  fs::resize_file(dir_ + "/big.txt", std::uintmax_t{300} << 20);
  for (const auto& c : cases) {
    const TapeLoadResult r = LoadTapeFile(c.path, tape);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.reason);
    // The line is "12", a space and the key " ". It must also still count as unsaved, so a failed
    // load may not mark the tape as saved.
    EXPECT_EQ(Lines(tape), std::vector<std::string>{"12  "});
    EXPECT_TRUE(tape.HasUnsavedLines());
  }
}

TEST_F(TapeFileTest, HostileFilesLoadInBoundedTime) {
  std::string binary;
  // A fixed seed gives the same bytes on each run, so a failure can be repeated. The bytes are
  // taken from bit 16 upwards because the low bits of such a generator repeat after short cycles.
  unsigned seed = 777;
  for (int i = 0; i < 4 << 20; ++i) {
    seed = seed * 1103515245u + 12345u;
    binary += static_cast<char>(seed >> 16);
  }
  // The long line and the run of spaces come after three skipped lines, so they reach the code
  // that keeps text. The NUL file has no line end at all and is therefore one single line.
  const std::pair<const char*, std::string> files[] = {
      {"binary", binary},
      {"NUL bytes", std::string(4 << 20, '\0')},
      {"10 MB line", "h\r\n\r\n\r\n" + std::string(10u << 20, '5') + "\r\n6\r\n"},
      {"10 MB of spaces", "h\r\n\r\n\r\n" + std::string(10u << 20, ' ') + "7"},
  };
  for (const auto& [what, bytes] : files) {
    Put(bytes);
    Tape tape;
    const TapeLoadResult r = LoadTapeFile(path_, tape);
    ASSERT_TRUE(r.ok) << what;
    // Whatever the input, no line may grow beyond the 8,192 bytes a load keeps.
    for (std::size_t i = 0; i < tape.Count(); ++i) EXPECT_LE(tape.Line(i).size(), 8192u) << what;
  }
  Tape tape;
  Put("h\r\n\r\n\r\n" + std::string(10u << 20, '5') + "\r\n6\r\n");
  ASSERT_TRUE(LoadTapeFile(path_, tape).ok);
  // The rest of an overlong line is dropped up to its line end. Were it carried on as further
  // lines, the count would be far above 2.
  EXPECT_EQ(tape.Count(), 2u);
  EXPECT_EQ(tape.Line(0), std::string(8192, '5'));  // a line keeps its first 8,192 bytes
  EXPECT_EQ(tape.Line(1), "6");
}

// The file is read in blocks: every construct still reads the same when a block ends inside
// it (a CR LF pair, leading spaces, a long line, the closing lines).
TEST_F(TapeFileTest, LinesAcrossReadBlocks) {
  // Gives in turn an empty line, "12 +", a line of 9,000 bytes that is cut to 8,192, and the two
  // closing values.
  const std::string tail = "   \r\n      12 +\r\n" + std::string(9000, '5') + "\r\n** 7\r\n***  5\r\n";
  // Has to equal the size the loader reads at once. With another size there, the test would still
  // pass, but the block ends would no longer fall where it means them to.
  constexpr std::size_t kBlock = std::size_t{1} << 17;
  std::string head = "h\r\n\r\n\r\n";
  std::vector<std::string> headLines;
  // Stops at least 9,900 bytes short of the block. The tail has 9,033 bytes, so the gap filled
  // below stays positive for every shift; otherwise the unsigned subtraction would wrap round to a
  // huge length.
  while (head.size() < kBlock - 10000) {
    head += std::string(99, 'y') + "\r\n";
    headLines.push_back(std::string(99, 'y'));
  }
  // A block ends `shift` bytes into the tail; a line of "z" fills the gap up to it.
  for (std::size_t shift = 0; shift < tail.size(); shift += shift < 40 ? 1 : 97) {
    // The 2 is for the CR LF after the line of "z", so head, filler and line end together reach
    // kBlock - shift. The shift moves byte by byte through the first 40 bytes, where the line ends
    // and leading spaces are, then in steps of 97 through the long run of fives.
    const std::string z(kBlock - shift - 2 - head.size(), 'z');
    Put(head + z + "\r\n" + tail);
    std::vector<std::string> expected = headLines;
    // The filler itself can be longer than 8,192 bytes when the shift is small, so it is cut here
    // as a load cuts it.
    for (const std::string& line : {z.substr(0, 8192), std::string(), std::string("12 +"), std::string(8192, '5')})
      expected.push_back(line);
    Tape tape;
    const TapeLoadResult r = LoadTapeFile(path_, tape);
    ASSERT_TRUE(r.ok) << shift;
    ASSERT_EQ(Lines(tape), expected) << shift;
    EXPECT_EQ(r.display, "7") << shift;
    EXPECT_EQ(r.lastTotal, Real{5}) << shift;
  }
}

TEST_F(TapeFileTest, ProgressIsToldAndACancelledLoadLeavesTheTapeAlone) {
  std::string file = "h\r\n\r\n\r\n";
  // Makes more than 3 MB, enough blocks for the progress function to be called at least three
  // times.
  for (int i = 0; i < 100'000; ++i) file += "                       1,234.56 +\r\n";
  Put(file);
  Tape tape;
  tape.AppendTapeLine("12", " ");
  std::vector<std::size_t> seen;
  const TapeLoadResult cancelled = LoadTapeFile(path_, tape, [&](std::size_t done, std::size_t total) {
    EXPECT_EQ(total, file.size());
    seen.push_back(done);
    // Returning false asks the load to stop, here on the third call. Exactly three calls are
    // expected, so no further report may follow a refusal.
    return seen.size() < 3;
  });
  EXPECT_FALSE(cancelled.ok);
  EXPECT_TRUE(cancelled.cancelled);
  // Cancelling is not an error: ok is false, but there is no reason to show the user.
  EXPECT_EQ(cancelled.error, "");
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // Lines had been read by then, yet none may appear on the tape: a load adds its lines only once
  // it has succeeded.
  EXPECT_EQ(Lines(tape), std::vector<std::string>{"12  "});

  seen.clear();
  const TapeLoadResult loaded = LoadTapeFile(path_, tape, [&](std::size_t done, std::size_t) {
    seen.push_back(done);
    return true;
  });
  EXPECT_TRUE(loaded.ok);
  EXPECT_FALSE(loaded.cancelled);
  // The last report has to reach the full size, so a progress bar ends at its end.
  EXPECT_EQ(seen.back(), file.size());
  // The line "12  " from before plus 100,000 loaded ones, the last at index 100,000.
  EXPECT_EQ(tape.Count(), 100'001u);
  EXPECT_EQ(tape.Line(100'000), "1,234.56 +");
}

// A full disk, made by a file size limit in a child process (tests run as root, so
// permissions would not stop the write).
TEST_F(TapeFileTest, FailedSaveKeepsTheOldFileAndReportsWhy) {
  const std::string old = "the old tape\r\n";
  Put(old);
  // Carries the child's result back, since its variables are not shared with the parent.
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    // The limit also covers the hard one, which cannot simply be raised again, so it is set in a
    // child and spares the other tests. With SIGXFSZ ignored, a write past 512 bytes fails with
    // EFBIG instead of killing the process.
    const rlimit limit{512, 512};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Tape tape;
    // 100 lines of at least 30 characters are well over 3,000 bytes, far past the limit of 512.
    for (int i = 0; i < 100; ++i) tape.AppendTapeLine(std::to_string(i), "+");
    const TapeFileResult r = SaveTapeFile(path_, tape, "0", 0, kWhen);
    const std::string report = (r.ok ? "saved" : "failed:") + r.error;
    // The child leaves through _exit, so it neither goes on with the remaining tests nor runs the
    // clean-up that belongs to the parent.
    const bool written = ::write(pipeFds[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(pipeFds[1]);
  std::string report;
  char buffer[256];
  // Reads until the pipe ends, which happens only when no writer is left. That is why the parent
  // closes its own writing end first; otherwise this loop would wait for ever.
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_EQ(report, std::string("failed:") + std::strerror(EFBIG));
  EXPECT_EQ(Get(), old);
  EXPECT_EQ(Entries(), 1u) << "temporary file left behind";

  // A folder that does not exist, and a target that is a folder.
  const Tape tape = FivePlusThree();
  EXPECT_EQ(SaveTapeFile(dir_ + "/none/tape.txt", tape, "8", 8, kWhen).error, "No such file or directory");
  EXPECT_EQ(SaveTapeFile(dir_, tape, "8", 8, kWhen).error, "Is a directory");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(TapeFileTest, SaveReplacesAnOldFileAndKeepsItsLinkAndMode) {
  const std::string real = dir_ + "/real.txt";
  std::ofstream(real) << "old";
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // path_ becomes a link to the old file, so the save is given the link's name and has to write
  // through to the target.
  fs::create_symlink(real, path_);
  ASSERT_TRUE(SaveTapeFile(path_, FivePlusThree(), "8", 8, kWhen).ok);
  EXPECT_TRUE(fs::is_symlink(path_));
  // The heading starts with 30 spaces, so finding them here shows that the new text is reached
  // through the link.
  EXPECT_EQ(Get().substr(0, 30), kSpaces30);
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The link and its target, and no temporary file beside them.
  EXPECT_EQ(Entries(), 2u);
}

// Whatever a save writes, a load reads back: long lines and display texts whole, and a tape
// too large to load back is not saved at all.
TEST_F(TapeFileTest, SaveAndLoadAreSymmetric) {
  Tape saved;
  // Lengths of 5,009, 4,103 and 8,192 bytes; the last just fills the limit for a line and must not
  // lose a byte.
  const std::vector<std::string> lines = {std::string(5007, '7') + " +", "Copy (" + std::string(4096, '9') + ")",
                                          std::string(8192, 'x')};
  for (const std::string& line : lines) saved.AppendTapeLine(line);
  const std::string display = std::string(5007, '3');
  ASSERT_TRUE(SaveTapeFile(path_, saved, display, 8, kWhen).ok);
  Tape tape;
  const TapeLoadResult loaded = LoadTapeFile(path_, tape);
  ASSERT_TRUE(loaded.ok) << loaded.error;
  std::vector<std::string> expected = lines;
  expected.push_back("");
  EXPECT_EQ(Lines(tape), expected);
  EXPECT_EQ(loaded.display, display);

  // A line longer than any the calculator makes (only a loaded file brings one) is saved as a
  // load keeps it, and loads back the same.
  Tape longer;
  longer.AppendTapeLine(std::string(20000, 'y'));
  ASSERT_TRUE(SaveTapeFile(path_, longer, std::string(20000, 'z'), 8, kWhen).ok);
  Tape again;
  const TapeLoadResult back = LoadTapeFile(path_, again);
  ASSERT_TRUE(back.ok);
  ASSERT_EQ(again.Count(), 2u);
  EXPECT_EQ(again.Line(0), std::string(8192, 'y'));
  // 8,192 less the 3 bytes of "** " leaves 8,189 for the display text.
  EXPECT_EQ(back.display, std::string(8189, 'z'));  // "** " and the text fill one line
  // Text already cut once must pass through another save and load without getting shorter; only
  // the format's empty line is added again.
  ASSERT_TRUE(SaveTapeFile(path_, again, *back.display, 8, kWhen).ok);
  Tape third;
  const TapeLoadResult thirdLoad = LoadTapeFile(path_, third);
  std::vector<std::string> expectedThird = Lines(again);
  expectedThird.push_back("");
  EXPECT_EQ(Lines(third), expectedThird);
  EXPECT_EQ(thirdLoad.display, back.display);

  // More lines than a load accepts: refused with a reason, the old file as it was.
  const std::string old = "the old tape\r\n";
  Put(old);
  Tape huge;
  // A load would also add the empty line before the closing lines, making 4,000,001, one more than
  // the message allows.
  for (int i = 0; i < 4'000'000; ++i) huge.AppendTapeLine("", "");
  const TapeFileResult refused = SaveTapeFile(path_, huge, "0", 0, kWhen);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.error, "The tape is too large to be loaded back (more than 4,000,000 lines or 256 MB of text).");
  EXPECT_EQ(Get(), old);
  EXPECT_EQ(Entries(), 1u);
}

// Only regular files load: a pipe (with or without a writer) or a device is refused at once.
TEST_F(TapeFileTest, LoadsRegularFilesOnly) {
  const std::string fifo = dir_ + "/fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Tape tape;
  tape.AppendTapeLine("12", " ");
  const char* const kNotRegular = "It is not a regular file.";
  // /dev/zero never ends, so it has to be refused by its kind and not by reading it.
  for (const char* path : {"/dev/null", "/dev/zero"}) {
    const TapeLoadResult r = LoadTapeFile(path, tape);
    EXPECT_FALSE(r.ok) << path;
    EXPECT_EQ(r.error, kNotRegular) << path;
  }
  // Nobody has the pipe open for writing here, and an ordinary blocking open for reading would
  // wait for a writer.
  EXPECT_EQ(LoadTapeFile(fifo, tape).error, kNotRegular);
  // A writer that keeps the pipe open and never writes.
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    // Waits in turn until the parent opens the reading end. After that the child sleeps with the
    // pipe open until it is killed.
    const int fd = ::open(fifo.c_str(), O_WRONLY);
    ::pause();
    ::_exit(fd >= 0 ? 0 : 1);
  }
  const int reader = ::open(fifo.c_str(), O_RDONLY);  // waits for the writer to open it
  // With a writer present that sends nothing, a blocking read would never return, so the refusal
  // has to come before any read.
  const TapeLoadResult r = LoadTapeFile(fifo, tape);
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);
  ::close(reader);
  EXPECT_EQ(r.error, kNotRegular);
  EXPECT_EQ(Lines(tape), std::vector<std::string>{"12  "});
}

// Saving onto a tape file the user may not write: refused with a reason, the old file kept.
TEST_F(TapeFileTest, SaveOntoAReadOnlyFileIsRefused) {
  const std::string old = "the old tape\r\n";
  Put(old);
  // The user owns the folder and may write in it, so a new file could be put in place of the old
  // one. Only the file's own mode, 0444, stands for the refusal. It needs an ordinary user because
  // root is not held back by file modes.
  test::GiveToOrdinaryUser(dir_, 0755);
  test::GiveToOrdinaryUser(path_, 0444);
  const int code = test::AsOrdinaryUser([&] {
    const TapeFileResult r = SaveTapeFile(path_, FivePlusThree(), "8", 8, kWhen);
    // The conditional covers the whole expression: 0 only if the save failed and with exactly this
    // reason.
    return !r.ok && r.error == "The file is read-only." ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(Get(), old);
  EXPECT_EQ(Entries(), 1u);
}

TEST(TapePrint, HeadingThenPaddedLinesInRedOrBlack) {
  Tape tape;
  // Red goes to a subtraction and to negative results, as in "2 -" and "-5 =". The rule also
  // starts with a minus sign but must stay in the default colour.
  const std::pair<const char*, TapeColour> lines[] = {
      {"2 -", TapeColour::Red},       {"-5 =", TapeColour::Red},        {"-3 CH", TapeColour::Red},
      {"(Hex)", TapeColour::Default}, {"Clear", TapeColour::Default},   {"5 M+", TapeColour::Default},
      {"5 +", TapeColour::Default},   {"Copy (5)", TapeColour::Default}, {"", TapeColour::Default},
      {"--------------------------", TapeColour::Default},  // the rule is never red
  };
  for (const auto& [text, colour] : lines) tape.AppendTapeLine(text);
  const std::vector<PrintLine> printout = PrintoutLines(tape, kWhen);
  // The three extra lines are the heading and two empty lines, as in a saved file, so tape line i
  // is printed at i + 3.
  ASSERT_EQ(printout.size(), std::size(lines) + 3);
  EXPECT_EQ(printout[0].text, TapeHeading(kWhen));
  EXPECT_EQ(printout[0].colour, TapeColour::Default);
  EXPECT_EQ(printout[1].text, "");
  EXPECT_EQ(printout[2].text, "");
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    EXPECT_EQ(printout[i + 3].text, PaddedTapeLine(lines[i].first));
    EXPECT_EQ(printout[i + 3].colour, lines[i].second) << lines[i].first;
  }
  EXPECT_EQ(PrintoutLines(Tape{}, kWhen).size(), 3u);  // an empty tape prints only the heading
}

}  // namespace
}  // namespace quorix
