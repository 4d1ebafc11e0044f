/*
 * Runs IniFile against real files and compares the bytes on disk before and after. The fixture
 * supplies a folder and a settings path, and its helpers write and read the file without going
 * through IniFile, so the class is not checked against itself. Tables cover the reading and
 * writing rules, encodings and odd input; separate tests cover deletion, links, failed writes and
 * two processes writing at once. Several tables use one IniFile while the file is replaced beneath
 * it, so each read and write must work from the file's present content.
 */
#include "core/settings/ini_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "temp_folder.h"

namespace quorix {
namespace {

using namespace std::string_literals;  // "..."s keeps NUL bytes

// Tests put bytes in place, act through IniFile, then look at the bytes and at what else is left
// in the folder.
class IniFileTest : public test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    dir_ = Dir();
    path_ = InDir("Quorix.ini");
  }

  void Put(const std::string& bytes) const { test::PutFile(path_, bytes); }
  std::string Get() const { return test::GetFile(path_); }
  // Every name in the folder other than the settings file and lock files.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      // A lock file may stay beside the settings file, but other names count as leftovers, such as
      // a temporary file that was not removed.
      if (name != "Quorix.ini" && !name.ends_with(".lock")) names.push_back(name);
    }
    return names;
  }

  std::string dir_;
  std::string path_;
};

// The file is a std::string so that it can hold NUL bytes. An expected "dflt" means the key was
// not found, while an expected "" means it was found with an empty value.
struct ReadCase {
  const char* what;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;  // with the default "dflt"
};

TEST_F(IniFileTest, ReadsValuesByProfileRules) {
  // Some cases depend on the order of steps. A quoted value of 600 letters gives 511 letters, so
  // the quotes come off before the cut; cutting first would leave the opening quote and 510
  // letters. "[T" without its bracket is junk and does not end [S], so the key after it still
  // belongs to S. In "[S] k=1" the whole line is the header, so there is no key.
  const ReadCase cases[] = {
      {"plain", "[S]\r\nk=1\r\n", "S", "k", "1"},
      {"names ignore case", "[main SETTINGS]\r\ndigit grouping=0\r\n", "Main Settings", "Digit Grouping", "0"},
      {"blanks around names and value", "  [ S ]  \n  k  =  v w  \t\n", "S", "k", "v w"},
      {"blanks around the asked names", "[S]\nk=1\n", " S ", " k ", "1"},
      {"LF line ends", "[A]\nx=1\n[S]\nk=2\n", "S", "k", "2"},
      {"CR line ends", "[A]\rx=1\r[S]\rk=2\r", "S", "k", "2"},
      {"mixed line ends", "[A]\r\nx=1\n[S]\rk=2", "S", "k", "2"},
      {"comment never matches", "[S]\n;k=1\nk=2\n", "S", "k", "2"},
      {"comment alone", "[S]\n; k=1\n", "S", "k", "dflt"},
      {"junk lines skipped", "[S]\ngarbage\n\x01\x02\xFF\n=7\n\nk=3\n", "S", "k", "3"},
      {"first duplicate key wins", "[S]\nk=1\nK=2\n", "S", "k", "1"},
      {"first duplicate section counts", "[S]\nk=1\n[s]\nj=5\n", "S", "j", "dflt"},
      {"key of another section", "[A]\nk=1\n[S]\nj=2\n", "S", "k", "dflt"},
      {"key before any section", "k=1\n[S]\n", "S", "k", "dflt"},
      {"missing section", "[A]\nk=1\n", "S", "k", "dflt"},
      {"missing key", "[S]\nj=1\n", "S", "k", "dflt"},
      {"empty value", "[S]\nk=\n", "S", "k", ""},
      {"blank value", "[S]\nk=   \r\n", "S", "k", ""},
      {"equals sign in value", "[S]\nk=a=b\n", "S", "k", "a=b"},
      {"double quotes dropped", "[S]\nTaxRate=\"8.25\"\n", "S", "TaxRate", "8.25"},
      {"single quotes dropped", "[S]\nk='a b'\n", "S", "k", "a b"},
      {"blanks inside quotes kept", "[S]\nk = \" a \" \n", "S", "k", " a "},
      {"one pair only", "[S]\nk=\"\"x\"\"\n", "S", "k", "\"x\""},
      {"quotes that do not match", "[S]\nk=\"8.25'\n", "S", "k", "\"8.25'"},
      {"quote inside", "[S]\nk=\"a\" b\n", "S", "k", "\"a\" b"},
      {"a lone quote", "[S]\nk=\"\n", "S", "k", "\""},
      {"empty quotes", "[S]\nk=''\n", "S", "k", ""},
      {"quoted value cut at 511", "[S]\nk=\"" + std::string(600, 'a') + "\"\n", "S", "k", std::string(511, 'a')},
      {"value cut at 511", "[S]\nk=" + std::string(600, 'a') + "\n", "S", "k", std::string(511, 'a')},
      {"header without bracket is junk", "[S]\n[T\nk=1\n", "S", "k", "1"},
      {"text after the bracket", "[S] ; note\nk=1\n", "S", "k", "1"},
      {"byte-order mark", "\xEF\xBB\xBF[S]\r\nk=1\r\n", "S", "k", "1"},
      {"only a byte-order mark", "\xEF\xBB\xBF", "S", "k", "dflt"},
      {"empty file", "", "S", "k", "dflt"},
      {"NUL line", "[S]\n\0\0\0\nk=1\n"s, "S", "k", "1"},
      {"NUL ends a value", "[S]\nk=ab\0cd\n"s, "S", "k", "ab"},
      {"no line ends", "[S] k=1", "S", "k", "dflt"},
  };
  // One object reads every case, so a value kept from the file before would show as a mismatch.
  IniFile ini(path_);
  for (const ReadCase& c : cases) {
    Put(c.file);
    EXPECT_EQ(ini.ReadValue(c.section, c.key, "dflt"), c.expected) << c.what;
  }
}

