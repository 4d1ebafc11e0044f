// Number-system switches, the View menu, start-up settings, paste and copy, the tape file's
// restore, overflow, and hostile input.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <utility>

#include "calculator_script.h"
#include "core/tape/tape_file.h"

namespace quorix {
namespace {

using script::Case;
using script::kRule;
using script::Rig;
using script::RunCases;
using script::Start;

// A default Start means floating decimals without grouping. The named variants change one field
// each, so a table row that uses them differs from kFloat in that single setting.
const Start kFloat{};
const Start kFloatGrouped{.grouping = 1};
const Start kTwo{.displayState = 2};

// A switch rounds the shown number half to even (2.5 gives 2, 3.5 gives 4) and keeps its low 32
// bits: -1 becomes FFFFFFFF, and 4294967301, which is 2^32 + 5, becomes 5. The sign is not
// recovered on the way back, so Dec then shows 4,294,967,295. Hex on Hex prints its tape line
// again, while Dec on Dec prints none. An error text on the display turns into 0.
TEST(CalculatorNumberSystems, SwitchingRewritesTheDisplay) {
  RunCases({
      {kFloat, "255 Hex", "FF", {"(Hex)"}},
      {kFloat, "255 Hex Dec", "255", {"(Hex)", "(Dec)"}},
      {kFloat, "1 neg Hex", "FFFFFFFF", {"(Hex)"}},
      {kFloatGrouped, "1 neg Hex Dec", "4,294,967,295", {"(Hex)", "(Dec)"}},
      {kFloat, "2.5 Hex", "2", {"(Hex)"}},
      {kFloat, "3.5 Hex", "4", {"(Hex)"}},
      {kFloat, "3.5 Hex Dec", "4", {"(Hex)", "(Dec)"}},
      {kFloat, "4294967301 Hex", "5", {"(Hex)"}},
      {kFloat, "Hex Hex", "0", {"(Hex)", "(Hex)"}},
      {kFloat, "5 Dec", "5", {}},
      {kTwo, "5 Bin", "101", {"(Bin)"}},
      {kTwo, "5 Bin Dec", "5.00", {"(Bin)", "(Dec)"}},
      {kFloat, "64 Oct", "100", {"(Oct)"}},
      {kFloat, "10 / 0 / Hex", "0", {"10  ", "Div0 Error \xF7", "(Hex)"}},
      {{.displayState = kStateHex}, "paste:ff +", "ff", {"FF  "}},
  });
  // The running calculation survives a switch, and a switch ends the entry.
  Rig rig;
  // The 8 has not been added when Hex arrives, so the accumulator still holds 7 and '+' stays
  // pending. Only the typed text is dropped, which makes the next digit start a new number.
  rig.Run("7 + 8 Hex");
  EXPECT_EQ(rig.calc.State().entryText, "");
  EXPECT_EQ(rig.calc.State().pendingOperator, '+');
  EXPECT_EQ(rig.calc.State().accumulator, 7);
  // The limit counts digits and follows from 32-bit values: 8 hex digits of 4 bits, 32 binary
  // digits, and 11 octal digits because ten of them cover only 30 bits. Decimal allows 18.
  EXPECT_EQ(rig.calc.State().entryLimit, 8);
  rig.Run("Bin");
  EXPECT_EQ(rig.calc.State().entryLimit, 32);
  rig.Run("Oct");
  EXPECT_EQ(rig.calc.State().entryLimit, 11);
  rig.Run("Dec");
  EXPECT_EQ(rig.calc.State().entryLimit, 18);
  EXPECT_EQ(rig.calc.State().displayState, kFloatingDecimals);
}

TEST(CalculatorNumberSystems, KeysEnabledBySystem) {
  Rig rig;
  const CommandId decimalOnly[] = {CommandId::KeySign, CommandId::KeyPoint, CommandId::KeyPercent, CommandId::KeyTax,
                                   CommandId::KeyReciprocal, CommandId::KeyChg, CommandId::KeyCnv, CommandId::KeyArea,
                                   CommandId::KeyVol, CommandId::KeyLoan};
  const CommandId always[] = {CommandId::KeyAdd, CommandId::KeyEquals, CommandId::KeyBack, CommandId::KeyCT,
                              CommandId::KeyFeed, CommandId::KeyMS, CommandId::KeySecond, CommandId::KeyHelp,
                              CommandId::MenuCopy};
  // Decimal stands first and last because one calculator goes through all the rows. The last row
  // proves that the keys switched off by the other systems come back.
  const struct {
    int base;
    int digits;  // digit keys 0..digits-1 are enabled
    bool decimal;
  } systems[] = {{0, 10, true}, {1, 16, false}, {2, 2, false}, {3, 8, false}, {0, 10, true}};
  for (const auto& s : systems) {
    rig.calc.SelectNumberBase(s.base);
    EXPECT_EQ(rig.calc.SelectedBase(), s.base);
    // All sixteen digit keys are checked in each system, so a key left enabled by mistake fails
    // just as a missing one does. In octal, for example, 7 must be on and 8 must be off.
    for (int d = 0; d < 16; ++d) EXPECT_EQ(rig.calc.KeyEnabled(DigitKey(d)), d < s.digits) << "base " << s.base << " digit " << d;
    for (CommandId id : decimalOnly) EXPECT_EQ(rig.calc.KeyEnabled(id), s.decimal) << static_cast<int>(id);
    for (CommandId id : always) EXPECT_TRUE(rig.calc.KeyEnabled(id)) << static_cast<int>(id);
  }
}

// A calculator that records what it writes to the settings file.
struct RecordingRig : Rig {
  explicit RecordingRig(const Start& start = {}) : Rig(start) {
    // The writer is installed after the base Rig is built, so writes holds only what later calls
    // record. The lambda keeps this, so a RecordingRig must stay where it was built: a copy's
    // calculator could still write into the first object.
    calc.SetSettingWriter([this](const std::string& key, const std::string& value) { writes.emplace_back(key, value); });
  }
  std::vector<std::pair<std::string, std::string>> writes;
};

using Writes = std::vector<std::pair<std::string, std::string>>;

// One calculator runs through all the menu commands, and writes is cleared between them so that
// each comparison covers a single command. The lists are compared exactly, so the order and the
// repetition of the writes are part of what is tested.
TEST(CalculatorView, MenuCommandsChangeTheDisplayAndWriteSettings) {
  RecordingRig rig(kFloatGrouped);
  EXPECT_TRUE(rig.calc.MenuChecked(CommandId::MenuDigitGrouping));
  EXPECT_TRUE(rig.calc.MenuChecked(CommandId::MenuFloating));
  rig.Run("1234.5");

  rig.calc.ChooseDecimals(2);
  EXPECT_EQ(rig.calc.DisplayText(), "1,234.50");
  // Choosing decimals stores both settings and then the first one again. The closing "Decimal
  // Setting1" also follows a grouping change below, but not an auto-decimal change.
  EXPECT_EQ(rig.writes, (Writes{{"Decimal Setting1", "2"}, {"Decimal Setting2", "2"}, {"Decimal Setting1", "2"}}));
  for (CommandId item : {CommandId::MenuFloating, CommandId::MenuDecimal0, CommandId::MenuDecimal1,
                         CommandId::MenuDecimal3, CommandId::MenuDecimal4}) {
    EXPECT_FALSE(rig.calc.MenuChecked(item));
  }
  EXPECT_TRUE(rig.calc.MenuChecked(CommandId::MenuDecimal2));
  EXPECT_EQ(rig.calc.State().decimalSetting, 2);

  rig.writes.clear();
  rig.calc.ChooseDigitGrouping();
  EXPECT_EQ(rig.calc.DisplayText(), "1234.50");
  EXPECT_FALSE(rig.calc.MenuChecked(CommandId::MenuDigitGrouping));
  EXPECT_EQ(rig.writes, (Writes{{"Digit Grouping", "0"}, {"Decimal Setting1", "2"}}));

  rig.writes.clear();
  rig.calc.ChooseAutoDecimal();
  EXPECT_TRUE(rig.calc.MenuChecked(CommandId::MenuAutoDecimal));
  EXPECT_EQ(rig.calc.State().autoDecimal, 1);
  EXPECT_EQ(rig.calc.DisplayText(), "1234.50");  // takes effect with the next digit
  EXPECT_EQ(rig.writes, (Writes{{"Auto Decimal", "1"}}));

  rig.writes.clear();
  // 10 is the stored value for floating decimals, not ten places, which is why the Floating item
  // gets the check mark afterwards.
  rig.calc.ChooseDecimals(10);
  EXPECT_EQ(rig.writes, (Writes{{"Decimal Setting1", "10"}, {"Decimal Setting2", "10"}, {"Decimal Setting1", "10"}}));
  EXPECT_TRUE(rig.calc.MenuChecked(CommandId::MenuFloating));
  EXPECT_FALSE(rig.calc.MenuChecked(CommandId::MenuDecimal2));
  EXPECT_TRUE(rig.Lines().empty());  // no "(Dec)" line: the decimal system was shown already
}

TEST(CalculatorView, MenuCommandsDoNothingOutsideDecimal) {
  RecordingRig rig(kTwo);
  rig.calc.SelectNumberBase(1);
  // Clearing after the switch drops anything the switch itself recorded, so the later check for no
  // writes concerns the menu commands alone.
  rig.writes.clear();
  const std::string display = rig.calc.DisplayText();
  rig.calc.ChooseDecimals(4);
  rig.calc.ChooseDigitGrouping();
  rig.calc.ChooseAutoDecimal();
  rig.calc.ChooseDecimals(7);  // not a menu item
  EXPECT_TRUE(rig.writes.empty());
  // The check mark follows decimalSetting, which keeps the 2 while hex is shown. The refused
  // choice of 4 must not reach it, since the return to decimal below takes its places from there.
  EXPECT_TRUE(rig.calc.MenuChecked(CommandId::MenuDecimal2));
  EXPECT_FALSE(rig.calc.MenuChecked(CommandId::MenuDecimal4));
  EXPECT_EQ(rig.calc.State().decimalSetting, 2);
  EXPECT_EQ(rig.calc.DisplayText(), display);
  rig.calc.SelectNumberBase(0);
  EXPECT_EQ(rig.calc.State().displayState, 2);  // back to the decimals chosen before
}

TEST(CalculatorView, StartUpSettings) {
  struct Row {
    CalculatorSettings settings;
    std::vector<std::string> tape;
    std::string display;
    int selectedBase;
    CommandId checkedDecimals;  // None for no check mark
  };
  // The second and third numbers are displayState and decimalSetting. States above 10 stand for
  // the other systems, so 12 is 10 + 2 and starts in binary with a "(Bin)" line. With 10 and 3 the
  // remembered three places win and "(Dec)" is printed. Seven places are accepted but have no menu
  // item, hence no check mark.
  const Row rows[] = {
      {{1, 10, 10, 0, 0}, {}, "0", 0, CommandId::MenuFloating},
      {{1, 12, 10, 0, 0}, {"(Bin)"}, "0", 2, CommandId::MenuFloating},
      {{0, 2, 2, 1, 8.25f}, {}, "0.00", 0, CommandId::MenuDecimal2},
      {{1, 7, 7, 0, 0}, {}, "0", 0, CommandId::None},
      {{1, 10, 3, 0, 0}, {"(Dec)"}, "0.000", 0, CommandId::MenuDecimal3},
      {{1, 200, 200, 0, 0}, {}, "0", 0, CommandId::MenuFloating},  // out of range: floating decimal
  };
  for (const auto& row : rows) {
    Tape tape;
    Calculator calc(tape);
    std::vector<std::string> writes;
    // The writer has to be in place before ApplySettings, because the single write made at
    // start-up is checked below.
    calc.SetSettingWriter([&](const std::string& key, const std::string& value) { writes.push_back(key + "=" + value); });
    calc.ApplySettings(row.settings);
    SCOPED_TRACE(::testing::Message() << "settings " << int(row.settings.displayState) << "/" << int(row.settings.decimalSetting));
    std::vector<std::string> lines;
    for (size_t i = 0; i < tape.Count(); ++i) lines.emplace_back(tape.Line(i));
    EXPECT_EQ(lines, row.tape);
    EXPECT_EQ(calc.DisplayText(), row.display);
    EXPECT_EQ(calc.SelectedBase(), row.selectedBase);
    EXPECT_EQ(calc.MenuChecked(CommandId::MenuDigitGrouping), row.settings.digitGrouping == 1);
    EXPECT_EQ(calc.MenuChecked(CommandId::MenuAutoDecimal), row.settings.autoDecimal == 1);
    // The loop walks the enum by value, so it needs the items from MenuFloating to MenuDecimal4 to
    // stay consecutive. A row with None matches no item and therefore requires every one of them
    // to be unchecked.
    for (int item = static_cast<int>(CommandId::MenuFloating); item <= static_cast<int>(CommandId::MenuDecimal4); ++item) {
      EXPECT_EQ(calc.MenuChecked(static_cast<CommandId>(item)), static_cast<CommandId>(item) == row.checkedDecimals);
    }
    EXPECT_EQ(calc.State().taxRate, row.settings.taxRate);
    // This must be an ASSERT, since the next line reads writes[0] and would go out of bounds on an
    // empty list.
    ASSERT_EQ(writes.size(), 1u);
    // The value written is the state the calculator ended up in, not the one it was given. For the
    // row with 200 that is the state after the fallback.
    EXPECT_EQ(writes[0], "Decimal Setting1=" + std::to_string(calc.State().displayState));
  }
  // Decimals 5 to 9 show the plain number text.
  Rig rig({.displayState = 7});
  // With 7 as the state the quotient is neither rounded to seven places nor given a leading zero,
  // unlike the fixed forms such as 0.000.
  rig.Run("1 / 3 =");
  EXPECT_EQ(rig.calc.DisplayText(), ".333333333333333333");
}

// A paste is shown as it came, even "abc" or lower-case "ff", and is read as a number only when a
// key needs one: "abc" then counts as 0 and ff is printed as FF. Digits typed after a paste extend
// it, so 1,234.56 and 7 give 1,234.567. Copy logs the text as shown, with its grouping and
// decimals.
TEST(CalculatorClipboard, PasteAndCopy) {
  const Start hex{.displayState = kStateHex};
  RunCases({
      {kFloatGrouped, "paste:1,234.56", "1,234.56", {}},
      {kFloatGrouped, "paste:1,234.56 7", "1,234.567", {}},
      {kFloatGrouped, "paste:12 3 4", "1,234", {}},
      {kFloat, "paste:abc", "abc", {}},
      {kFloat, "paste:abc +", "0", {"0  "}},
      {kFloat, "5 + paste:abc =", "5", {"5  ", "0 +", kRule, "5 =", ""}},
      {kFloat, "paste:", "", {}},
      {hex, "paste:ff", "ff", {}},
      {hex, "paste:ff + =", "FF", {"FF  ", kRule, "(Hex) FF =", ""}},
      {hex, "paste:ff 1", "ff1", {}},
      {{.displayState = 2, .grouping = 1}, "1234.5 + Copy", "1,234.50", {"1,234.50  ", "Copy (1,234.50)"}},
      {hex, "FF Copy", "FF", {"Copy (FF)"}},
  });
  Rig rig(kFloatGrouped);
  rig.Run("paste:1,234.56");
  // The display keeps the pasted comma while the entry drops it, so the two texts differ on
  // purpose. After an empty paste they differ again: the display is empty and the entry is "0".
  EXPECT_EQ(rig.calc.State().entryText, "1234.56");
  EXPECT_TRUE(rig.calc.State().freshEntry);
  rig.Run("paste:");
  EXPECT_EQ(rig.calc.State().entryText, "0");
}

// A long paste, then a typed digit, point or Back. A pasted number keeps its 15-digit text as
// the entry; when that text needs an exponent no key may edit it (a 7 after "1E+30" would
// make 1E+307), so it is as full as an entry can be, and Back leaves the number as a result.
TEST(CalculatorClipboard, LongPasteThenAKey) {
  const Start hex{.displayState = kStateHex};
  const std::string nines(30, '9'), ones(100, '1');
  // The rows take these scripts as c_str() pointers, so the strings are named locals that outlive
  // the RunCases call.
  const std::string pasteNines = "paste:" + nines, pasteOnes = "paste:" + ones;
  const std::string ninesThen7 = pasteNines + " 7", ninesThenPoint = pasteNines + " .";
  const std::string onesThen1 = pasteOnes + " 1", onesThenBack = pasteOnes + " Back";
  // Outside decimal the entry keeps 64 of the 100 pasted characters. A further digit finds it full
  // and changes nothing, while Back removes one and shows the remaining 63.
  const std::string ones63(63, '1');
  RunCases({
      {kFloat, "paste:123456789012345 6", "1234567890123456", {}},
      {kFloat, "paste:1234567890123456 7", "1234567890123456", {}},
      {kFloat, ninesThen7.c_str(), nines.c_str(), {}},
      {kFloat, ninesThenPoint.c_str(), nines.c_str(), {}},
      {kFloat, "paste:1E+30 5 =", "1000000000000000000000000000000",
       {"1000000000000000000000000000000  ", kRule, "1000000000000000000000000000000 =", ""}},
      {{.displayState = 7}, "paste:0.0000000000015 7 +", ".00000000000157", {".00000000000157  "}},
      {{.displayState = 7}, "paste:1.5E-20 7 +", "1.5E-20", {"1.5E-20  "}},
      {kFloat, "paste:1234567890123456 7 Back", "1234567890123456", {}},
      {kFloatGrouped, "paste:1E+30 Back 2 =", "2", {"2  ", kRule, "2 =", ""}},
      {hex, onesThen1.c_str(), ones.c_str(), {}},
      {hex, onesThenBack.c_str(), ones63.c_str(), {}},
  });
}

TEST(CalculatorTapeFile, RestoreEndsTheCalculation) {
  Rig rig;
  rig.Run("5 + 3");
  // The restore arrives in the middle of "5 + 3", so there is a pending operator and an unfinished
  // entry to discard. Without that, the next key would go on with the old sum.
  rig.calc.RestoreFromTape(std::string("1,234"), 8);
  EXPECT_EQ(rig.calc.DisplayText(), "1,234");
  EXPECT_EQ(rig.calc.State().lastTotal, 8);
  EXPECT_EQ(rig.calc.State().itemCount, 0);
  EXPECT_EQ(rig.calc.State().pendingOperator, 0);
  EXPECT_FALSE(rig.calc.State().freshEntry);
  rig.tape.Clear();
  rig.Run("=");  // totals the restored last total again
  // The total line shows the restored display value, without its comma because this rig has
  // grouping off, while lastTotal keeps the 8 that was passed in separately.
  EXPECT_EQ(rig.Lines(), (std::vector<std::string>{kRule, "1234 =", ""}));
  EXPECT_EQ(rig.calc.State().lastTotal, 8);

  // A missing display text leaves the display alone, and an infinite total is refused, so this
  // call changes neither value.
  rig.calc.RestoreFromTape(std::nullopt, std::numeric_limits<Real>::infinity());
  EXPECT_EQ(rig.calc.DisplayText(), "1234");
  EXPECT_EQ(rig.calc.State().lastTotal, 8);  // a last total that is no number is not taken

  rig.Run("12");
  // EndEntry closes the 12, so the 3 starts a new number. Without it the display would read 123.
  rig.calc.EndEntry();
  rig.Run("3");
  EXPECT_EQ(rig.calc.DisplayText(), "3");
}

TEST(CalculatorOverflow, ResultsBeyondRangeShowAnErrorAndKeepTheValue) {
  const std::string overflow(kOverflowText);
  {  // operators: the accumulator keeps its value
    Rig rig;
    // The first * takes 1e2000 and the second brings the accumulator to about 1e4000, still inside
    // a long double range that ends near 1.19e4932. The third goes past it. The literal 1e3999L
    // also needs a Real that wide.
    rig.Run("paste:1e2000 * *");
    const Real before = rig.calc.State().accumulator;
    EXPECT_GT(before, 1e3999L);
    rig.Run("*");
    EXPECT_EQ(rig.calc.DisplayText(), overflow);
    EXPECT_EQ(rig.Lines().back(), overflow + " \xD7");
    EXPECT_EQ(rig.calc.State().accumulator, before);
    rig.Run("=");
    EXPECT_EQ(rig.calc.DisplayText(), "0");
    // A total is followed by an empty tape line, so the total itself is the last line but one.
    EXPECT_EQ(rig.Lines().at(rig.Lines().size() - 2), "0 =");
    EXPECT_EQ(rig.calc.State().lastTotal, before);
  }
  {  // a pasted text too large to be a number
    // The error text counts as 0 in whatever follows, yet the tape still shows it as the operand.
    // For 1/x the overflow can come from a tiny number: 1e-4940 is representable, but its
    // reciprocal, 1e4940, is not.
    RunCases({
        {kFloat, "5 + paste:1e99999 =", "0", {"5  ", overflow + " +", kRule, "0 =", ""}},
        {kFloat, "paste:1e99999 +", kOverflowText.data(), {overflow + "  "}},
        {kFloat, "5 + paste:1e99999 %", "0", {"5  ", overflow + " +", kRule, "0 =", ""}},
        {kFloat, "paste:1e-4940 1/x", kOverflowText.data(), {}},
        {kFloat, "paste:1e99999 1/x", "0", {}},
    });
  }
  {  // percent
    Rig rig;
    rig.Run("paste:1e3000 +");
    const Real before = rig.calc.State().accumulator;
    // Each operand fits on its own, but a percentage needs their product: 1e3000 times 1e3000 over
    // 100 is 1e5998. The line at index 1 is the failed operand, after the one printed by "+".
    rig.Run("paste:1e3000 %");
    EXPECT_EQ(rig.Lines().at(1), overflow + " +");
    EXPECT_EQ(rig.calc.DisplayText(), "0");
    EXPECT_EQ(rig.calc.State().lastTotal, before);
  }
  {  // tax: the operand keeps its value
    // The rate is a float, so it cannot go much beyond 3e38. The operand has to be near the top of
    // the range as well: 1e4900 times 3e38 over 100 is 3e4936.
    Rig rig({.taxRate = 3e38f});
    rig.Run("paste:1e4900 Tax");
    EXPECT_EQ(rig.calc.DisplayText(), overflow);
    Rig nan({.taxRate = std::numeric_limits<float>::quiet_NaN()});
    nan.Run("5 Tax");
    EXPECT_EQ(nan.calc.DisplayText(), overflow);
    // After the error the sum starts from 0, so adding 1 gives 1 and the NaN does not spread.
    nan.Run("+ 1 =");
    EXPECT_EQ(nan.calc.DisplayText(), "1");
  }
  {  // memory: the bank keeps its value, text and status
    Rig rig;
    rig.Run("paste:1e4932 M+");
    const std::string status = rig.calc.StatusText(0);
    const Real before = rig.calc.State().memoryValue[0];
    // One 1e4932 fits in the bank, but a second would make 2e4932, above the limit of about
    // 1.19e4932. The addition must be refused before the bank or its status text changes.
    rig.Run("paste:1e4932 M+");
    EXPECT_EQ(rig.calc.DisplayText(), overflow);
    EXPECT_EQ(rig.Lines().back(), overflow + " M+");
    EXPECT_EQ(rig.calc.StatusText(0), status);
    EXPECT_EQ(rig.calc.State().memoryValue[0], before);
  }
  {  // change
    Rig rig;
    // Change is the amount given minus the total, so a negative total makes it grow: 1e4932 -
    // (-1e4932) is 2e4932, out of range although both inputs fit.
    rig.Run("paste:-1e4932 = paste:1e4932 Chg");
    EXPECT_EQ(rig.calc.DisplayText(), overflow);
    EXPECT_EQ(rig.Lines().at(rig.Lines().size() - 2), overflow + " CH");
    EXPECT_TRUE(std::isfinite(rig.calc.State().lastTotal));
  }
  {  // decimals 5 to 9 leave a pasted text as it is: a text beyond range is taken as 0
    const Start plain{.displayState = 7};
    // The tape, the display and the memory status all repeat the error text, while the sum uses 0
    // and ends at 2. The status string built inside the table is a temporary that lives until this
    // whole statement ends, so its pointer stays valid during the call.
    RunCases({
        {plain, "paste:1e99999 + 2 =", "2", {overflow + "  ", "2 +", kRule, "2 =", ""}},
        {plain, "paste:1e99999 MS", kOverflowText.data(), {overflow + " MS"}, ("Mem 1 = " + overflow).c_str()},
        {plain, "5 = paste:1e99999 Chg", kOverflowText.data(), {"5  ", kRule, "5 =", "", "No Change", kRule, overflow + " CH", ""}},
    });
  }
  {  // other systems show 0, as for a division by zero, and go on from it
    Rig rig({.displayState = kStateHex});
    rig.Run("FFFFFFFF *");
    // FFFFFFFF is worth about 9.63 decimal digits, so the range holds about 512 such factors and
    // 600 presses exceed that.
    for (int i = 0; i < 600; ++i) rig.Run("*");
    EXPECT_EQ(rig.calc.DisplayText(), "0");
    EXPECT_TRUE(std::isfinite(rig.calc.State().accumulator));
  }
}

// Every key once, on whatever the display holds.
const char* const kEveryKey[] = {"1", "A", ".", "neg", "Back", "CE", "+", "-", "*", "/", "=", "%", "Tax", "Chg",
                                 "1/x", "MS", "M+", "MR", "MC", "2nd", "Feed", "Copy", "Hex", "Dec", "Bin", "Oct",
                                 "Clear", "CT"};

TEST(CalculatorHostileInput, HugePasteKeepsTypingCheap) {
  // Without a bound on the entry kept from a paste, each Back would copy 10 MB.
  const std::string huge(10 * 1024 * 1024, 'F');
  // Decimal is left out because it keeps the pasted number's 15-digit text as the entry. The other
  // systems keep pasted characters, even an F in binary, so there the length needs its own bound.
  for (int base = 1; base < 4; ++base) {
    Rig rig({.displayState = DisplayStateOf(static_cast<NumberBase>(base), kFloatingDecimals)});
    rig.calc.PressPaste(huge);
    EXPECT_EQ(rig.calc.DisplayText(), huge.substr(0, Calculator::kMaxDisplayBytes));
    EXPECT_LE(rig.calc.State().entryText.size(), 64u);  // what Back and the digits work on
    // 2000 presses are far more than the 64 characters the entry may hold, so the loop also covers
    // Back on an empty entry, which must leave the display empty.
    for (int i = 0; i < 2000; ++i) rig.calc.PressBack();
    EXPECT_EQ(rig.calc.DisplayText(), "");
    rig.calc.PressPaste(huge);
    for (int i = 0; i < 2000; ++i) rig.calc.PressDigit(1);
    // The entry is already full after the paste, so all 2000 digits are refused and the display
    // still shows the start of the pasted text.
    EXPECT_EQ(rig.calc.DisplayText(), huge.substr(0, Calculator::kMaxDisplayBytes));
  }
}

// A paste keeps only what the display shows, so every command that reuses the display text
// (copies, memory, tape lines, the tape file) works on a bounded text, and a tape made of it
// saves and loads back whole.
TEST(CalculatorHostileInput, PasteKeepsWhatCanBeShownSavedAndLoaded) {
  // A 1 followed by zeros uses digits that exist in all four systems, so the same text is a valid
  // number in each of them.
  const std::string huge = "1" + std::string(10 * 1024 * 1024, '0');
  for (int base = 0; base < 4; ++base) {
    Rig rig({.displayState = base == 0 ? kFloatingDecimals : kFloatingDecimals + base, .grouping = 1});
    rig.calc.PressPaste(huge);
    EXPECT_EQ(rig.calc.DisplayText().size(), Calculator::kMaxDisplayBytes);
    for (int i = 0; i < 200; ++i) rig.Press("Copy");
    for (const char* key : {"MS", "M+", "neg", "+", "Copy"}) rig.Press(key);
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < rig.tape.Count(); ++i) {
      // The 16 spare bytes leave room for what a tape line adds around the display text, such as
      // "Copy (" and ")".
      EXPECT_LE(rig.tape.Line(i).size(), Calculator::kMaxDisplayBytes + 16) << i;
      bytes += rig.tape.Line(i).size();
    }
    EXPECT_LT(bytes, std::size_t{2} << 20);

    // mkdtemp replaces the six X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/quorix-paste-test-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/tape.txt";
    ASSERT_TRUE(SaveTapeFile(path, rig.tape, rig.calc.DisplayText(), 0, LocalDateTime{}).ok);
    Tape loaded;
    const TapeLoadResult back = LoadTapeFile(path, loaded);
    // The folder is removed before the load is checked, because a failing ASSERT leaves the test
    // at once and would skip a later clean-up. The checks below need only what is already in
    // memory.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(back.ok) << back.error;
    // The loop below indexes both tapes, so a wrong count has to stop the test here.
    ASSERT_EQ(loaded.Count(), rig.tape.Count() + 1);  // and the empty line before the display
    for (std::size_t i = 0; i < rig.tape.Count(); ++i) {
      std::string_view line = rig.tape.Line(i);
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);  // as a load gives it
      EXPECT_EQ(loaded.Line(i), line) << i;
    }
    EXPECT_EQ(back.display, rig.calc.DisplayText());
    // Restoring a loaded display keeps the same bound.
    rig.calc.RestoreFromTape(std::string(20000, '9'), std::nullopt);
    EXPECT_EQ(rig.calc.DisplayText().size(), Calculator::kMaxDisplayBytes);
  }
}

