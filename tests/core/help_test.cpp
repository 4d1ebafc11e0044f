#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/help/help_topics.h"
#include "core/version.h"

namespace quorix {
namespace {

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

TEST(HelpTopics, TreeInDisplayOrderWithParents) {
  const std::vector<std::tuple<int, std::string, int>> expected{
      {100, "Quorix Overview", 0},
      {200, "Menu Items", 0},
      {210, "File", 200},
      {220, "Edit", 200},
      {230, "View", 200},
      {240, "Help", 200},
      {300, "Buttons", 0},
      {310, "Numeric Buttons", 300},
      {320, "Operator Buttons", 300},
      {330, "Clear Buttons", 300},
      {340, "Memory Buttons", 300},
      {350, "Function Buttons", 300},
      {360, "Special Function Buttons", 300},
      {370, "Conversion Button", 300},
      {400, "Number System Option Buttons", 0},
      {500, "Keyboard Equivalents", 0},
      {900, "End User License Agreement", 0},
  };
  std::vector<std::tuple<int, std::string, int>> tree;
  for (const HelpTopic& t : HelpTopics()) tree.emplace_back(t.number, std::string(t.title), t.parent);
  EXPECT_EQ(tree, expected);
}

TEST(HelpTopics, EveryTopicHasTextInItsForm) {
  for (const HelpTopic& t : HelpTopics()) {
    SCOPED_TRACE(t.number);
    const std::string_view text = HelpTopicText(t.number);
    EXPECT_FALSE(text.empty());
    EXPECT_FALSE(text.ends_with("\r\n"));  // no line break after the last line
    // Line breaks are CR LF pairs only.
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\n') {
        EXPECT_TRUE(i > 0 && text[i - 1] == '\r');
      } else if (text[i] == '\r') {
        EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n');
      }
    }
  }
  for (int unknown : {0, -1, 101, 250, 999, 100000}) EXPECT_TRUE(HelpTopicText(unknown).empty()) << unknown;
}

TEST(HelpTopics, TextsExactly) {
  EXPECT_EQ(HelpTopicText(100),
            Join({"Quorix has a simple, easy-to-use interface with features so useful, you'll wonder how you got "
                  "along without it!",
                  "",
                  "Some of Quorix's Features include...",
                  " * Completely portable - No installation needed",
                  " * Small (under 500KB) and can run from a hard",
                  "    drive, USB Flash drives, etc.",
                  " * Compatable with Win98 SE, XP, & Vista",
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
  EXPECT_EQ(HelpTopicText(320),
            Join({"These are buttons +, -, \xD7, \xF7, and =. You may click on these buttons or use your "
                  "keyboard/keypad buttons.",
                  "",
                  "1. Enter a number In your calculation.",
                  "",
                  "2. Use + To Add, - to subtract, \xD7 to multiply, \xF7 to divide.",
                  "",
                  "3. Enter the Next number In your calculation.  ",
                  "",
                  "4. When finished entering numbers and operators, hit = or Enter for result."}));
  EXPECT_EQ(HelpTopicText(500),
            Join({"Button\tKeyboard", "---------\t-------------", "0-9\t0-9", "A-F\tA-F", ".\t.", "+/-\tF9", "",
                  "Back\tBackspace", "CE\tDelete", "Clear\tEsc", "CT\tShift + Esc", "", "+\t+", "-\t-", "\xD7\t*",
                  "\xF7\t/", "=\t= or Enter", "%\t%", "", "1/x\tr", "+Tax\tt", "Chg\tg", "Feed\t<UP ARROW>",
                  "Help\tF1", "", "Copy\tCtrl-C", "Paste\tCtrl-V", "", "MC\tCtrl-L", "MR\tCtrl-R",
                  "MS\tCtrl-M", "M+\tCtrl-Shift-P", "2nd\tCtrl-N", "", "Dec\tF6", "Hex\tF5", "Bin\tF8", "Oct\tF7",
                  "", "Cnv\tAlt-1", "Area\tAlt-2", "Vol\tAlt-3", "Loan\tAlt-4", "",
                  "Tab and Shift-Tab move a mark over the number systems and the keys; Space or Enter presses "
                  "the marked key, and Esc puts the mark away.  Where the comma is the decimal point, the "
                  "comma key types the point."}));
  EXPECT_EQ(HelpTopicText(200), "Expand and click on an item for instructions.");
  EXPECT_EQ(HelpTopicText(300), HelpTopicText(200));
}

TEST(HelpTopics, SpacesAndQuotesInsideTexts) {
  // Trailing spaces, doubled spaces and quoted words stand as written.
  const std::string_view file = HelpTopicText(210);
  EXPECT_NE(file.find("In future versions this will include color options, etc. \r\n"), std::string_view::npos);
  EXPECT_NE(HelpTopicText(370).find("with two clicks.  \r\n"), std::string_view::npos);
  EXPECT_NE(HelpTopicText(230).find("varies or \"floats\" based"), std::string_view::npos);
  EXPECT_NE(HelpTopicText(360).find("'Number of Payments Made'"), std::string_view::npos);
  EXPECT_TRUE(HelpTopicText(350).ends_with("of the current calculation window contents."));
}

TEST(HelpTopics, LicenceIsTheProjectsMitLicence) {
  const std::string_view licence = HelpTopicText(900);
  EXPECT_NE(licence.find("MIT License"), std::string_view::npos);
  EXPECT_NE(licence.find("Copyright (c) The Quorix developers"), std::string_view::npos);
  EXPECT_NE(licence.find("THE SOFTWARE IS PROVIDED \"AS IS\""), std::string_view::npos);
}

TEST(HelpTopics, StartItem) {
  const std::pair<int, int> cases[] = {{0, 100}, {500, 500}, {900, 900}, {100, 0}, {320, 0}, {-1, 0}, {1, 0}};
  for (const auto& [start, item] : cases) EXPECT_EQ(HelpStartItem(start), item) << start;
}

TEST(HelpTopics, VersionLines) {
  // The project version, in four dotted numbers.
  const std::string numbers = std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
                              std::to_string(kVersionRevision) + "." + std::to_string(kVersionBuild);
  EXPECT_EQ(kVersionText, numbers);
  EXPECT_EQ(HelpVersionLine(), "Version " + numbers + " ");
  EXPECT_EQ(AboutVersionLine(), "Version " + numbers);
}

}  // namespace
}  // namespace quorix