TEST_F(IniFileTest, QuotesRoundTheDefaultAreDropped) {
  IniFile ini(path_);
  // The default goes through the same quote rule as a stored value, even when there is no file to
  // read. One matching pair is dropped; a mismatched pair, as in the last check, stays.
  EXPECT_EQ(ini.ReadValue("S", "k", "\"8.25\""), "8.25");  // no file
  Put("[S]\nj=1\n");
  EXPECT_EQ(ini.ReadValue("S", "k", "'d'"), "d");
  EXPECT_EQ(ini.ReadValue("S", "k", "\"d'"), "\"d'");
}

TEST_F(IniFileTest, MissingFileOrFolderReadsDefault) {
  EXPECT_EQ(IniFile(path_).ReadValue("S", "k", "d"), "d");
  // A missing folder and a path that names a folder behave like a missing file: the caller gets
  // the default and no error.
  EXPECT_EQ(IniFile(dir_ + "/none/Quorix.ini").ReadValue("S", "k", ""), "");
  EXPECT_EQ(IniFile(dir_).ReadValue("S", "k", "d"), "d");  // a folder, not a file
}

// Both contents are whole files, so a change to any byte outside the written key fails the case.
struct WriteCase {
  const char* what;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

TEST_F(IniFileTest, WritesInPlaceAndKeepsEverythingElse) {
  // A new line takes the file's first line end, not its neighbour's: in the comment and junk case
  // the first line ends in CR LF, the rest in LF, and the added key gets CR LF. A file without
  // line ends gets CR LF. A new key goes right after the section's last key, ahead of blank lines
  // and comments. A value stops at its first line break, so "1\r\n[X]\r\nj=2" stores just "1" and
  // cannot add a section.
  const WriteCase cases[] = {
      {"replace in place, the key keeps its spelling", "; top\n[S]\nA=1\n\n; c\nB=2\n[T]\nA=9\n", "s", "a", "5",
       "; top\n[S]\nA=5\n\n; c\nB=2\n[T]\nA=9\n"},
      {"spelling of a spaced key kept", "[Main Settings]\r\nGroup 1 Color=255\r\n", "main settings",
       "group 1 color", "0", "[Main Settings]\r\nGroup 1 Color=0\r\n"},
      {"padded line keeps its blanks", "[S]\n  k  =  1  \n", "S", "K", "22", "[S]\n  k  =  22  \n"},
      {"quoted value replaced", "[S]\nk='1'\n", "S", "k", "2", "[S]\nk=2\n"},
      {"empty value filled", "[S]\nk=   \n", "S", "k", "5", "[S]\nk=5   \n"},
      {"first duplicate replaced", "[S]\nk=1\nk=2\n", "S", "k", "3", "[S]\nk=3\nk=2\n"},
      {"appended after the section's last key", "[S]\nA=1\n\n; note\n[T]\nB=2\n", "S", "C", "3",
       "[S]\nA=1\nC=3\n\n; note\n[T]\nB=2\n"},
      {"section without keys", "[S]\n; x\n", "S", "k", "1", "[S]\nk=1\n; x\n"},
      {"new section at the end", "[A]\r\nx=1\r\n", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
      {"new section in a CR file", "[A]\rx=1\r", "B", "y", "2", "[A]\rx=1\r[B]\ry=2\r"},
      {"last line without line end", "[A]\nx=1", "B", "y", "2", "[A]\nx=1\n[B]\ny=2\n"},
      {"same section, no final line end", "[S]\nA=1", "S", "B", "2", "[S]\nA=1\nB=2\n"},
      {"one line without a line end", "[S]", "S", "B", "2", "[S]\r\nB=2\r\n"},
      {"comment and junk kept byte for byte", ";k=0\r\n\x01\xFF junk\n[S]\n", "S", "k", "1",
       ";k=0\r\n\x01\xFF junk\n[S]\nk=1\r\n"},
      {"byte-order mark kept", "\xEF\xBB\xBFk=0\n[S]\n", "S", "k", "1", "\xEF\xBB\xBFk=0\n[S]\nk=1\n"},
      {"byte-order mark before a replaced line", "\xEF\xBB\xBF[S]\nk=0\n", "S", "k", "1",
       "\xEF\xBB\xBF[S]\nk=1\n"},
      {"value ends at a line break", "", "S", "k", "1\r\n[X]\r\nj=2", "[S]\r\nk=1\r\n"},
      {"empty value", "[S]\nk=1\n", "S", "k", "", "[S]\nk=\n"},
      {"NUL bytes elsewhere kept", "\0junk\n[S]\n"s, "S", "k", "1", "\0junk\n[S]\nk=1\n"s},
  };
  IniFile ini(path_);
  for (const WriteCase& c : cases) {
    Put(c.before);
    EXPECT_TRUE(ini.WriteValue(c.section, c.key, c.value)) << c.what;
    EXPECT_EQ(Get(), c.after) << c.what;
  }
  // Checked once after all the cases, since a temporary file left by any of them would still be
  // there.
  EXPECT_TRUE(Leftovers().empty());
}

TEST_F(IniFileTest, FirstWriteCreatesTheFile) {
  IniFile ini(path_);
  // The first write makes the file, the header and the key; the second must find that header and
  // add below it rather than start another section.
  EXPECT_TRUE(ini.WriteValue("Main Settings", "Group 1 Color", "16711680"));
  EXPECT_TRUE(ini.WriteValue("Main Settings", "Group 2 Color", "255"));
  EXPECT_EQ(Get(), "[Main Settings]\r\nGroup 1 Color=16711680\r\nGroup 2 Color=255\r\n");
  EXPECT_EQ(ini.ReadValue("main settings", "GROUP 2 COLOR", ""), "255");
}

// The UTF-16 bytes of a text, after the byte-order mark.
std::string Utf16(std::u16string_view text, bool bigEndian = false) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    // Each unit becomes two bytes in the order the mark announces: é is 0x00E9, so E9 00 in
    // little-endian and 00 E9 in big-endian. Units pass unchecked, so lone surrogates can be
    // written for the malformed cases.
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  }
  return out;
}