TEST(CalculatorHostileInput, EveryKeyOnAHugeDisplay) {
  const std::string nines(1024 * 1024, '9');
  // The value is just 1 behind a million separators, so the text is huge although the number is
  // small. The nines cover the opposite case, where the number is huge too.
  const std::string grouped = "1" + std::string(1024 * 1024, ',');
  for (int base = 0; base < 4; ++base) {
    for (const std::string* huge : {&nines, &grouped}) {
      Rig rig({.displayState = DisplayStateOf(static_cast<NumberBase>(base), kFloatingDecimals), .grouping = 1});
      rig.calc.PressPaste(*huge);
      // PressSign is called directly, so it also runs in the systems where KeyEnabled reports the
      // sign key as off.
      for (int i = 0; i < 3; ++i) rig.calc.PressSign();
      // The keys run in sequence on one calculator, each acting on what the previous one left. The
      // list ends with Clear and CT, after which the display must be short again.
      for (const char* key : kEveryKey) rig.Press(key);
      EXPECT_LT(rig.calc.DisplayText().size(), 100u);
      EXPECT_TRUE(std::isfinite(rig.calc.State().accumulator));
    }
  }
}

TEST(CalculatorHostileInput, BinaryJunkNeverBreaksTheCalculator) {
  std::string junk;
  // 151 is odd, so every run of 256 steps yields each byte value once, starting 7, 158, 53. The
  // 4096 bytes therefore repeat the full set 16 times, zero bytes included.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 151 + 7) & 0xFF);
  // The zero bytes need the explicit length, since a string built from the plain literal would
  // stop at the first one and be empty.
  const std::string pieces[] = {junk, std::string("\0\0\0", 3), "&H", "&H" + std::string(1000, 'F'), "-", ".",
                                "1e99999", "-1e-99999", "..--,,", std::string(1, '\xFF'), "&B" + std::string(70, '1')};
  for (int base = 0; base < 4; ++base) {
    for (const auto& piece : pieces) {
      Rig rig({.displayState = DisplayStateOf(static_cast<NumberBase>(base), kFloatingDecimals), .grouping = 1});
      for (const char* key : kEveryKey) {
        // The piece is pasted again before each key, so every key meets the raw text, while the
        // accumulator, last total and memory carry over from the keys before it.
        rig.calc.PressPaste(piece);
        rig.Press(key);
        const std::string& shown = rig.calc.DisplayText();
        // None of the pieces contains "inf" or "nan", so a match can only come from a non-finite
        // number that was formatted for the display.
        EXPECT_EQ(shown.find("inf"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("nan"), std::string::npos) << shown;
        EXPECT_TRUE(std::isfinite(rig.calc.State().accumulator));
        EXPECT_TRUE(std::isfinite(rig.calc.State().lastTotal));
        EXPECT_TRUE(std::isfinite(rig.calc.State().memoryValue[0]));
      }
    }
  }
}

}  // namespace
}  // namespace quorix
