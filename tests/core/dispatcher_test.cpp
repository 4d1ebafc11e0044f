// The dispatcher: every key and menu command reaches its one operation or window.
#include "core/engine/dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_sink.h"

namespace quorix {
namespace {

using C = CommandId;

using test::RecordingSink;

// Copies the whole tape, so one comparison checks the number of lines as well as their text; an
// unused tape gives an empty vector.
std::vector<std::string> Lines(const Tape& tape) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < tape.Count(); ++i) lines.emplace_back(tape.Line(i));
  return lines;
}

// A calculator wired to its own tape and a sink that records calls. The tape is declared before
// the calculator because members are built in that order and the calculator is handed the tape.
struct Rig {
  explicit Rig(std::uint8_t grouping = 0) {
    // Every question is answered yes, so an operation that asks first goes on without a user.
    calc.SetQuestion([](const std::string&, const std::string&) { return true; });
    calc.ApplySettings({grouping, kFloatingDecimals, kFloatingDecimals, 0, 0});
  }
  // Commands go out in order to the same calculator and sink, so a second Run carries on from the
  // state the first one left.
  void Run(std::initializer_list<CommandId> ids) {
    for (CommandId id : ids) Dispatch(id, calc, sink);
  }
  Tape tape;
  Calculator calc{tape};
  RecordingSink sink;
};

TEST(Dispatcher, KeysRunTheirOperations) {
  const std::string rule(26, '-');
  const struct {
    // The list only refers to its array. Initialised in braces here, the array lives as long as
    // rows; a row copied to outlive the table would be left dangling.
    std::initializer_list<CommandId> ids;
    const char* display;
    // An operator is printed beside the number it acts on, so 12 + 3 = gives "12  " and then "3
    // +". Chains run left to right without precedence: 9 - 4 is 5, times 2 is 10, divided by 5 is
    // 2.
    std::vector<std::string> tape;
  } rows[] = {
      {{C::Key1, C::Key2, C::KeyAdd, C::Key3, C::KeyEquals}, "15", {"12  ", "3 +", rule, "15 =", ""}},
      {{C::Key0, C::Key1, C::Key2, C::Key3, C::Key4, C::Key5, C::Key6, C::Key7, C::Key8, C::Key9}, "123456789", {}},
      {{C::Key9, C::KeySubtract, C::Key4, C::KeyMultiply, C::Key2, C::KeyDivide, C::Key5, C::KeyEquals},
       "2",
       {"9  ", "4 -", "2 \xD7", "5 \xF7", rule, "2 =", ""}},
      {{C::Key1, C::KeyPoint, C::Key5, C::KeySign}, "-1.5", {}},
      {{C::Key1, C::Key2, C::KeyBack}, "1", {}},
      {{C::Key1, C::KeyAdd, C::Key2, C::KeyCE}, "0", {"1  "}},
      {{C::Key1, C::KeyAdd, C::KeyClear}, "0", {"1  ", "Clear"}},
      {{C::Key1, C::KeyAdd, C::KeyCT}, "1", {}},
      {{C::Key2, C::Key0, C::Key0, C::KeyAdd, C::Key1, C::Key0, C::KeyPercent},
       "220",
       {"200  ", "10% +", rule, "220 =", ""}},
      {{C::Key4, C::KeyReciprocal}, "0.25", {}},
      {{C::Key8, C::KeyEquals, C::Key2, C::Key0, C::KeyChg},
       "12",
       {"8  ", rule, "8 =", "", "20 - 8", rule, "12 CH", ""}},
      {{C::Key5, C::KeyTax}, "5", {"5 Tx"}},
      {{C::Key5, C::KeyMS, C::KeyMC, C::KeyMR}, "0", {"5 MS", "Mem 1 Clear"}},
      {{C::Key5, C::KeyMPlus, C::KeyCE, C::KeyMR}, "5", {"5 M+"}},
      {{C::KeySecond, C::Key5, C::KeyMS}, "5", {"5 MS"}},
      {{C::KeyFeed}, "0", {""}},
      {{C::Key2, C::Key5, C::Key5, C::OptionHex}, "FF", {"(Hex)"}},
      {{C::OptionHex, C::KeyF, C::KeyA, C::OptionDec}, "250", {"(Hex)", "(Dec)"}},
      {{C::OptionHex, C::KeyB, C::KeyC, C::KeyD, C::KeyE, C::OptionBin}, "1011110011011110", {"(Hex)", "(Bin)"}},
      {{C::Key8, C::OptionOct}, "10", {"(Oct)"}},
      {{C::Key5, C::MenuDecimal2}, "5.00", {}},
      {{C::Key1, C::Key2, C::Key3, C::Key4, C::MenuDigitGrouping}, "1,234", {}},
  };
  for (const auto& row : rows) {
    // A fresh rig for each row keeps memories, number base and pending operators from leaking into
    // the next one.
    Rig rig;
    rig.Run(row.ids);
    // Names the row by its last command, so a row must hold at least one.
    SCOPED_TRACE(::testing::Message() << "ending " << static_cast<int>(*(row.ids.end() - 1)));
    EXPECT_EQ(rig.calc.DisplayText(), row.display);
    EXPECT_EQ(Lines(rig.tape), row.tape);
  }
  // The table's row with KeySecond shows the same display and tape as a plain store would, so the
  // key's own effect is checked here.
  Rig second;
  second.Run({C::KeySecond});
  EXPECT_TRUE(second.calc.Mem2Visible());
}