// Windows editors save UTF-16LE or UTF-8 with a byte-order mark. Names and values are
// Windows-1252 ("\xE9" is é, "\x80" the euro sign) and are read and written in the file's
// encoding; text in untouched lines stays, even where the code page has no letter for it.
TEST_F(IniFileTest, KeepsTheFilesEncoding) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;    // after TaxRate=9 and \xC9tat=\xE9\x80 in "Main Settings"
    std::string deleted;  // after deleting "Main Settings"
  };
  const Case cases[] = {
      {"UTF-16LE", Utf16(u"; 日本 😀\r\n[Main Settings]\r\nTaxRate=8.25\r\nName=é€\r\n"),
       Utf16(u"; 日本 😀\r\n[Main Settings]\r\nTaxRate=9\r\nName=é€\r\nÉtat=é€\r\n"), Utf16(u"; 日本 😀\r\n")},
      {"UTF-16BE", Utf16(u"[Main Settings]\nTaxRate=8.25\nName=é€\n", true),
       Utf16(u"[Main Settings]\nTaxRate=9\nName=é€\nÉtat=é€\n", true), Utf16(u"", true)},
      {"UTF-8", "\xEF\xBB\xBF; \xE6\x97\xA5\r\n[Main Settings]\r\nTaxRate=8.25\r\nName=\xC3\xA9\xE2\x82\xAC\r\n",
       "\xEF\xBB\xBF; \xE6\x97\xA5\r\n[Main Settings]\r\nTaxRate=9\r\nName=\xC3\xA9\xE2\x82\xAC\r\n"
       "\xC3\x89tat=\xC3\xA9\xE2\x82\xAC\r\n",
       "\xEF\xBB\xBF; \xE6\x97\xA5\r\n"},
      {"Windows-1252", "[Main Settings]\r\nTaxRate=8.25\r\nName=\xE9\x80\r\n",
       "[Main Settings]\r\nTaxRate=9\r\nName=\xE9\x80\r\n\xC9tat=\xE9\x80\r\n", ""},
  };
  IniFile ini(path_);
  for (const Case& c : cases) {
    Put(c.before);
    EXPECT_EQ(ini.ReadValue("Main Settings", "TaxRate", ""), "8.25") << c.what;
    EXPECT_EQ(ini.ReadValue("Main Settings", "Name", ""), "\xE9\x80") << c.what;
    EXPECT_TRUE(ini.WriteValue("Main Settings", "Name", "\xE9\x80")) << c.what;  // unchanged
    // The same bytes must remain although the value was given in Windows-1252 and the file may
    // hold it as UTF-16 or UTF-8, so old and new have to be compared in one encoding.
    EXPECT_EQ(Get(), c.before) << c.what;
    EXPECT_TRUE(ini.WriteValue("Main Settings", "TaxRate", "9")) << c.what;
    EXPECT_TRUE(ini.WriteValue("Main Settings", "\xC9tat", "\xE9\x80")) << c.what;
    EXPECT_EQ(Get(), c.after) << c.what;
    // Only the ASCII letters change case here; the accented first letter is the same byte in both
    // spellings.
    EXPECT_EQ(ini.ReadValue("main settings", "\xC9TAT", ""), "\xE9\x80") << c.what;
    // A comment ahead of the header survives, and so does the byte-order mark: the big-endian file
    // shrinks to its mark alone, and the Windows-1252 file, which has neither, becomes empty.
    EXPECT_TRUE(ini.DeleteSection("Main Settings")) << c.what;
    EXPECT_EQ(Get(), c.deleted) << c.what;
  }
}

