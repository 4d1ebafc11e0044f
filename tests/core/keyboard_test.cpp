// The keyboard table: key-down rows with their conditions, key-up releases, and whole
// keystroke sequences through the dispatcher.
#include "core/engine/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/engine/dispatcher.h"
#include "core/help/help_topics.h"
#include "core/number/display_state.h"
#include "recording_sink.h"

namespace quorix {
namespace {

using C = CommandId;

// A displayState int holds either a decimals setting or one of the base states; NumberSystemOf
// folds it into the NumberBase that KeyDown takes, so several ints can mean decimal.
constexpr int kDec = kFloatingDecimals;
constexpr int kHex = kStateHex;
constexpr int kBin = kStateBin;
constexpr int kOct = kStateOct;

// The drawn button and the command are kept apart because they can differ: Shift+Esc runs KeyCT
// and Ctrl+C runs MenuCopy, yet both report None as the pressed key.
struct DownRow {
  int displayState;
  bool shift;
  bool ctrl;
  int code;
  CommandId pressed;  // drawn pressed
  CommandId command;  // run
};

TEST(KeyDown, RowsAndConditions) {
  // The digit rows sit on the edges of each base: '2' is refused in binary, '7' is the last digit
  // octal takes and '8' the first it refuses. A shifted '5' in hex gives None rather than falling
  // back to Key5, while a shifted '8' multiplies even in binary, where the plain digit would not
  // count.
  const DownRow rows[] = {
      {kDec, false, false, vk::Back, C::KeyBack, C::KeyBack},
      {kHex, false, false, vk::Delete, C::KeyCE, C::KeyCE},
      {kDec, false, false, vk::Escape, C::KeyClear, C::KeyClear},
      {kBin, true, false, vk::Escape, C::None, C::KeyCT},
      {kDec, false, false, vk::Up, C::KeyFeed, C::KeyFeed},
      {kBin, false, false, '0', C::Key0, C::Key0},
      {kBin, false, false, vk::Numpad0 + 1, C::Key1, C::Key1},
      {kBin, false, false, '2', C::None, C::None},
      {kOct, false, false, '7', C::Key7, C::Key7},
      {kOct, false, false, vk::Numpad0 + 4, C::Key4, C::Key4},
      {kDec, true, false, '5', C::KeyPercent, C::KeyPercent},
      {kDec, true, false, vk::Numpad0 + 5, C::KeyPercent, C::KeyPercent},
      {kHex, true, false, '5', C::None, C::None},
      {kDec, false, false, '5', C::Key5, C::Key5},
      {kBin, false, false, '5', C::None, C::None},
      {kBin, true, false, '8', C::KeyMultiply, C::KeyMultiply},
      {kOct, true, false, '8', C::KeyMultiply, C::KeyMultiply},
      {kHex, false, false, '8', C::Key8, C::Key8},
      {kOct, false, false, '8', C::None, C::None},
      {kOct, false, false, '9', C::None, C::None},
      {kDec, false, false, vk::Numpad0 + 9, C::Key9, C::Key9},
      {kDec, true, false, '9', C::Key9, C::Key9},  // Shift matters only for 5, 8 and =
      {kDec, false, false, vk::OemPeriod, C::KeyPoint, C::KeyPoint},
      {kDec, false, false, vk::Decimal, C::KeyPoint, C::KeyPoint},
      {kHex, false, false, vk::OemPeriod, C::None, C::None},
      {kBin, false, false, vk::Add, C::KeyAdd, C::KeyAdd},
      {kDec, true, false, vk::OemPlus, C::KeyAdd, C::KeyAdd},
      {kDec, false, false, vk::OemPlus, C::KeyEquals, C::KeyEquals},
      {kOct, false, false, vk::Return, C::KeyEquals, C::KeyEquals},
      {kDec, false, false, vk::Multiply, C::KeyMultiply, C::KeyMultiply},
      {kDec, false, false, vk::Subtract, C::KeySubtract, C::KeySubtract},
      {kHex, false, false, vk::OemMinus, C::KeySubtract, C::KeySubtract},
      {kDec, false, false, vk::OemSlash, C::KeyDivide, C::KeyDivide},
      {kBin, false, false, vk::Divide, C::KeyDivide, C::KeyDivide},
      {kHex, false, false, 'A', C::KeyA, C::KeyA},
      {kHex, false, false, 'B', C::KeyB, C::KeyB},
      {kHex, false, false, 'C', C::KeyC, C::KeyC},
      {kHex, false, false, 'D', C::KeyD, C::KeyD},
      {kHex, false, false, 'E', C::KeyE, C::KeyE},
      {kHex, false, false, 'F', C::KeyF, C::KeyF},
      {kDec, false, false, 'A', C::None, C::None},
      {kDec, false, false, 'C', C::None, C::None},
      {kDec, false, true, 'C', C::None, C::MenuCopy},
      {kHex, false, true, 'C', C::None, C::MenuCopy},
      {kDec, false, false, 'G', C::KeyChg, C::KeyChg},
      {kHex, false, false, 'G', C::None, C::None},
      {kDec, false, false, 'R', C::KeyReciprocal, C::KeyReciprocal},
      {kDec, false, false, 'T', C::KeyTax, C::KeyTax},
      {kOct, false, false, 'T', C::None, C::None},
      {kDec, false, true, 'V', C::None, C::MenuPaste},
      {kDec, false, false, 'V', C::None, C::None},
      {kDec, false, false, vk::F9, C::KeySign, C::KeySign},
      {kBin, false, false, vk::F9, C::None, C::None},
      {kHex, false, false, vk::F1, C::KeyHelp, C::KeyHelp},
      {kDec, false, false, vk::Tab, C::None, C::None},
      {kDec, false, false, 'Z', C::None, C::None},
      {2, true, false, '5', C::KeyPercent, C::KeyPercent},  // fixed decimals are decimal too
  };
  for (const auto& row : rows) {
    // The modifiers are preset and the state is new for each row because KeyDown can change it;
    // with a shared state, the Shift+Esc row would leave its mark on the rows after it.
    KeyboardState state{row.shift, row.ctrl};
    const KeyAction action = KeyDown(state, NumberSystemOf(row.displayState), row.code);
    // The code is printed as an int, so a failing '5' row shows up as code 53.
    SCOPED_TRACE(::testing::Message() << "code " << row.code << " state " << row.displayState << " shift " << row.shift
                                      << " ctrl " << row.ctrl);
    EXPECT_EQ(action.pressedKey, row.pressed);
    EXPECT_EQ(action.command, row.command);
  }
}

// One state runs through the whole test, so the order of the calls matters: each expectation rests
// on the flags the earlier presses left behind.
TEST(KeyDown, ShiftAndCtrlAreTracked) {
  KeyboardState state;
  constexpr NumberBase dec = NumberBase::Decimal;
  EXPECT_EQ(KeyDown(state, dec, vk::Shift).command, C::None);
  EXPECT_TRUE(state.shiftDown);
  EXPECT_EQ(KeyDown(state, dec, vk::Control).command, C::None);
  EXPECT_TRUE(state.ctrlDown);
  // Shift+Esc runs CT and forgets Shift, so a second Esc clears.
  EXPECT_EQ(KeyDown(state, dec, vk::Escape).command, C::KeyCT);
  // KeyDown itself drops the flag here, with no KeyUp for Shift in between. A change that clears
  // Shift only on release would turn the next Esc into another CT.
  EXPECT_FALSE(state.shiftDown);
  EXPECT_EQ(KeyDown(state, dec, vk::Escape).command, C::KeyClear);
  // Releasing a modifier returns None because no button was drawn for it; the call matters for the
  // flag it clears.
  EXPECT_EQ(KeyUp(state, vk::Control), C::None);
  EXPECT_FALSE(state.ctrlDown);
  // Shift has to go down again first, as Esc already cleared the flag; otherwise the last check
  // would hold without KeyUp doing anything.
  KeyDown(state, dec, vk::Shift);
  EXPECT_EQ(KeyUp(state, vk::Shift), C::None);
  EXPECT_FALSE(state.shiftDown);
}

// KeyUp picks the button from the key code and the Shift flag at the moment of release: '5' gives
// KeyPercent with Shift and Key5 without. It can name a button that the press never drew, as '2'
// does after a press in binary.
TEST(KeyUp, ReleasesTheDrawnKey) {
  const struct {
    bool shift;
    int code;
    CommandId released;
  } rows[] = {
      {false, vk::Back, C::KeyBack},    {false, vk::Up, C::KeyFeed},       {false, vk::Delete, C::KeyCE},
      {true, vk::Escape, C::KeyCT},     {false, vk::Escape, C::KeyClear},  {false, '0', C::Key0},
      {false, vk::Numpad0 + 9, C::Key9}, {false, '2', C::Key2},            {true, '5', C::KeyPercent},
      {false, vk::Numpad0 + 5, C::Key5}, {true, vk::Numpad0 + 8, C::KeyMultiply}, {false, '8', C::Key8},
      {false, vk::OemPeriod, C::KeyPoint}, {false, vk::Decimal, C::KeyPoint}, {false, vk::Add, C::KeyAdd},
      {true, vk::OemPlus, C::KeyAdd},   {false, vk::OemPlus, C::KeyEquals}, {false, vk::Return, C::KeyEquals},
      {false, vk::Multiply, C::KeyMultiply}, {false, vk::Subtract, C::KeySubtract},
      {false, vk::OemMinus, C::KeySubtract}, {false, vk::OemSlash, C::KeyDivide}, {false, vk::Divide, C::KeyDivide},
      {false, 'A', C::KeyA},            {false, 'F', C::KeyF},             {false, 'G', C::KeyChg},
      {false, 'R', C::KeyReciprocal},   {false, 'T', C::KeyTax},           {false, vk::F9, C::KeySign},
      {false, vk::F1, C::KeyHelp},      {false, 'V', C::None},             {false, vk::Tab, C::None},
  };
  for (const auto& row : rows) {
    // Key-up has no condition on the number system.
    KeyboardState state{row.shift, false};
    EXPECT_EQ(KeyUp(state, row.code), row.released) << "code " << row.code << " shift " << row.shift;
  }
}

// Ties the help text to the key table from both sides: each line must stand in the help word for
// word, and the key it names must run the command. Rewording the help or moving a key therefore
// means changing the row as well.
TEST(KeyDown, HelpListsWhatTheTableDoes) {
  // Lines of Help > Keyboard Equivalents ("button<Tab>keys") that the classic table serves,
  // each with a key press it names and the command that press must run.
  constexpr NumberBase dec = NumberBase::Decimal;
  const struct {
    std::string_view line;
    int code;
    bool shift;
    bool ctrl;
    NumberBase system;
    CommandId command;
  } rows[] = {
      {"0-9\t0-9", '0', false, false, dec, C::Key0},
      {"0-9\t0-9", vk::Numpad0 + 9, false, false, dec, C::Key9},
      {"A-F\tA-F", 'A', false, false, NumberBase::Hex, C::KeyA},
      {"A-F\tA-F", 'F', false, false, NumberBase::Hex, C::KeyF},
      {".\t.", vk::OemPeriod, false, false, dec, C::KeyPoint},
      {"+/-\tF9", vk::F9, false, false, dec, C::KeySign},
      {"Back\tBackspace", vk::Back, false, false, dec, C::KeyBack},
      {"CE\tDelete", vk::Delete, false, false, dec, C::KeyCE},
      {"Clear\tEsc", vk::Escape, false, false, dec, C::KeyClear},
      {"CT\tShift + Esc", vk::Escape, true, false, dec, C::KeyCT},
      {"+\t+", vk::OemPlus, true, false, dec, C::KeyAdd},
      {"-\t-", vk::OemMinus, false, false, dec, C::KeySubtract},
      {"\xD7\t*", '8', true, false, dec, C::KeyMultiply},
      {"\xF7\t/", vk::OemSlash, false, false, dec, C::KeyDivide},
      {"=\t= or Enter", vk::OemPlus, false, false, dec, C::KeyEquals},
      {"=\t= or Enter", vk::Return, false, false, dec, C::KeyEquals},
      {"%\t%", '5', true, false, dec, C::KeyPercent},
      {"1/x\tr", 'R', false, false, dec, C::KeyReciprocal},
      {"+Tax\tt", 'T', false, false, dec, C::KeyTax},
      {"Chg\tg", 'G', false, false, dec, C::KeyChg},
      {"Feed\t<UP ARROW>", vk::Up, false, false, dec, C::KeyFeed},
      {"Help\tF1", vk::F1, false, false, dec, C::KeyHelp},
      {"Copy\tCtrl-C", 'C', false, true, dec, C::MenuCopy},
      {"Paste\tCtrl-V", 'V', false, true, dec, C::MenuPaste},
  };
  // The added line breaks let the first and last lines of the topic match in the same way as those
  // in the middle.
  const std::string help = "\r\n" + std::string(HelpTopicText(500)) + "\r\n";
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // Searching with a line break on both sides demands a whole line. Without the closing one, a
    // row of "=\t=" would be found at the start of "=\t= or Enter".
    EXPECT_NE(help.find("\r\n" + std::string(row.line) + "\r\n"), std::string::npos) << "not in the help";
    KeyboardState state{row.shift, row.ctrl};
    // Only the command is compared, since Copy, Paste and CT run without a drawn button.
    EXPECT_EQ(KeyDown(state, row.system, row.code).command, row.command);
  }
}

using NoWindows = test::RecordingSink;

// A keyboard in front of a calculator: key codes pressed and released in turn, in the number
// system the calculator shows; Shift and Ctrl stay down until released.
struct Keys {
  // The calculator and the sink are held by reference, so they must outlive this object; only the
  // modifier state is its own.
  Calculator& calc;
  NoWindows& sink;
  KeyboardState state;
  void Type(std::initializer_list<int> codes) {
    for (int code : codes) {
      // The number system is read from the calculator again for each key, so a key that changes
      // the base already affects how the next one is read.
      Dispatch(KeyDown(state, NumberSystemOf(calc.State().displayState), code).command, calc, sink);
      // Shift and Ctrl are left down so that they act on the codes after them; released at once,
      // {Shift, '5'} would type a 5 instead of running percent. The caller ends them with Release.
      if (code != vk::Shift && code != vk::Control) KeyUp(state, code);
    }
  }
  void Release(int code) { KeyUp(state, code); }
};

TEST(Keyboard, SequencesReachTheEngine) {
  Tape tape;
  Calculator calc(tape);
  NoWindows sink;
  Keys keys{calc, sink, {}};
  // Shift turns the = key into +; without it this would run KeyEquals.
  keys.Type({'1', '2', vk::Shift, vk::OemPlus});
  keys.Release(vk::Shift);
  keys.Type({'3', vk::Return});
  EXPECT_EQ(calc.DisplayText(), "15");
  ASSERT_EQ(tape.Count(), 5u);
  EXPECT_EQ(tape.Line(0), "12  ");
  EXPECT_EQ(tape.Line(1), "3 +");
  EXPECT_EQ(tape.Line(3), "15 =");

  // Percent after an addition works on the first operand and finishes the sum without Enter: 10 %
  // of 200 is 20, and 200 + 20 shows 220.
  keys.Type({'2', '0', '0', vk::Add, '1', '0', vk::Shift, '5'});
  keys.Release(vk::Shift);
  EXPECT_EQ(calc.DisplayText(), "220");

  keys.Type({vk::Control, 'C'});
  keys.Release(vk::Control);
  EXPECT_EQ(sink.clipboard, "220");
  // Copying also leaves a note on the tape, which is why the last line is looked up from the
  // count.
  EXPECT_EQ(tape.Line(tape.Count() - 1), "Copy (220)");
  // The sink's clipboard works in both directions: Copy wrote to it above, and Paste now takes
  // this text from it.
  sink.clipboard = "42";
  keys.Type({vk::Control, 'V'});
  keys.Release(vk::Control);
  EXPECT_EQ(calc.DisplayText(), "42");
  keys.Type({'C', vk::Delete});  // C alone types nothing in decimal
  EXPECT_EQ(calc.DisplayText(), "0");

  // From here KeyDown sees hex through the calculator's state, so the same 'C' that was ignored
  // above now types a digit. Backspace then takes back the 9, leaving CAFE.
  calc.SelectNumberBase(1);
  keys.Type({'C', 'A', 'F', 'E', '9', vk::Back});
  EXPECT_EQ(calc.DisplayText(), "CAFE");
  keys.Type({vk::F9, 'T', 'R', 'G', vk::Shift, '5'});
  // The refused '5' does not clear Shift the way Esc does; the flag stays until Release.
  EXPECT_TRUE(keys.state.shiftDown);
  keys.Release(vk::Shift);
  EXPECT_FALSE(keys.state.shiftDown);
  EXPECT_EQ(calc.DisplayText(), "CAFE");  // the decimal-only keys do nothing here
}

}  // namespace
}  // namespace quorix
