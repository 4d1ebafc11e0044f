/*
 * Checks how the main settings are located, loaded, corrected and written back, using real files
 * in a temporary folder. Most tests put a file in place, run LoadMainSettings on an IniFile for
 * it, then compare both the returned values and the exact bytes left on the disk. Loading is
 * therefore treated as a write too: missing keys are added and bad values replaced, while lines
 * that already stand must survive untouched. The remaining tests cover the search order, the
 * working directory and the text form of numbers.
 */
#include "core/settings/settings.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "temp_folder.h"

namespace quorix {
namespace {

namespace fs = std::filesystem;

class SettingsTest : public test::TempFolderTest {
 protected:
  // dir_ is taken from Dir() only after the base class's set-up has run.
  void SetUp() override {
    TempFolderTest::SetUp();
    dir_ = Dir();
  }

  // The path is simply appended to dir_, so relative must begin with a slash. Missing parent
  // folders are made first.
  void Put(const std::string& relative, const std::string& bytes) const {
    fs::create_directories(fs::path(dir_ + relative).parent_path());
    test::PutFile(dir_ + relative, bytes);
  }
  std::string Get(const std::string& relative) const { return test::GetFile(dir_ + relative); }

  std::string dir_;
};

// Compared byte for byte, so the order of the keys, the CRLF line ends and the final line end all
// count. A changed default has to be changed here too.
constexpr const char* kFirstStartFile =
    "[Main Settings]\r\n"
    "Group 1 Color=16711680\r\n"
    "Group 2 Color=255\r\n"
    "Group 3 Color=16711935\r\n"
    "Digit Grouping=1\r\n"
    "Decimal Setting1=10\r\n"
    "Decimal Setting2=10\r\n"
    "Auto Decimal=0\r\n"
    "TaxRate=0\r\n";

TEST_F(SettingsTest, LocateSearchesTheFourPlacesInOrder) {
  struct Case {
    std::vector<std::string> present;  // created below the working directory
    std::string expected;
  };
  // Most rows pair the expected winner with a file in a later place, so a wrong order shows up as
  // the wrong path. With nothing present, the first place is the answer.
  const Case cases[] = {
      {{}, "/Quorix.ini"},
      {{"/PortableApps/Quorix/Quorix.ini"}, "/PortableApps/Quorix/Quorix.ini"},
      {{"/Program Files/Quorix/Quorix.ini", "/PortableApps/Quorix/Quorix.ini"}, "/Program Files/Quorix/Quorix.ini"},
      {{"/Quorix/Quorix.ini", "/PortableApps/Quorix/Quorix.ini"}, "/Quorix/Quorix.ini"},
      {{"/Quorix.ini", "/Quorix/Quorix.ini", "/PortableApps/Quorix/Quorix.ini"}, "/Quorix.ini"},
      {{"/Quorix/Quorix.ini/"}, "/Quorix/Quorix.ini"},  // a folder of that name counts too
      {{"/Quorix/other.ini"}, "/Quorix.ini"},
  };
  for (const Case& c : cases) {
    for (const std::string& p : c.present) {
      // A trailing slash in the table asks for a folder instead of an empty file.
      if (p.back() == '/') fs::create_directories(dir_ + p);
      else Put(p, "");
    }
    EXPECT_EQ(LocateSettings(dir_), dir_ + c.expected) << testing::PrintToString(c.present);
    // Empties the folder but keeps it, so that files of one case cannot win in the next.
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
  }
  // The working directory is taken as it is: no separator added or removed.
  EXPECT_EQ(LocateSettings(dir_ + "/"), dir_ + "//Quorix.ini");
}

TEST_F(SettingsTest, CurrentWorkingDirectoryIsTheProcesss) {
  // The working directory belongs to the whole process, so it is put back for the tests that
  // follow.
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  // Compared with current_path() and not dir_, because the system may report the folder by another
  // path when links are involved.
  EXPECT_EQ(CurrentWorkingDirectory(), fs::current_path().string());
  fs::current_path(before);
}

TEST_F(SettingsTest, FirstStartCreatesAllEightKeysInOrder) {
  IniFile ini(LocateSettings(dir_));
  const MainSettings s = LoadMainSettings(ini);
  EXPECT_EQ(Get("/Quorix.ini"), kFirstStartFile);
  // The values returned on a first start must agree with a default-constructed MainSettings, so
  // the file text and the struct's defaults cannot drift apart.
  const MainSettings defaults;
  EXPECT_EQ(s.groupColor, defaults.groupColor);
  EXPECT_EQ(s.groupColor[0], 16711680u);
  EXPECT_EQ(s.digitGrouping, 1);
  EXPECT_EQ(s.decimalSetting1, 10);
  EXPECT_EQ(s.decimalSetting2, 10);
  EXPECT_EQ(s.autoDecimal, 0);
  EXPECT_EQ(s.taxRate, 0.0f);

  // A second start finds everything in place and changes nothing.
  LoadMainSettings(ini);
  EXPECT_EQ(Get("/Quorix.ini"), kFirstStartFile);
}

// A first start writes the file once: every write is a whole new file put in place (with
// its flush to the disk), so one write for all eight keys, not one for each.
TEST_F(SettingsTest, FirstStartWritesTheFileOnce) {
  // Non-blocking, so the read loop below ends when the queue is empty instead of waiting for ever.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // The watch must be in place before the load. IN_MOVED_TO sees a finished file renamed into
  // place, IN_CREATE one made directly under its final name.
  ASSERT_GE(inotify_add_watch(watch, dir_.c_str(), IN_MOVED_TO | IN_CREATE), 0);
  IniFile ini(LocateSettings(dir_));
  LoadMainSettings(ini);
  EXPECT_EQ(Get("/Quorix.ini"), kFirstStartFile);
  int replaced = 0;
  // The buffer is read through inotify_event pointers, so it needs that type's alignment.
  alignas(inotify_event) char events[16384];
  for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;) {
    for (char* at = events; at < events + got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      // Events for temporaries carry other names and are not counted. The name is padded with null
      // bytes, which the conversion to std::string drops.
      if ((event->mask & (IN_MOVED_TO | IN_CREATE)) && event->len > 0 && std::string(event->name) == "Quorix.ini") ++replaced;
      // Events vary in length: a fixed header, then len bytes of name with its padding.
      at += sizeof(inotify_event) + event->len;
    }
  }
  ::close(watch);
  EXPECT_EQ(replaced, 1);
}

// One table serves every field because long double holds each float and each 32-bit colour
// exactly, so the results can be compared for equality.
TEST_F(SettingsTest, EachValueIsCorrectedAndWrittenBack) {
  using Field = std::function<long double(const MainSettings&)>;
  const Field colour1 = [](const MainSettings& s) { return s.groupColor[0]; };
  const Field colour2 = [](const MainSettings& s) { return s.groupColor[1]; };
  const Field grouping = [](const MainSettings& s) { return s.digitGrouping; };
  const Field setting1 = [](const MainSettings& s) { return s.decimalSetting1; };
  const Field setting2 = [](const MainSettings& s) { return s.decimalSetting2; };
  const Field autoDecimal = [](const MainSettings& s) { return s.autoDecimal; };
  const Field tax = [](const MainSettings& s) { return s.taxRate; };
  struct Case {
    const char* key;
    const char* stored;
    const Field& field;
    long double loaded;
    const char* rewritten;
  };
  // Whole-number settings are rounded, cut to their low 8 bits and only then checked against their
  // limit: 267 becomes 267 - 256 = 11, which Decimal Setting1 accepts, while 200 is over the limit
  // and gives the default 10. Decimal Setting2 has a lower limit, so 11 becomes 10 there. Colours
  // wrap at 32 bits instead, so 4294967297 becomes 1. The tax rate is a float, hence 8.1f as the
  // expected value; 8.25 is exact in binary and may be written as 8.25L.
  const Case cases[] = {
      {"Digit Grouping", "7", grouping, 1, "1"},
      {"Digit Grouping", "0", grouping, 0, "0"},
      {"Digit Grouping", "", grouping, 0, "0"},  // empty turns grouping off
      {"Digit Grouping", "257", grouping, 1, "1"},
      {"Digit Grouping", "-1", grouping, 1, "1"},  // 255, above 1
      {"Auto Decimal", "7", autoDecimal, 0, "0"},
      {"Auto Decimal", "1", autoDecimal, 1, "1"},
      {"Auto Decimal", "0.5", autoDecimal, 0, "0"},  // halves go to the even neighbour
      {"Auto Decimal", "1.5", autoDecimal, 0, "0"},  // 2, above 1
      {"Auto Decimal", "1.49", autoDecimal, 1, "1"},
      {"Decimal Setting1", "12", setting1, 12, "12"},
      {"Decimal Setting1", "200", setting1, 10, "10"},
      {"Decimal Setting1", "267", setting1, 11, "11"},  // low 8 bits
      {"Decimal Setting1", "-1", setting1, 10, "10"},
      {"Decimal Setting1", "2.5", setting1, 2, "2"},
      {"Decimal Setting1", "1e30", setting1, 0, "0"},  // a multiple of 256
      {"Decimal Setting2", "7", setting2, 7, "7"},
      {"Decimal Setting2", "11", setting2, 10, "10"},
      {"Decimal Setting2", "junk", setting2, 0, "0"},
      {"TaxRate", "abc", tax, 0, "0"},
      {"TaxRate", " 8.25", tax, 8.25L, "8.25"},
      {"TaxRate", "8.1", tax, 8.1f, "8.1"},
      {"TaxRate", "-2.5", tax, -2.5L, "-2.5"},
      {"TaxRate", "1e40", tax, 0, "0"},  // not a finite float
      {"TaxRate", "-1e39", tax, 0, "0"},
      {"TaxRate", "-9e99", tax, 0, "0"},
      {"TaxRate", "1e5000", tax, 0, "0"},
      {"TaxRate", "3.40282357e38", tax, 0, "0"},  // rounds to infinity
      {"TaxRate", "3.4028235e38", tax, std::numeric_limits<float>::max(), "3.402823E+38"},
      {"TaxRate", "-3.4028235e38", tax, -std::numeric_limits<float>::max(), "-3.402823E+38"},
      {"Group 2 Color", "65280", colour2, 65280, "65280"},
      {"Group 1 Color", "2.5", colour1, 2, "2"},
      {"Group 1 Color", "3.5", colour1, 4, "4"},
      {"Group 1 Color", "-1", colour1, 4294967295.0L, "4294967295"},
      {"Group 1 Color", "4294967297", colour1, 1, "1"},
      {"Group 1 Color", "", colour1, 0, "0"},  // empty is black
  };
  const std::string path = dir_ + "/Quorix.ini";
  for (const Case& c : cases) {
    // Only the key under test is in the file, so the load also has to add the other seven after
    // it.
    Put("/Quorix.ini", std::string("[Main Settings]\r\n") + c.key + "=" + c.stored + "\r\n");
    IniFile ini(path);
    const MainSettings s = LoadMainSettings(ini);
    EXPECT_EQ(c.field(s), c.loaded) << c.key << "=" << c.stored;
    // The fallback "missing" tells a lost key from one with a wrong value.
    EXPECT_EQ(ini.ReadValue(kMainSection, c.key, "missing"), c.rewritten) << c.key << "=" << c.stored;
    // The rewritten key stays first; the others follow in the order of the file. A value that
    // already reads as its corrected form is left as it was written (" 8.25").
    const std::string stored = c.stored;
    // For an empty value find_first_not_of gives npos, which substr would reject by throwing; min
    // turns it into the length and so an empty string. " 8.25" loses its space, equals "8.25" and
    // counts as unchanged, so the line is expected with the space still in it.
    const bool unchanged = stored.substr(std::min(stored.find_first_not_of(' '), stored.size())) == c.rewritten;
    const std::string line = c.key + std::string("=") + (unchanged ? c.stored : c.rewritten);
    // Position 0 means that the section header opens the file and this key comes directly after
    // it.
    EXPECT_EQ(Get("/Quorix.ini").find("[Main Settings]\r\n" + line + "\r\n"), 0u) << line;
  }
}

TEST_F(SettingsTest, LoadKeepsOtherSectionsAndAddsMissingKeysInOrder) {
  // Section and key names are in lower case on purpose: they must be matched without regard to
  // case and keep their spelling.
  Put("/Quorix.ini",
      "; my settings\r\n[Loan Settings]\r\nAmount=100000\r\n[main settings]\r\nTaxRate=8.25\r\n"
      "digit grouping=0\r\n\r\n[Area Settings]\r\nR1=7\r\n");
  IniFile ini(dir_ + "/Quorix.ini");
  const MainSettings s = LoadMainSettings(ini);
  EXPECT_EQ(s.digitGrouping, 0);
  EXPECT_EQ(s.taxRate, 8.25f);
  // The six missing keys go after the section's last key and before the blank line, so the next
  // section stays separated.
  EXPECT_EQ(Get("/Quorix.ini"),
            "; my settings\r\n[Loan Settings]\r\nAmount=100000\r\n[main settings]\r\nTaxRate=8.25\r\n"
            "digit grouping=0\r\nGroup 1 Color=16711680\r\nGroup 2 Color=255\r\nGroup 3 Color=16711935\r\n"
            "Decimal Setting1=10\r\nDecimal Setting2=10\r\nAuto Decimal=0\r\n\r\n[Area Settings]\r\nR1=7\r\n");
}

// A file written by hand: quoted values, padded lines, LF line ends. What loads as it stands is
// left as it stands; only corrected values and missing keys are written, with LF.
TEST_F(SettingsTest, LoadKeepsTheUsersLines) {
  // Quotes and padding are not part of a value, so '0' loads as 0. Only 7 is out of range; its
  // line becomes "auto decimal = 0" with the spaces around the equals sign kept.
  Put("/Quorix.ini",
      "[Main Settings]\nTaxRate=\"8.25\"\n  Digit Grouping = '0'  \nauto decimal = 7\n"
      "Group 1 Color=\"255\"\n");
  IniFile ini(dir_ + "/Quorix.ini");
  const MainSettings s = LoadMainSettings(ini);
  EXPECT_EQ(s.taxRate, 8.25f);
  EXPECT_EQ(s.digitGrouping, 0);
  EXPECT_EQ(s.autoDecimal, 0);
  EXPECT_EQ(s.groupColor[0], 255u);
  EXPECT_EQ(Get("/Quorix.ini"),
            "[Main Settings]\nTaxRate=\"8.25\"\n  Digit Grouping = '0'  \nauto decimal = 0\n"
            "Group 1 Color=\"255\"\nGroup 2 Color=255\nGroup 3 Color=16711935\nDecimal Setting1=10\n"
            "Decimal Setting2=10\n");
}

// A start that writes nothing (every value stands) still removes what a writer killed in the
// middle of a write left beside the file; another running writer's temporary stays.
TEST_F(SettingsTest, LoadRemovesTheTemporariesOfKilledWriters) {
  IniFile ini(dir_ + "/Quorix.ini");
  // This first load creates the complete file, so the second one has nothing to write and the
  // clean-up is tested by itself.
  LoadMainSettings(ini);
  const std::string before = Get("/Quorix.ini");
  // The first number in the name is the writer's process id. This one is the running test, so the
  // file must stay; 2147483646 is above any id Linux gives out, so its writer counts as gone.
  const std::string mine = ".quorix-ini-" + std::to_string(::getpid()) + "-1-2";
  Put("/.quorix-ini-2147483646-3-4", "left by a writer that was killed");
  Put("/" + mine, "a write going on");
  LoadMainSettings(ini);
  EXPECT_EQ(Get("/Quorix.ini"), before);
  EXPECT_FALSE(fs::exists(dir_ + "/.quorix-ini-2147483646-3-4"));
  EXPECT_TRUE(fs::exists(dir_ + "/" + mine));
}

TEST_F(SettingsTest, UnwritableFileStillLoadsTheValues) {
  // The parent folder does not exist, so nothing can be saved. The defaults must still come back,
  // and the folder must not be created on the way.
  IniFile missingFolder(dir_ + "/none/Quorix.ini");
  const MainSettings s = LoadMainSettings(missingFolder);
  EXPECT_EQ(s.decimalSetting1, 10);
  EXPECT_EQ(s.groupColor[2], 16711935u);
  EXPECT_FALSE(fs::exists(dir_ + "/none"));
}

TEST(SettingNumberText, PlainNumberText) {
  struct Case {
    long double value;
    bool colour;
    const char* expected;
  };
  // Plain numbers show at most seven significant digits and no zero before the point: 1/3 gives
  // .3333333, and 8.1f, really about 8.1000004, gives 8.1. A colour keeps all its digits, as the
  // ten of 4294967295 show.
  const Case cases[] = {
      {16711680, true, "16711680"}, {4294967295.0L, true, "4294967295"}, {1, false, "1"},
      {10, false, "10"},            {8.25f, false, "8.25"},              {8.1f, false, "8.1"},
      {1.0L / 3, false, ".3333333"}, {-2, false, "-2"},                   {0, false, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SettingNumberText(c.value, c.colour ? SettingKind::Colour : SettingKind::Number), c.expected);
  }
}

}  // namespace
}  // namespace quorix
