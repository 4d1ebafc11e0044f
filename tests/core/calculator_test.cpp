// Number entry, operators and totals, memory, and the percent, tax, change and reciprocal keys,
// driven as key scripts.
#include "calculator_script.h"

namespace quorix {
namespace {

using script::Case;
using script::kRule;
using script::Rig;
using script::RunCases;
using script::Start;

// Types key scripts into a calculator and compares the display, the tape lines and the status
// parts with the text expected. Most tests are tables given to RunCases, which builds a new Rig
// for each row, so nothing carries over from row to row. Tests that look at State(), the unsaved
// flag or the observer keep one Rig, and there each Run goes on from where the last one stopped.
// On the tape a number that starts a calculation ends in two spaces; later ones end in the
// operator that took them.
const Start kFloat{};
const Start kFloatGrouped{.grouping = 1};
// The display state is also the count of decimals here: Rig copies 2 into the decimal setting
// because it belongs to the decimal system.
const Start kTwo{.displayState = 2};
const Start kTwoGrouped{.displayState = 2, .grouping = 1};

TEST(CalculatorEntry, TypingSignBackAndClearing) {
  // An entry holds at most 18 digits: the 19th is dropped, and after 18 digits a point still goes
  // in but the 9 behind it does not. A second point stays on the display until an operator reads
  // the number, so 1.2.3 is taken as 1.2. Back on a one-digit negative entry gives 0, not a lone
  // minus sign, and Back on a finished total changes nothing.
  RunCases({
      {kFloat, "0 0 5", "5", {}},
      {kFloat, "0 0 0", "0", {}},
      {kFloat, "1234567890123456789", "123456789012345678", {}},
      {kFloat, "123456789012345678 . 9", "123456789012345678.", {}},
      {kFloat, "1.2.3", "1.2.3", {}},
      {kFloat, "1.2.3 +", "1.2", {"1.2  "}},
      {kFloatGrouped, "1234", "1,234", {}},
      {kFloatGrouped, "1234567.891", "1,234,567.891", {}},
      {kTwo, "neg", "0.00", {}},
      {kTwoGrouped, "1234.5 + neg", "-1,234.50", {"1,234.50  "}},
      {kTwoGrouped, "1234.5 + neg neg", "1,234.50", {"1,234.50  "}},
      {kFloat, "10 / 0 / neg", "Div0 Error", {"10  ", "Div0 Error \xF7"}},
      {kFloat, "5 neg Back", "0", {}},
      // A negated total is no entry: the next digit starts a new number.
      {kFloat, "5 = neg 7", "7", {"5  ", kRule, "5 =", ""}},
      {kTwo, "5 neg Back", "0.00", {}},
      {kFloat, "123 Back", "12", {}},
      {kTwo, "5 + 3 = Back", "8.00", {"5.00  ", "3.00 +", kRule, "8.00 =", ""}},
      {kFloat, "12 + 7 CE 3 =", "15", {"12  ", "3 +", kRule, "15 =", ""}},
      {kFloat, "5 + Clear", "0", {"5  ", "Clear"}, nullptr, nullptr, " 0 Items"},
      {kTwo, "5 + 3 Clear 2 =", "2.00", {"5.00  ", "Clear", "2.00  ", kRule, "2.00 =", ""}},
      {{.answerYes = false}, "5 + 3 CT =", "8", {"5  ", "3 +", kRule, "8 =", ""}},
      {kFloat, "5 + 3 CT", "3", {}, nullptr, nullptr, " 0 Items"},
      {kFloat, "5 + 3 CT =", "3", {"3  ", kRule, "3 =", ""}},
      // CT reformats with grouping, like every other reformatted display.
      {kFloatGrouped, "1234567 + CT", "1,234,567", {}},
      {kFloat, "Feed Feed", "0", {"", ""}},
  });
}

// CT answered Yes leaves an empty tape with nothing to save; No leaves the lines unsaved.
TEST(CalculatorEntry, ClearTapeLeavesNothingUnsaved) {
  Rig yes;
  yes.Run("5 + 3");
  // The 3 is still an entry, so the single line "5  " is what makes the tape unsaved.
  EXPECT_TRUE(yes.tape.HasUnsavedLines());
  yes.Run("CT");
  EXPECT_EQ(yes.tape.Count(), 0u);
  EXPECT_FALSE(yes.tape.HasUnsavedLines());
  // CT keeps the 3 as the entry, so = writes new lines and the tape has something to save again.
  yes.Run("=");
  EXPECT_TRUE(yes.tape.HasUnsavedLines());

  Rig no({.answerYes = false});
  no.Run("5 + 3");
  // With the flag cleared first, the next check shows that a CT answered No does not set it by
  // itself.
  no.tape.MarkSaved();
  no.Run("CT");
  EXPECT_FALSE(no.tape.HasUnsavedLines());
  no.Run("2 +");
  no.Run("CT");
  EXPECT_TRUE(no.tape.HasUnsavedLines()) << "a CT answered No keeps the new lines unsaved";
}

TEST(CalculatorEntry, EntryTextAndLimits) {
  Rig grouped(kFloatGrouped);
  grouped.Run("1234");
  // Grouping belongs to the display: it shows 1,234 while the entry text keeps the bare digits.
  EXPECT_EQ(grouped.calc.State().entryText, "1234");

  Rig hex({.displayState = kStateHex});
  // Nine digits are typed and the ninth is refused, since eight hex digits fill 32 bits.
  hex.Run("123456789");
  EXPECT_EQ(hex.calc.DisplayText(), "12345678");
  // The space merely separates tokens, so the same entry goes on. The limit for letters is one
  // higher than for 0-9: A still goes in as the ninth character, and B is refused as the tenth.
  hex.Run("A B");
  EXPECT_EQ(hex.calc.DisplayText(), "12345678A");

  Rig bin({.displayState = kStateBin});
  bin.Run(std::string(33, '1'));
  EXPECT_EQ(bin.calc.DisplayText(), std::string(32, '1'));

  Rig oct({.displayState = kStateOct});
  // Twelve digits are typed and eleven stay, the number of octal digits a 32-bit value can need.
  oct.Run("123456701234");
  EXPECT_EQ(oct.calc.DisplayText(), "12345670123");
}

TEST(CalculatorEntry, AutoDecimalPlacesThePoint) {
  const Start autoTwo{.displayState = 2, .autoDecimal = 1};
  // The point is placed by counting from the right of the typed digits: 123 gives 1.23 with two
  // decimals, 12345 gives 1.2345 with four, and Back turns 1.23 into 0.12. A typed point takes
  // precedence, so 1.5 stays 1.5. With 0 decimals or floating decimals nothing is placed.
  RunCases({
      {autoTwo, "1", "0.01", {}},
      {autoTwo, "123", "1.23", {}},
      {autoTwo, "123 +", "1.23", {"1.23  "}},
      {autoTwo, "1.5", "1.5", {}},
      {autoTwo, "123 Back", "0.12", {}},
      {{.displayState = 2, .grouping = 1, .autoDecimal = 1}, "1234567", "12,345.67", {}},
      {{.displayState = 4, .autoDecimal = 1}, "12345", "1.2345", {}},
      {{.displayState = 4, .autoDecimal = 1}, "12345 +", "1.2345", {"1.2345  "}},
      {{.displayState = 0, .autoDecimal = 1}, "123", "123", {}},
      {{.autoDecimal = 1}, "123", "123", {}},
  });
  Rig rig(autoTwo);
  rig.Run("123");
  // The entry keeps the digits as typed; the placed point is not part of it, which is why Back can
  // simply drop the last digit.
  EXPECT_EQ(rig.calc.State().entryText, "123");
}

TEST(CalculatorOperators, WorkedExamplesAndRepeats) {
  // Operators work strictly left to right on a running total. An operator key first carries out
  // the one waiting, then waits itself, and without a new entry it reuses the last number. So 5 +
  // - adds 5 to give 10 and prints "5 +", and the minus applies to the 1 that follows, giving 9. A
  // second = prints the total again and counts 0 items.
  RunCases({
      {kFloat, "12 + 3 =", "15", {"12  ", "3 +", kRule, "15 =", ""}, nullptr, nullptr, " 2 Items"},
      {kFloat, "5 + 3 - 2 =", "6", {"5  ", "3 +", "2 -", kRule, "6 =", ""}, nullptr, nullptr, " 3 Items"},
      {kFloat, "5 + +", "10", {"5  ", "5 +"}, nullptr, nullptr, " 2 Items"},
      {kFloat, "5 * *", "25", {"5  ", "5 \xD7"}},
      {kFloat, "5 / /", "1", {"5  ", "5 \xF7"}},
      {kFloat, "5 - -", "0", {"5  ", "5 -"}},
      {kFloat, "5 + -", "10", {"5  ", "5 +"}},
      {kFloat, "5 + - 1 =", "9", {"5  ", "5 +", "1 -", kRule, "9 =", ""}},
      {kFloat, "5 =", "5", {"5  ", kRule, "5 =", ""}, nullptr, nullptr, " 1 Item"},
      {kFloat, "5 + 3 = =", "8", {"5  ", "3 +", kRule, "8 =", "", kRule, "8 =", ""}, nullptr, nullptr, " 0 Items"},
      {kFloat, "5 + 3 = 3 =", "3", {"5  ", "3 +", kRule, "8 =", "", "3  ", kRule, "3 =", ""}},
      {kFloat, "5 + 3 = + 2 =", "10", {"5  ", "3 +", kRule, "8 =", "", "8  ", "2 +", kRule, "10 =", ""}},
      {kFloat, "6 * 7 / 2 =", "21", {"6  ", "7 \xD7", "2 \xF7", kRule, "21 =", ""}},
      {kFloat, "7 / 2 =", "3.5", {"7  ", "2 \xF7", kRule, "3.5 =", ""}},
      {kFloat, "1 / 3 =", "0.3333333333", {"1  ", "3 \xF7", kRule, "0.3333333333 =", ""}},
      {kFloat, "100000000000 * 1000000000 =", "100000000000000000000",
       {"100000000000  ", "1000000000 \xD7", kRule, "100000000000000000000 =", ""}},
      {kFloat, "2 - 5 =", "-3", {"2  ", "5 -", kRule, "-3 =", ""}},
  });
}

TEST(CalculatorOperators, FixedDecimalsRoundOnlyWhatIsShown) {
  // An operator takes the number as rounded for the display: 1.234 counts as 1.23, so the sum is
  // 2.46, while 2.468 would have shown 2.47. The ties are pinned one by one: 2.665 goes to 2.67,
  // its negative to -2.66, and 12345678.125 to 12345678.12. A change to the rounding has to keep
  // them together.
  RunCases({
      {kTwoGrouped, "1234.5 + 1 =", "1,235.50", {"1,234.50  ", "1.00 +", kRule, "1,235.50 =", ""}},
      {kTwo, "1.234 + 1.234 =", "2.46", {"1.23  ", "1.23 +", kRule, "2.46 =", ""}},
      {kTwo, "2.675 =", "2.68", {"2.68  ", kRule, "2.68 =", ""}},
      {kTwo, "2.665 =", "2.67", {"2.67  ", kRule, "2.67 =", ""}},
      {kTwo, "2.665 neg =", "-2.66", {"-2.66  ", kRule, "-2.66 =", ""}},
      {kTwo, "12345678.125 =", "12345678.12", {"12345678.12  ", kRule, "12345678.12 =", ""}},
      {kTwoGrouped, "12345678.125 =", "12,345,678.12", {"12,345,678.12  ", kRule, "12,345,678.12 =", ""}},
      {kTwo, "0.005 =", "0.01", {"0.01  ", kRule, "0.01 =", ""}},
      {kTwo, "0.004 neg +", "-0.00", {"-0.00  "}},
      {{.displayState = 1}, "0 + 0.25 =", "0.3", {"0.0  ", "0.3 +", kRule, "0.3 =", ""}},
      {{.displayState = 4}, "2 / 3 =", "0.6667", {"2.0000  ", "3.0000 \xF7", kRule, "0.6667 =", ""}},
      // "0 Decimal" shows whole numbers.
      {{.displayState = 0}, "2.5 =", "3", {"3  ", kRule, "3 =", ""}},
      {{.displayState = 0}, "0 + 1.4 =", "1", {"0  ", "1 +", kRule, "1 =", ""}},
  });
}

TEST(CalculatorOperators, DivisionByZero) {
  // In the decimal system a division by zero is printed in place of the operand and still counts
  // as an item, but the running total survives it: 10 / 0 + 5 gives 15, although = directly after
  // the error shows 0.
  RunCases({
      {kFloat, "10 / 0 /", "Div0 Error", {"10  ", "Div0 Error \xF7"}},
      {kFloat, "10 / 0 =", "0", {"10  ", "Div0 Error \xF7", kRule, "0 =", ""}, nullptr, nullptr, " 2 Items"},
      {kTwo, "10 / 0 + 5 =", "15.00", {"10.00  ", "Div0 Error \xF7", "5.00 +", kRule, "15.00 =", ""}},
      {kFloat, "10 / 0 / MS", "0", {"10  ", "Div0 Error \xF7", "0 MS"}, "Mem 1 = 0"},
  });
  Rig rig;
  rig.Run("10 / 0 =");
  // The total shown is 0, yet the last total stays 10, and Chg subtracts that from 20. Index 5 is
  // the first line after the two operands, the rule, the total and its blank line.
  EXPECT_EQ(rig.calc.State().lastTotal, 10);
  rig.Run("20 Chg");
  EXPECT_EQ(rig.Lines().at(5), "20 - 10");
}

TEST(CalculatorOperators, OtherNumberSystems) {
  const Start hex{.displayState = kStateHex};
  // Results wrap to 32 bits, so 0 - 1 is FFFFFFFF. The running total keeps its fraction: 7 / 2 is
  // 3.5, shown as 4, and times 2 gives 7 again. The binary row points into a temporary string,
  // which is valid because it lives until this whole RunCases call ends.
  RunCases({
      {hex, "FF + 1 =", "100", {"FF  ", "1 +", kRule, "(Hex) 100 =", ""}},
      {hex, "0 - 1 =", "FFFFFFFF", {"0  ", "1 -", kRule, "(Hex) FFFFFFFF =", ""}},
      {hex, "7 / 2 *", "4", {"7  ", "2 \xF7"}},
      {hex, "7 / 2 * 2 =", "7", {"7  ", "2 \xF7", "2 \xD7", kRule, "(Hex) 7 =", ""}},
      {hex, "A / 0 =", "0", {"A  ", "0 \xF7", kRule, "(Hex) 0 =", ""}},
      // After a division by zero the calculation goes on from the 0 shown.
      {hex, "A / 0 + 5 =", "5", {"A  ", "0 \xF7", "5 +", kRule, "(Hex) 5 =", ""}},
      {{.displayState = kStateBin}, "101 * 11 =", "1111", {"101  ", "11 \xD7", kRule, "(Bin) 1111 =", ""}},
      {{.displayState = kStateOct}, "7 + 1 =", "10", {"7  ", "1 +", kRule, "(Oct) 10 =", ""}},
      // A two-digit octal number read back: 17 is fifteen.
      {{.displayState = kStateOct}, "17 + 1 =", "20", {"17  ", "1 +", kRule, "(Oct) 20 =", ""}},
      {{.displayState = kStateOct}, "17 + 1 = Dec", "16", {"17  ", "1 +", kRule, "(Oct) 20 =", "", "(Dec)"}},
      {{.displayState = kStateBin}, std::string(32, '1').append(" + = Dec").c_str(), "4294967295",
       {std::string(32, '1') + "  ", kRule, "(Bin) " + std::string(32, '1') + " =", "", "(Dec)"}},
      // A calculation started in one system can end in another.
      {kFloat, "200 + Hex 37 =", "FF", {"200  ", "(Hex)", "37 +", kRule, "(Hex) FF =", ""}},
  });
}

// Error texts are never digit-grouped: not on the display, the tape, the memory status or
// what Copy takes, in floating, fixed and the mask-less states 5 to 9.
TEST(CalculatorOperators, ErrorTextsAreNeverGrouped) {
  const std::string kOverflow = "Overflow Error";
  std::vector<Case> cases;
  // Floating and 2 decimals stand for the states with a mask, 5 and 9 for those without; the
  // expected texts below depend on which it is.
  for (const int state : {kFloatingDecimals, 2, 5, 9}) {
    const Start grouped{.displayState = state, .grouping = 1};
    const bool masked = state == kFloatingDecimals || state == 2;
    const std::string zero = state == 2 ? "0.00" : "0";
    // Without a mask an error text on display stays there through a reformat.
    const std::string after = masked ? zero : kOverflow;
    // 1e5000 is beyond even an 80-bit long double, which ends near 1.19e4932, so the pasted number
    // reads as an overflow.
    cases.push_back({grouped, "paste:1e5000 +", "Overflow Error", {kOverflow + "  "}});
    cases.push_back({grouped, "paste:1e5000 MS", "Overflow Error", {kOverflow + " MS"}, "Mem 1 = Overflow Error"});
    // Case holds bare char pointers, so this text needs a named string that lives until the rows
    // have run.
    const std::string memory = "Mem 1 = " + after;
    cases.push_back({grouped, "paste:1e5000 + MS", after.c_str(), {kOverflow + "  ", after + " MS"}, memory.c_str()});
    cases.push_back({grouped, "paste:1e5000 + =", after.c_str(), {kOverflow + "  ", kRule, after + " =", ""}});
    cases.push_back({grouped, "paste:1e5000 + Back", after.c_str(), {kOverflow + "  "}});
    cases.push_back({grouped, "paste:1e5000 + = Copy", after.c_str(),
                     {kOverflow + "  ", kRule, after + " =", "", "Copy (" + after + ")"}});
    // Back reformats the display: with a mask the error gives way to zero, without one it stays.
    cases.push_back({grouped, "10 / 0 / Back", masked ? zero.c_str() : "Div0 Error",
                     {state == 2 ? "10.00  " : "10  ", "Div0 Error \xF7"}});
    // The rows point into zero, after and memory, which end with this pass of the loop, so they
    // must run and be cleared here, not after the loop.
    RunCases(cases);
    cases.clear();
  }
}

TEST(CalculatorMemory, BanksStatusAndTape) {
  // 2nd switches banks and stays switched: in 2nd 5 MS 2nd MR the second press returns to bank 1,
  // which is empty, so MR shows 0. A memory holds the value, not its text, so FF stored in hex
  // comes back as 255 in decimal. An untouched bank 2 reads "Mem 2 " with a trailing space, a
  // cleared one "Mem 2".
  RunCases({
      {kFloat, "2nd 5 MS", "5", {"5 MS"}, "Mem 1", "Mem 2 = 5"},
      {kFloat, "2nd 5 MS 2nd MR", "0", {"5 MS"}, "Mem 1", "Mem 2 = 5"},
      {kFloat, "5 MS 3 M+", "3", {"5 MS", "3 M+"}, "Mem 1 = 8", "Mem 2 "},
      {kFloat, "5 MS 3 M+ MR", "8", {"5 MS", "3 M+"}},
      {kFloat, "5 MS MR + 1 =", "6", {"5 MS", "5  ", "1 +", kRule, "6 =", ""}},
      // Clear leaves the memory; MR is the last number of the calculation.
      {kFloat, "5 MS Clear 2 + 3 + MR =", "10", {"5 MS", "Clear", "2  ", "3 +", "5 +", kRule, "10 =", ""},
       "Mem 1 = 5"},
      {kTwo, "2.5 MS", "2.50", {"2.50 MS"}, "Mem 1 = 2.50"},
      {kFloatGrouped, "1234567 M+", "1,234,567", {"1,234,567 M+"}, "Mem 1 = 1,234,567"},
      {kFloat, "5 MS MC", "5", {"5 MS", "Mem 1 Clear"}, "Mem 1"},
      {kFloat, "2nd MC", "0", {"Mem 2 Clear"}, "Mem 1", "Mem 2"},
      // MC ends the entry: the next digit starts the number the operator takes.
      {kFloat, "12 MC 3 +", "3", {"Mem 1 Clear", "3  "}},
      {kFloat, "5 neg M+", "-5", {"-5 M+"}, "Mem 1 = -5"},
      // Storing does not take the number: the next operator still does.
      {kFloat, "5 + 3 MS =", "8", {"5  ", "3 MS", "3 +", kRule, "8 =", ""}},
      {{.displayState = kStateHex}, "FF MS", "FF", {"FF MS"}, "Mem 1 = FF"},
      {{.displayState = kStateHex}, "FF MS Dec MR", "255", {"FF MS", "(Dec)"}},
      {{.displayState = kStateHex, .grouping = 1}, "FFFFFFFF MS Dec MR", "4,294,967,295", {"FFFFFFFF MS", "(Dec)"}},
      {{.displayState = kStateHex}, "F MS 1 M+", "1", {"F MS", "1 M+"}, "Mem 1 = 10"},
      {kFloat, "255 MS Hex MR", "FF", {"255 MS", "(Hex)"}},
  });
  Rig rig;
  EXPECT_FALSE(rig.calc.Mem2Visible());
  rig.Run("2nd");
  EXPECT_TRUE(rig.calc.Mem2Visible());
  rig.Run("2nd");
  EXPECT_FALSE(rig.calc.Mem2Visible());
}

TEST(CalculatorSpecialKeys, Percent) {
  // After + or - the percentage is of the running total, so 200 + 10 % adds 20. After × or ÷ it is
  // a plain fraction, so 200 ÷ 0.1 gives 2000. The key also ends the calculation as = does, with a
  // rule and a total.
  RunCases({
      {kTwo, "200 + 10 %", "220.00", {"200.00  ", "10% +", kRule, "220.00 =", ""}, nullptr, nullptr, " 2 Items"},
      {kFloat, "200 - 10 %", "180", {"200  ", "10% -", kRule, "180 =", ""}},
      {kFloat, "200 * 10 %", "20", {"200  ", "10% \xD7", kRule, "20 =", ""}},
      {kFloat, "200 / 10 %", "2000", {"200  ", "10% \xF7", kRule, "2000 =", ""}},
      {kFloat, "50 %", "0.5", {"50 %", kRule, "0.5 =", ""}, nullptr, nullptr, " 1 Item"},
      {kFloatGrouped, "paste:2,000 + paste:1,000 %", "22,000", {"2,000  ", "1000% +", kRule, "22,000 =", ""}},
      // A percentage of zero under ÷ is a division by zero.
      {kFloat, "200 / 0 %", "0", {"200  ", "Div0 Error \xF7", kRule, "0 =", ""}},
  });
  Rig rig;
  rig.Run("200 / 0 %");
  EXPECT_EQ(rig.calc.State().lastTotal, 200);
}

TEST(CalculatorSpecialKeys, AddTax) {
  // 8.25 is exact as a float, so these rows carry no error of their own; 7.3 is not, and floating
  // decimals show it as 107.3000001907.
  const Start tax825{.displayState = 2, .taxRate = 8.25f};
  // Tax applies to the number on display, not to the sum so far: in 50 + Tax, 50 becomes 54.125,
  // shown and taken as 54.13, and the total is 104.13. Change from 200 is then 95.87, where
  // unrounded amounts would leave 95.875.
  RunCases({
      {tax825, "100 Tax", "108.25", {"100.00 Tx"}},
      {tax825, "100 Tax + 10 =", "118.25", {"100.00 Tx", "108.25  ", "10.00 +", kRule, "118.25 =", ""}},
      {{.taxRate = 7.3f}, "100 Tax", "107.3000001907", {"100 Tx"}},
      {{.displayState = 2, .taxRate = 7.3f}, "100 Tax", "107.30", {"100.00 Tx"}},
      // The taxed amount is taken into the total, so the total printed is the register's.
      {tax825, "50 + Tax =", "104.13", {"50.00  ", "50.00 Tx", "54.13 +", kRule, "104.13 =", ""}},
      {tax825, "50 + Tax = 200 Chg", "95.87",
       {"50.00  ", "50.00 Tx", "54.13 +", kRule, "104.13 =", "", "200.00 - 104.13", kRule, "95.87 CH", ""}},
      {tax825, "50 = Tax =", "54.13", {"50.00  ", kRule, "50.00 =", "", "50.00 Tx", "54.13  ", kRule, "54.13 =", ""}},
  });
  Rig rig(tax825);
  rig.Run("50 = Tax =");
  // The last total is the rounded 54.13, not 54.125, so a later Chg agrees with the printed tape.
  EXPECT_EQ(rig.calc.State().lastTotal, 54.13L);
}

TEST(CalculatorSpecialKeys, ChangeAndReciprocal) {
  const std::vector<std::string> total850{"8.50  ", kRule, "8.50 =", ""};
  // Each change row begins with the same 8.50 total, so this puts those three lines and the blank
  // one before the lines Chg adds.
  auto after850 = [&](std::vector<std::string> more) {
    std::vector<std::string> lines = total850;
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  // Chg subtracts the last total from the number shown, then makes the result the new last total,
  // so a second Chg computes 11.50 - 11.50. For 0 or a negative amount it prints "No Change" and
  // leaves the number as it is. 1/x writes nothing on the tape, and its error counts as 0 for the
  // next operator.
  RunCases({
      {kTwo, "8.5 = 20 Chg", "11.50", after850({"20.00 - 8.50", kRule, "11.50 CH", ""})},
      {kTwo, "8.5 = Chg", "0.00", after850({"8.50 - 8.50", kRule, "0.00 CH", ""})},
      {kTwo, "8.5 = 0 Chg", "0.00", after850({"No Change", kRule, "0.00 CH", ""})},
      {kTwo, "8.5 = 5 neg Chg", "-5.00", after850({"No Change", kRule, "-5.00 CH", ""})},
      {kTwo, "8.5 = 20 Chg Chg", "0.00",
       after850({"20.00 - 8.50", kRule, "11.50 CH", "", "11.50 - 11.50", kRule, "0.00 CH", ""})},
      // Within a calculation Chg only reformats.
      {kTwo, "8.5 + 2 Chg", "2.00", {"8.50  "}, nullptr, nullptr, " 1 Item"},
      {kFloat, "4 1/x", "0.25", {}},
      {kFloat, "4 1/x 1/x", "4", {}},
      {kFloat, "0 1/x", "Div0 Error", {}},
      {kFloat, "0 1/x + 1 =", "1", {"0  ", "1 +", kRule, "1 =", ""}},
      {kFloat, "2 + 4 1/x =", "2.25", {"2  ", "0.25 +", kRule, "2.25 =", ""}},
  });
  Rig rig(kTwo);
  rig.Run("8.5 = 20 Chg");
  EXPECT_EQ(rig.calc.State().lastTotal, 11.5L);
  EXPECT_EQ(rig.calc.StatusText(2), " 1 Item");  // Chg leaves the item count shown
}

TEST(CalculatorObserver, HearsOncePerOperation) {
  Rig rig(kTwo);
  int calls = 0;
  rig.calc.SetObserver([&] { ++calls; });
  const struct {
    const char* script;
    int calls;
  } cases[] = {{"5", 1}, {"+", 1}, {"3 =", 2}, {"200 + 10 %", 7}, {"Hex", 1}, {"Dec", 1}, {"Clear", 1}};
  // The rows share one calculator and run in order, so the counter is reset before each. A digit
  // is an operation of its own: 200 + 10 % is three digits, +, two digits and %, which makes 7.
  for (const auto& c : cases) {
    calls = 0;
    rig.Run(c.script);
    EXPECT_EQ(calls, c.calls) << c.script;
  }
  calls = 0;
  rig.calc.ChooseDecimals(3);
  rig.calc.ChooseDigitGrouping();
  // A paste is one operation however many characters it brings, so the three calls here add up to
  // 3.
  rig.calc.PressPaste("12");
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace quorix