TEST(Dispatcher, DisabledKeysSendNothing) {
  Rig rig;
  // In binary only Key1 is taken from this list. A 2, an A, a sign or a point that got through
  // would change the display from "1".
  rig.Run({C::OptionBin, C::Key1, C::Key2, C::KeyA, C::KeySign, C::KeyPoint, C::KeyPercent, C::KeyTax,
           C::KeyReciprocal, C::KeyChg, C::KeyCnv, C::KeyArea, C::KeyVol, C::KeyLoan});
  EXPECT_EQ(rig.calc.DisplayText(), "1");
  // The last four keys do open windows in decimal, as the next test shows, so an empty list means
  // the number base stopped them.
  EXPECT_TRUE(rig.sink.calls.empty());
  EXPECT_EQ(Lines(rig.tape), (std::vector<std::string>{"(Bin)"}));
}

TEST(Dispatcher, WindowsAndMenuCommandsGoToTheSink) {
  const struct {
    CommandId id;
    // An empty list means the command must reach nothing, as with the id 4321, which the
    // dispatcher has to ignore.
    std::vector<std::string> calls;
  } rows[] = {
      {C::MenuSaveTape, {"save"}},     {C::MenuLoadTape, {"load"}},        {C::MenuPrintTape, {"print"}},
      {C::MenuOptions, {"options"}},   {C::MenuExit, {"exit"}},            {C::KeyCnv, {"conversion"}},
      {C::KeyArea, {"area"}},          {C::KeyVol, {"volume"}},            {C::KeyLoan, {"loan"}},
      {C::KeyHelp, {"help 0"}},        {C::MenuHelpTopics, {"help 0"}},    {C::MenuKeyboardEquivalents, {"help 500"}},
      {C::MenuAbout, {"about"}},       {C::MenuFile, {}},                  {C::TapeList, {}},
      {C::MainDisplay, {}},            {C::None, {}},                      {static_cast<CommandId>(4321), {}},
      {C::MenuCorrectEntry, {"correct"}}, {C::MenuUndoCorrection, {"undo"}}, {C::MenuRememberTape, {"remember"}},
      {C::MenuFind, {"find"}},         {C::MenuFindNext, {"find next"}},   {C::MenuFindPrevious, {"find previous"}},
      {C::MenuExportTape, {"export"}}, {C::MenuCopyLine, {"copy line"}},   {C::MenuCopyTape, {"copy tape"}},
      {C::MenuUseNumber, {"use number"}}, {C::MenuNote, {"note"}},
  };
  for (const auto& row : rows) {
    Rig rig;
    rig.Run({row.id});
    EXPECT_EQ(rig.sink.calls, row.calls) << static_cast<int>(row.id);
    // Commands handed to the sink must leave the tape untouched.
    EXPECT_EQ(Lines(rig.tape), std::vector<std::string>{}) << static_cast<int>(row.id);
  }
}