TEST_F(IniFileTest, ReadsTextTheCodePageLacksAsQuestionMarks) {
  const std::pair<std::string, const char*> cases[] = {
      {Utf16(u"[S]\r\nk=日本\r\n"), "??"},
      {Utf16(u"[S]\r\nk=a😀b\r\n"), "a?b"},  // a surrogate pair is one character
      {Utf16(u"[S]\r\nk=a\xD800" u"b\r\n"), "a?b"},  // a lone surrogate
      {"\xEF\xBB\xBF[S]\nk=a\xFF\xC3" "b\n", "a??b"},  // not UTF-8
      {"\xEF\xBB\xBF[S]\nk=\xE2\x82\n", "??"},  // cut short
      {"\xEF\xBB\xBF[S]\nk=\xC0\xAF\n", "??"},  // overlong
  };
  for (const auto& [file, expected] : cases) {
    Put(file);
    // PrintToString escapes the raw bytes, so a failing case can be recognised in the message.
    EXPECT_EQ(IniFile(path_).ReadValue("S", "k", ""), expected) << testing::PrintToString(file);
  }
}

// A UTF-16 file with a lone surrogate and an odd last byte comes back byte for byte, apart
// from the key that was written.
TEST_F(IniFileTest, MalformedUtf16OutsideTheKeyIsKept) {
  // The low surrogate comes before the high one, so they form no pair. The extra byte gives the
  // file an odd length, half a UTF-16 unit, and must still be last after the write.
  const std::string before = Utf16(u"; \xDC00\xD800x\r\n[S]\r\nk=1\r\n") + "\x41";
  Put(before);
  IniFile ini(path_);
  EXPECT_EQ(ini.ReadValue("S", "k", ""), "1");
  EXPECT_TRUE(ini.WriteValue("S", "k", "2"));
  EXPECT_EQ(Get(), Utf16(u"; \xDC00\xD800x\r\n[S]\r\nk=2\r\n") + "\x41");
}

