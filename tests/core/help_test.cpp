/*
 * Holds the help window's content to fixed expectations: the tree of topics, the text behind each
 * number, the item a start value opens, and the version lines. Topics are tied together by number:
 * the list gives each topic's number, parent and title, and text and start item are looked up by
 * number as well. The helpers turn that data into plain strings, so one comparison covers order,
 * nesting and wording. A deliberate change of help wording may have to be repeated here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/help/help_topics.h"
#include "core/version.h"

namespace quorix {
namespace {

// Puts CR LF between the lines and none after the last, the form the topic texts must have. An
// empty string in the list gives a blank line: {"a", "", "b"} becomes "a\r\n\r\nb".
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

// The tree as the help window shows it: one title a line, two spaces deeper per level. A
// topic whose parent is not shown above it is marked "?".
std::string Outline() {
  std::map<int, std::string> indent;  // topic number -> the indent of its children
  std::string out;
  for (const HelpTopic& t : HelpTopics()) {
    std::string own;
    // Parent 0 means top level, with no indent. Indents are noted as the loop goes, so a parent is
    // found only if it came earlier in the list; a child listed before its parent gets "? " and
    // fails the comparison.
    if (t.parent != 0) {
      const auto parent = indent.find(t.parent);
      own = parent == indent.end() ? "? " : parent->second;
    }
    out += own + std::string(t.title) + "\n";
    // Children stand two spaces deeper than this topic. Under a "? " topic they inherit the mark,
    // so a misplaced branch shows as a whole.
    indent[t.number] = own + "  ";
  }
  return out;
}

// A number that no topic has gives "(none)", so a wrong start item shows up as a readable
// mismatch.
std::string_view TitleOf(int number) {
  for (const HelpTopic& t : HelpTopics()) {
    if (t.number == number) return t.title;
  }
  return "(none)";
}

TEST(HelpTopics, TreeAsTheWindowShowsIt) {
  // One string fixes titles, order and nesting together; adding, moving or renaming a topic means
  // changing it.
  EXPECT_EQ(Outline(),
            "Quorix Overview\n"
            "Menu Items\n"
            "  File\n"
            "  Edit\n"
            "  View\n"
            "  Help\n"
            "Buttons\n"
            "  Numeric Buttons\n"
            "  Operator Buttons\n"
            "  Clear Buttons\n"
            "  Memory Buttons\n"
            "  Function Buttons\n"
            "  Special Function Buttons\n"
            "  Conversion Button\n"
            "Number System Option Buttons\n"
            "Keyboard Equivalents\n"
            "End User License Agreement\n");
  // The second member of insert's result is false when the number is already in the set. Numbers
  // must be unique because texts, parents and start items are found by them.
  std::set<int> numbers;
  for (const HelpTopic& t : HelpTopics()) EXPECT_TRUE(numbers.insert(t.number).second) << "twice: " << t.number;
}

TEST(HelpTopics, StartValuesOpenTheirTopics) {
  // What the menu, the Help key and the about window ask for, and what the window selects.
  EXPECT_EQ(TitleOf(HelpStartItem(0)), "Quorix Overview");
  // Two steps are joined here: start value 500 gives item 500, whose title is then looked up in
  // the list.
  EXPECT_EQ(TitleOf(HelpStartItem(500)), "Keyboard Equivalents");
  EXPECT_EQ(TitleOf(HelpStartItem(900)), "End User License Agreement");
}

TEST(HelpTopics, EveryTopicHasTextInItsForm) {
  for (const HelpTopic& t : HelpTopics()) {
    // Names the topic in a failure message, since the byte checks below don't print it themselves.
    SCOPED_TRACE(t.number);
    const std::string_view text = HelpTopicText(t.number);
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(text.ends_with("\r\n"));  // no line break after the last line
    // Line breaks are CR LF pairs only.
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Both directions are needed: a lone LF fails here and a lone CR in the branch below. The
      // bounds tests come first so that neither end of the text is read past.
      if (text[i] == '\n') {
        EXPECT_TRUE(i > 0 && text[i - 1] == '\r');
      } else if (text[i] == '\r') {
        EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n');
      }
    }
  }
  // A number without a topic gives an empty text, not an error: zero, a negative one, and gaps
  // such as 101 right after topic 100.
  for (int unknown : {0, -1, 101, 250, 999, 100000}) EXPECT_TRUE(HelpTopicText(unknown).empty()) << unknown;
}

TEST(HelpTopics, TextsExactly) {
  // Compared byte for byte, so the leading spaces of the bullet lines and their continuation lines
  // count too.
  EXPECT_EQ(HelpTopicText(100),
            Join({"Quorix has a simple, easy-to-use interface with features so useful, you'll wonder how you got "
                  "along without it!",
                  "",
                  "Some of Quorix's Features include...",
                  " * Easy to install - a Debian package puts it in",
                  "    your desktop's application menu",
                  " * Small (under 500KB) and portable - run from a",
                  "    folder that holds its Quorix.ini, and the",
                  "    settings stay with it",
                  " * Runs on Linux desktops with Qt 6.4 or newer",
                  " * Decimal, Binary, Hexadecimal, and Octal number",
                  "    systems (with conversion)",
                  " * Printable & savable calculator tape",
                  " * Loan Calculator",
                  " * Area & Volume Calculator in metric or standard",
                  "    with ability to mix all units",
                  " * Over 60 unit conversions in categories",
                  "    Temperature, Length, Volume, Weight,",
                  "    Area, Speed, & Time",
                  " * Floating Point, Fixed & Auto Decimal",
                  " * Tax Button",
                  " * Change Button",
                  " * Memory Buttons",
                  " * Item Count",
                  " * And much more!"}));
  // The texts are single-byte Windows-1252: \xD7 is the multiplication sign and \xF7 the division
  // sign. The two spaces that end step 3 are part of the expected text.
  EXPECT_EQ(HelpTopicText(320),
            Join({"These are buttons +, -, \xD7, \xF7, and =. You may click on these buttons or use your "
                  "keyboard/keypad buttons.",
                  "",
                  "1. Enter a number in your calculation.",
                  "",
                  "2. Use + to add, - to subtract, \xD7 to multiply, \xF7 to divide.",
                  "",
                  "3. Enter the next number in your calculation.  ",
                  "",
                  "4. When finished entering numbers and operators, hit = or Enter for result."}));
  // Each string is one row, with a tab between button and key, and an empty string is a blank row
  // between groups. The closing paragraph is one row as well: its literals have no commas between
  // them, so they join without a line break.
  EXPECT_EQ(HelpTopicText(500),
            Join({"Button\tKeyboard", "---------\t-------------", "0-9\t0-9", "A-F\tA-F", ".\t.", "+/-\tF9", "",
                  "Back\tBackspace", "CE\tDelete", "Clear\tEsc", "CT\tShift + Esc", "", "+\t+", "-\t-", "\xD7\t*",
                  "\xF7\t/", "=\t= or Enter", "%\t%", "", "1/x\tr", "+Tax\tt", "Chg\tg", "Feed\t<UP ARROW>",
                  "Help\tF1", "", "Copy\tCtrl-C", "Paste\tCtrl-V", "", "MC\tCtrl-L", "MR\tCtrl-R",
                  "MS\tCtrl-M", "M+\tCtrl-Shift-P", "2nd\tCtrl-N", "", "Dec\tF6", "Hex\tF5", "Bin\tF8", "Oct\tF7",
                  "", "Cnv\tAlt-1", "Area\tAlt-2", "Vol\tAlt-3", "Loan\tAlt-4", "",
                  "Pick a tape line\tCtrl-Up, Ctrl-Down", "Pick the first, the last\tCtrl-Home, Ctrl-End",
                  "Correct Entry...\tF2", "Undo Correction\tCtrl-Z", "",
                  "Find...\tCtrl-F", "Find Next\tF3 or Enter in the find bar", "Find Previous\tShift-F3",
                  "Close the find bar\tEsc", "Copy Line\tCtrl-Shift-L", "Use Number\tCtrl-U",
                  "Note...\tCtrl-Shift-N", "",
                  "Tab and Shift-Tab move a mark over the number systems and the keys; Space or Enter presses "
                  "the marked key, and Esc puts the mark away.  Where the comma is the decimal point, the "
                  "comma key types the point."}));
  EXPECT_EQ(HelpTopicText(200), "Expand and click on an item for instructions.");
  // Both topics carry the same hint, so changing one text alone fails here.
  EXPECT_EQ(HelpTopicText(300), HelpTopicText(200));
}

TEST(HelpTopics, SpacesAndQuotesInsideTexts) {
  // Trailing spaces, doubled spaces and quoted words stand as written.
  const std::string_view file = HelpTopicText(210);
  // The needle includes the line break, which proves that the space stands at the end of the line
  // and was not trimmed.
  EXPECT_NE(file.find("In future versions this will include color options, etc. \r\n"), std::string_view::npos);
  EXPECT_NE(HelpTopicText(370).find("with two clicks.  \r\n"), std::string_view::npos);
  EXPECT_NE(HelpTopicText(230).find("varies or \"floats\" based"), std::string_view::npos);
  EXPECT_NE(HelpTopicText(360).find("'Number of Payments Made'"), std::string_view::npos);
  EXPECT_TRUE(HelpTopicText(350).ends_with("of the current calculation window contents."));
}

TEST(HelpTopics, WordsForALinuxDesktop) {
  // Nothing about Windows versions (the size claim is held by bench/program_size.sh); the old
  // misspellings are gone.
  for (const HelpTopic& t : HelpTopics()) {
    const std::string_view text = HelpTopicText(t.number);
    // The search is case-sensitive and finds parts of words, so "XP," matches only with its comma
    // and "Get cleared" only with its capital. New help text must avoid these exact sequences.
    for (std::string_view word : {"Win98", "Vista", "XP,", "No installation", "Compatable", "separater",
                                  "Thats ", "calculate.to", "ie. ", "clicking On", "blank Line", "Get cleared"}) {
      EXPECT_EQ(text.find(word), std::string_view::npos) << t.number << ": " << word;
    }
  }
  // The other half of the check: the wording that must be present, not just the absence of the
  // old.
  EXPECT_NE(HelpTopicText(100).find("Debian package"), std::string_view::npos);
  EXPECT_NE(HelpTopicText(230).find("thousands separator"), std::string_view::npos);
  EXPECT_NE(HelpTopicText(370).find("5. That's it!"), std::string_view::npos);
}

TEST(HelpTopics, LicenceIsTheProjectsMitLicence) {
  // Only three fragments are held; other wording of the licence can change without failing here.
  const std::string_view licence = HelpTopicText(900);
  EXPECT_NE(licence.find("MIT License"), std::string_view::npos);
  EXPECT_NE(licence.find("Copyright (c) The Quorix developers"), std::string_view::npos);
  EXPECT_NE(licence.find("THE SOFTWARE IS PROVIDED \"AS IS\""), std::string_view::npos);
}

TEST(HelpTopics, StartItem) {
  // A start value is not simply a topic number. 0 gives the overview, 100, while 500 and 900 give
  // themselves; the others tried give 0, even 100 and 320, which are topics with texts of their
  // own.
  const std::pair<int, int> cases[] = {{0, 100}, {500, 500}, {900, 900}, {100, 0}, {320, 0}, {-1, 0}, {1, 0}};
  for (const auto& [start, item] : cases) EXPECT_EQ(HelpStartItem(start), item) << start;
}

TEST(HelpTopics, VersionLines) {
  // The project version, in four dotted numbers.
  const std::string numbers = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                              std::to_string(kVersionRevision) + "." + std::to_string(kVersionBuild);
  // The version text is compared with the four numbers, so raising a number without the text, or
  // the reverse, fails.
  EXPECT_EQ(kVersionText, numbers);
  // The help line ends with a space and the about line does not; both are compared exactly.
  EXPECT_EQ(HelpVersionLine(), "Version " + numbers + " ");
  EXPECT_EQ(AboutVersionLine(), "Version " + numbers);
}

}  // namespace
}  // namespace quorix
