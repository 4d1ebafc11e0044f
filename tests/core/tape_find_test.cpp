// Edit > Find: which lines a typed number finds, and stepping through them round the tape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_script.h"
#include "core/tape/tape_find.h"

namespace quorix {
namespace {

TEST(TapeFind, FindsTheNumberAsShownOrTyped) {
  struct Row {
    const char* line;
    const char* typed;
    bool found;
  };
  const Row rows[] = {
      // Grouping is left out on both sides; a part of the number is enough.
      {"1,250.00 +", "1250", true},
      {"1,250.00 +", "1,250", true},
      {"1,250.00 +", "1,25", true},
      {"11,250.00 =", "1250.0", true},
      {"1,250.00 +", "12.50", false},
      {"1,250.00  ", " 1250 ", true},
      {"1,250.00 +", "+", false},
      // The sign belongs to the number: -5 is a negative number, "5 -" subtracts 5.
      {"-5.00 =", "-5", true},
      {"5 -", "-5", false},
      {"5 -", "5", true},
      // Other number systems, digits of either case; the total's "(Hex)" is not part of it.
      {"(Hex) 134F =", "134f", true},
      {"FF  ", "ff", true},
      {"1010 +", "101", true},
      {"(Oct) 777 =", "77", true},
      {"(Hex) 134F =", "Hex", false},
      // Every mark of the operator column, percentages, change, Copy and a report's figures.
      {"10% +", "10%", true},
      {"50 %", "50", true},
      {"7.5 Tx", "7.5", true},
      {"5.00 MS", "5", true},
      {"-5 M+", "-5", true},
      {"25.00 CH", "25", true},
      {"20.00 - -5.00", "20", true},
      {"20.00 - -5.00", "-5", false},  // the last total beside the amount tendered is on its own line
      {"Copy (1,250.00)", "1250", true},
      {"Monthly Payments: $1,234.56", "$1,234.56", true},
      {"Annual Interest: 8.25%", "8.25%", true},
      {"Result = 144 sq ft", "144", true},
      {"(Length) Meters: 5", "5", true},
      // Lines without a number never match, whatever digits their text holds.
      {"--------------------------", "-", false},
      {"", "0", false},
      {"Div0 Error \xF7", "0", false},
      {"Overflow Error  ", "0", false},
      {"Mem 1 Clear", "1", false},
      {"(Hex)", "0", false},
      {"Copy (Div0 Error)", "0", false},
      {"Loan Analysis...", "0", false},
      // What is not a number finds nothing.
      {"1,250.00 +", "", false},
      {"1,250.00 +", "rent", false},
      {"1,250.00 +", ".", false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(TapeFindQuery(row.typed).Matches(row.line), row.found) << "\"" << row.typed << "\" in \"" << row.line
                                                                      << "\"";
  }
  // Where the desktop writes the decimal point as a comma, "7,25" is 7.25 (and "1,250" still
  // groups the thousands).
  const NumberConvention comma{true, "."};
  EXPECT_TRUE(TapeFindQuery("7,25", comma).Matches("7.25 +"));
  EXPECT_FALSE(TapeFindQuery("7,25", comma).Matches("725 +"));
  EXPECT_TRUE(TapeFindQuery("1,250", comma).Matches("1,250.00 +"));
}

// The calculator's own lines, grouped, in every number system: stepping both ways, round the
// ends, with the count and the place of the line found.
TEST(TapeFind, StepsRoundTheTapeWithCountAndPlace) {
  script::Rig rig({2, 1});
  rig.Run("1250 + 11250 + = Hex 1250 + = Bin 101 + = Dec 12.5 + 1250 MS");
  const std::vector<std::string> lines = rig.Lines();
  ASSERT_EQ(lines.at(0), "1,250.00  ");
  ASSERT_EQ(lines.at(1), "11,250.00 +");
  ASSERT_EQ(lines.at(3), "12,500.00 =");  // holds "1250" too
  ASSERT_EQ(lines.at(6), "1250  ");       // hexadecimal
  ASSERT_EQ(lines.at(8), "(Hex) 1250 =");
  ASSERT_EQ(lines.back(), "1,250.00 MS");
  const std::size_t last = lines.size() - 1;

  const TapeLines& tape = rig.tape.Lines();
  const TapeFindQuery query("1,250");
  struct Step {
    std::size_t start;
    FindDirection direction;
    std::size_t line, rank;
  };
  const Step steps[] = {
      {0, FindDirection::Next, 0, 1},
      {1, FindDirection::Next, 1, 2},
      {4, FindDirection::Next, 6, 4},
      {9, FindDirection::Next, last, 6},
      {last, FindDirection::Next, last, 6},
      {last + 1, FindDirection::Next, 0, 1},   // past the end: from the top
      {last, FindDirection::Previous, last, 6},
      {7, FindDirection::Previous, 6, 4},
      {0, FindDirection::Previous, 0, 1},
      {last + 1, FindDirection::Previous, last, 6},
  };
  for (const Step& s : steps) {
    const FindStep found = FindInTape(tape, query, s.start, s.direction);
    SCOPED_TRACE(::testing::Message() << "from " << s.start << (s.direction == FindDirection::Next ? " on" : " back"));
    EXPECT_EQ(found.count, 6u);
    EXPECT_EQ(found.line, s.line);
    EXPECT_EQ(found.rank, s.rank);
  }
  // Round the ends: after the last match Next comes to the first, before the first Previous
  // comes to the last.
  const TapeFindQuery oneOff("12.5");  // only the decimal entry "12.50"
  const std::size_t entry = last - 1;
  ASSERT_EQ(lines.at(entry), "12.50  ");
  for (const auto direction : {FindDirection::Next, FindDirection::Previous}) {
    for (const std::size_t start : {std::size_t{0}, entry, last}) {
      const FindStep found = FindInTape(tape, oneOff, start, direction);
      EXPECT_EQ(found.line, entry);
      EXPECT_EQ(found.count, 1u);
      EXPECT_EQ(found.rank, 1u);
    }
  }
  // No match, an empty query, an empty tape.
  for (const char* typed : {"999", "", "x"}) {
    const FindStep none = FindInTape(tape, TapeFindQuery(typed), 3, FindDirection::Next);
    EXPECT_FALSE(none.line) << typed;
    EXPECT_EQ(none.count, 0u) << typed;
  }
  EXPECT_FALSE(FindInTape(TapeLines(), query, 0, FindDirection::Previous).line);
}

}  // namespace
}  // namespace quorix