TEST(Dispatcher, CopyAndPaste) {
  // Grouping is on, so the copied text carries its comma, both in the sink and on the tape.
  Rig rig(1);
  rig.Run({C::Key1, C::Key2, C::Key3, C::Key4, C::KeyPoint, C::Key5, C::MenuCopy});
  EXPECT_EQ(rig.sink.calls, (std::vector<std::string>{"put 1,234.5"}));
  EXPECT_EQ(rig.tape.Line(0), "Copy (1,234.5)");

  rig.sink.clipboard = "2,000";
  rig.Run({C::MenuPaste, C::KeyAdd});
  EXPECT_EQ(rig.calc.DisplayText(), "2,000");
  EXPECT_EQ(rig.tape.Line(1), "2,000  ");

  // With an empty clipboard the display goes blank while the entry itself reads "0", so the two
  // are checked apart.
  rig.sink.clipboard.clear();
  rig.Run({C::MenuPaste});
  EXPECT_EQ(rig.calc.DisplayText(), "");
  EXPECT_EQ(rig.calc.State().entryText, "0");
}

TEST(Dispatcher, ViewMenu) {
  Rig rig(1);
  const struct {
    CommandId item;
    int decimals;
  } rows[] = {{C::MenuDecimal0, 0}, {C::MenuDecimal1, 1}, {C::MenuDecimal2, 2}, {C::MenuDecimal3, 3},
              {C::MenuDecimal4, 4}, {C::MenuFloating, kFloatingDecimals}};
  // The rig is shared on purpose: each choice has to replace the one before it.
  for (const auto& row : rows) {
    rig.Run({row.item});
    EXPECT_EQ(rig.calc.State().displayState, row.decimals);
    EXPECT_TRUE(rig.calc.MenuChecked(row.item));
  }
  rig.Run({C::MenuAutoDecimal});
  EXPECT_TRUE(rig.calc.MenuChecked(C::MenuAutoDecimal));
  // The command toggles: grouping starts at 1 here, so one press turns it off, while in the key
  // table it starts at 0 and turns on.
  rig.Run({C::MenuDigitGrouping});
  EXPECT_FALSE(rig.calc.MenuChecked(C::MenuDigitGrouping));
  EXPECT_EQ(rig.calc.State().digitGrouping, 0);
}

TEST(CommandIds, DigitKeys) {
  // The round trip alone would miss two keys swapped in both functions, so the lines below pin
  // both ends and the step from 9 to A.
  for (int value = 0; value < 16; ++value) EXPECT_EQ(DigitOfKey(DigitKey(value)), value);
  EXPECT_EQ(DigitKey(0), C::Key0);
  EXPECT_EQ(DigitKey(9), C::Key9);
  EXPECT_EQ(DigitKey(10), C::KeyA);
  EXPECT_EQ(DigitKey(15), C::KeyF);
  // Values just outside 0 to 15 give None, and keys that are not digits give -1, which cannot be
  // confused with the digit 0.
  EXPECT_EQ(DigitKey(16), C::None);
  EXPECT_EQ(DigitKey(-1), C::None);
  EXPECT_EQ(DigitOfKey(C::KeyAdd), -1);
  EXPECT_EQ(DigitOfKey(C::None), -1);
}

}  // namespace
}  // namespace quorix