TEST_F(IniFileTest, RefusesNamesThatCannotBeStored) {
  IniFile ini(path_);
  // Each of these would read back as something else: a key with "=" would end at that sign, ";"
  // starts a comment, "[" starts a header, "]" closes the section name early, and a line break
  // splits the line. A name of blanks is empty once trimmed.
  const std::pair<const char*, const char*> names[] = {
      {"", "k"}, {"S", ""}, {"  ", "k"}, {"S", "a=b"}, {"S", ";k"}, {"S", "[k"}, {"S]", "k"}, {"S\n", "k"},
      {"S", "k\nj"},
  };
  for (const auto& [section, key] : names) {
    EXPECT_FALSE(ini.WriteValue(section, key, "1")) << section << "/" << key;
  }
  // Refusal comes before anything is written, so not even an empty file appears.
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(IniFileTest, DeleteSectionRemovesHeaderAndKeysOfEveryCopy) {
  Put("; c\n[A]\nx=1\n; inside\n[B]\ny=2\n[a]\nz=3\n");
  IniFile ini(path_);
  EXPECT_TRUE(ini.DeleteSection("A"));
  // Both [A] and [a] go with their keys, but the comment that stood inside the section stays where
  // it was. Only headers and key lines are removed.
  EXPECT_EQ(Get(), "; c\n; inside\n[B]\ny=2\n");
  EXPECT_EQ(ini.ReadValue("A", "x", "gone"), "gone");
  EXPECT_EQ(ini.ReadValue("B", "y", ""), "2");

  // A section that isn't there counts as deleted, so the call succeeds and the file keeps its
  // bytes.
  EXPECT_TRUE(ini.DeleteSection("Missing"));
  EXPECT_EQ(Get(), "; c\n; inside\n[B]\ny=2\n");

  std::filesystem::remove(path_);
  EXPECT_TRUE(ini.DeleteSection("A"));
  EXPECT_FALSE(std::filesystem::exists(path_));  // nothing to delete creates nothing
}

TEST_F(IniFileTest, UnchangedContentIsNotRewritten) {
  Put("[S]\r\nk=1\r\n");
  const auto before = std::filesystem::last_write_time(path_);
  // A file replaced by a new one gets another inode, while a rewrite in place shows in the
  // modification time. Both are compared, so either kind of needless write is noticed.
  const auto inode = [&] {
    struct stat st {};
    ::stat(path_.c_str(), &st);
    return st.st_ino;
  };
  const auto inodeBefore = inode();
  EXPECT_TRUE(IniFile(path_).WriteValue("S", "k", "1"));
  EXPECT_EQ(inode(), inodeBefore);
  EXPECT_EQ(std::filesystem::last_write_time(path_), before);
}

// A write of the value a read already gives leaves the file as the user wrote it.
TEST_F(IniFileTest, WriteOfTheSameValueKeepsTheLine) {
  // Spacing, quotes, letter case and a missing final line end must all survive. A value counts as
  // the same if it equals what a read gives, 8.25, or the stored text with its quotes, "8.25".
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"[S]\r\n  k = 1  \r\n", "k", "1"},
      {"[S]\nTaxRate=\"8.25\"\n", "TaxRate", "8.25"},
      {"[S]\nTaxRate=\"8.25\"\n", "TaxRate", "\"8.25\""},  // the same text, quotes and all
      {"[S]\nk=''\n", "k", ""},
      {"[s]\nGROUP 1 COLOR=255", "Group 1 Color", "255"},
  };
  for (const auto& [file, key, value] : cases) {
    Put(file);
    EXPECT_TRUE(IniFile(path_).WriteValue("S", key, value));
    EXPECT_EQ(Get(), file);
  }
}

TEST_F(IniFileTest, WritesThroughALinkToItsTarget) {
  const std::string real = dir_ + "/real.ini";
  // The stream is a temporary that closes at the end of this statement, so the target is complete
  // before the link to it is made.
  std::ofstream(real, std::ios::binary) << "[S]\nk=0\n";
  std::filesystem::create_symlink(real, path_);
  EXPECT_TRUE(IniFile(path_).WriteValue("S", "k", "1"));
  // Putting a new file in place at the link's own path would turn the link into an ordinary file
  // and leave the target with its old value. So the link must still be one, and the value is read
  // back through the target's path.
  EXPECT_TRUE(std::filesystem::is_symlink(path_));
  EXPECT_EQ(IniFile(real).ReadValue("S", "k", ""), "1");
}

TEST_F(IniFileTest, FailedWriteLeavesTheOldFile) {
  // A missing folder, and a settings path that is a folder.
  EXPECT_FALSE(IniFile(dir_ + "/none/Quorix.ini").WriteValue("S", "k", "1"));
  std::filesystem::create_directory(dir_ + "/folder.ini");
  EXPECT_FALSE(IniFile(dir_ + "/folder.ini").WriteValue("S", "k", "1"));
  // Removed so that the leftover check at the end finds only what the writes left behind.
  std::filesystem::remove(dir_ + "/folder.ini");

  // A full disk, made by a file size limit in a child process (root ignores permissions).
  const std::string old = "[S]\r\nk=0\r\n; " + std::string(4000, 'x') + "\r\n";
  Put(old);
  // The limit cannot be raised again by an ordinary process, so it is set in a child and the test
  // process keeps its own.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Going over the limit raises SIGXFSZ, which ends a process by default; with the signal
    // ignored the write call fails instead, as on a full disk. The child leaves through _exit so
    // that it neither goes on with the test nor runs exit handlers, and its code is 0 when the
    // write failed as wanted.
    const rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(IniFile(path_).WriteValue("S", "k", "1") ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
  EXPECT_EQ(Get(), old);
  EXPECT_TRUE(Leftovers().empty()) << "temporary file left behind";
}

TEST_F(IniFileTest, HostileFilesLoadQuicklyAndStayWritable) {
  std::string binary;
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same bytes in every
  // run, so a failure can be repeated.
  unsigned seed = 12345;
  for (int i = 0; i < 1 << 20; ++i) {
    seed = seed * 1103515245u + 12345u;
    binary += static_cast<char>(seed >> 16);
  }
  const std::string tenMegabytes(10u << 20, 'x');
  // Each entry strains something different: no recognisable structure, NUL bytes throughout, a
  // line or value of 10,485,760 letters, a header that runs on without a line end, and a file with
  // no content after its mark.
  const std::pair<const char*, std::string> files[] = {
      {"binary", binary},
      {"NUL bytes", std::string(1 << 20, '\0')},
      {"10 MB line", "[S]\n" + tenMegabytes + "\nk=1\n"},
      {"10 MB value", "[S]\nk=" + tenMegabytes + "\n"},
      {"10 MB without line end", "[S]" + tenMegabytes},
      {"only a byte-order mark", "\xEF\xBB\xBF"},
  };
  IniFile ini(path_);
  for (const auto& [what, bytes] : files) {
    Put(bytes);
    const std::string value = ini.ReadValue("S", "k", "d");
    // The 511-byte limit holds even for the 10 MB value. The write and read after it show that a
    // key can still be added and found, whether or not the file already had the section.
    EXPECT_LE(value.size(), 511u) << what;
    EXPECT_TRUE(ini.WriteValue("S", "new", "2")) << what;
    EXPECT_EQ(ini.ReadValue("S", "new", ""), "2") << what;
  }
}

// Two processes write 1,000 distinct keys each into one file at the same time.
TEST_F(IniFileTest, TwoWritersLoseNoKeys) {
  constexpr int kKeys = 1000;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t children[2];
  for (int p = 0; p < 2; ++p) {
    children[p] = ::fork();
    ASSERT_GE(children[p], 0);
    // Each child closes its own copy of the write end first. While any copy is open the read below
    // waits, so a child that kept one would wait for itself forever. No byte is ever sent: the
    // read returns 0 once the parent closes the last copy.
    if (children[p] == 0) {
      char go;
      ::close(ready[1]);
      if (::read(ready[0], &go, 1) != 0) ::_exit(2);  // start together when the pipe closes
      IniFile ini(path_);
      bool ok = true;
      for (int k = 0; k < kKeys; ++k) {
        // The write stands to the left of && so that it runs even after an earlier failure. Values
        // differ between the processes: key 3 holds 21 for process 0 and 22 for process 1.
        ok = ini.WriteValue("Main Settings", "P" + std::to_string(p) + " Key " + std::to_string(k),
                            std::to_string(k * 7 + p)) &&
             ok;
      }
      ::_exit(ok ? 0 : 1);
    }
  }
  ::close(ready[0]);
  ::close(ready[1]);
  // Both children must have ended, and ended normally, before the file is read; otherwise keys
  // could be missing only because a writer was still at work.
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }

  IniFile ini(path_);
  for (int p = 0; p < 2; ++p) {
    for (int k = 0; k < kKeys; ++k) {
      ASSERT_EQ(ini.ReadValue("Main Settings", "P" + std::to_string(p) + " Key " + std::to_string(k), "-"),
                std::to_string(k * 7 + p));
    }
  }
  // Well-formed: one header and 2,000 distinct key lines, each ended by CR LF.
  std::istringstream lines(Get());
  // getline splits at LF and leaves the CR, so every line read from here on should end in "\r".
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "[Main Settings]\r");
  std::set<std::string> keys;
  int count = 0;
  while (std::getline(lines, line)) {
    ++count;
    // Must stop the test on an empty line, since back() on an empty string is undefined.
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r');
    keys.insert(line.substr(0, line.find('=')));
  }
  // The two numbers catch different faults: a second header or a repeated key raises the line
  // count above 2,000, while a key lost to the other process's write lowers the number of distinct
  // names.
  EXPECT_EQ(count, 2 * kKeys);
  EXPECT_EQ(keys.size(), 2u * kKeys);
  EXPECT_TRUE(Leftovers().empty());
}

}  // namespace
}  // namespace quorix
