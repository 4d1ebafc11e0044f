// The keyboard equivalents added beside the classic table, the key descriptions, and paste
// in decimal-comma locales.
#include "core/engine/added_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "calculator_script.h"
#include "core/engine/dispatcher.h"
#include "recording_sink.h"

namespace quorix {
namespace {

using C = CommandId;

constexpr NumberBase kDec = NumberBase::Decimal;
constexpr NumberBase kHex = NumberBase::Hex;
constexpr NumberBase kBin = NumberBase::Bin;

TEST(AddedKeys, RowsAndConditions) {
  const HeldModifiers none{}, ctrl{.ctrl = true}, ctrlShift{.ctrl = true, .shift = true}, alt{.alt = true},
      shift{.shift = true}, ctrlAlt{.ctrl = true, .alt = true};
  const struct {
    int code;
    HeldModifiers held;
    NumberBase state;
    CommandId pressed;
    CommandId command;
  } rows[] = {
      {'L', ctrl, kDec, C::KeyMC, C::KeyMC},
      {'R', ctrl, kHex, C::KeyMR, C::KeyMR},
      {'M', ctrl, kBin, C::KeyMS, C::KeyMS},
      {'P', ctrlShift, kDec, C::KeyMPlus, C::KeyMPlus},
      {'P', ctrl, kDec, C::None, C::None},  // Ctrl+P stays Print Tape
      {'N', ctrl, kHex, C::KeySecond, C::KeySecond},
      {'L', none, kDec, C::None, C::None},
      {'R', none, kDec, C::None, C::None},  // R alone is still 1/x, from the classic table
      {'L', ctrlShift, kDec, C::None, C::None},
      {vk::F5, none, kDec, C::None, C::OptionHex},
      {vk::F6, none, kHex, C::None, C::OptionDec},
      {vk::F7, shift, kDec, C::None, C::OptionOct},
      {vk::F8, none, kDec, C::None, C::OptionBin},
      {vk::F5, ctrl, kDec, C::None, C::None},
      {'1', alt, kDec, C::KeyCnv, C::KeyCnv},
      {'2', alt, kDec, C::KeyArea, C::KeyArea},
      {'3', alt, kDec, C::KeyVol, C::KeyVol},
      {'4', alt, kDec, C::KeyLoan, C::KeyLoan},
      {'1', alt, kHex, C::None, C::None},  // the window keys work in the decimal system only
      {'5', alt, kDec, C::None, C::None},
      {'1', ctrlAlt, kDec, C::None, C::None},
      {'1', none, kDec, C::None, C::None},
      {vk::Tab, none, kDec, C::None, C::None},
  };
  for (const auto& row : rows) {
    const KeyAction action = AddedKeyDown(row.code, row.held, row.state);
    SCOPED_TRACE(::testing::Message() << "code " << row.code << " ctrl " << row.held.ctrl << " shift "
                                      << row.held.shift << " alt " << row.held.alt << " system " << static_cast<int>(row.state));
    EXPECT_EQ(action.pressedKey, row.pressed);
    EXPECT_EQ(action.command, row.command);
  }
}

// None of the added keys is a key of the classic table: the classic table does nothing with
// them (or, for Ctrl+R, only what R alone does).
TEST(AddedKeys, CollideWithNoClassicKey) {
  for (const int code : {int{'L'}, int{'M'}, int{'N'}, int{'P'}, vk::F5, vk::F6, vk::F7, vk::F8}) {
    for (const bool ctrl : {false, true}) {
      KeyboardState state;
      state.ctrlDown = ctrl;
      EXPECT_EQ(KeyDown(state, kDec, code).command, C::None) << code;
    }
  }
  // Reserved for the tape corrections: Ctrl+Up, Ctrl+Down, F2, Ctrl+Z.
  for (const int code : {vk::Up, 40, 113, int{'Z'}}) {
    for (const HeldModifiers held : {HeldModifiers{}, HeldModifiers{.ctrl = true}}) {
      EXPECT_EQ(AddedKeyDown(code, held, kDec).command, C::None) << code;
    }
  }
}

TEST(KeyDescriptions, EveryKeyAndOptionOnceWithANameAndAKey) {
  std::set<CommandId> seen;
  std::set<std::string_view> names;
  for (const KeyDescription& entry : KeyDescriptions()) {
    EXPECT_TRUE(seen.insert(entry.id).second) << static_cast<int>(entry.id);
    EXPECT_TRUE(names.insert(entry.spokenName).second) << entry.spokenName;
    EXPECT_FALSE(entry.keyboard.empty()) << entry.spokenName;
    EXPECT_EQ(DescriptionOf(entry.id), &entry);
  }
  EXPECT_EQ(seen.size(), 42u + 4u);
  EXPECT_EQ(DescriptionOf(C::MenuCopy), nullptr);
  EXPECT_EQ(DescriptionOf(C::KeySign)->spokenName, "Plus or minus");
  EXPECT_EQ(DescriptionOf(C::KeyMPlus)->keyboard, "Ctrl+Shift+P");
}

// Each added key, typed as the window hands it over, reaches its operation.
TEST(AddedKeys, ReachTheEngine) {
  script::Rig rig;
  test::RecordingSink sink;
  const auto press = [&](int code, HeldModifiers held) {
    Dispatch(AddedKeyDown(code, held, NumberSystemOf(rig.calc.State().displayState)).command, rig.calc, sink);
  };
  rig.Run("42");
  press('M', {.ctrl = true});
  rig.Run("8");
  press('P', {.ctrl = true, .shift = true});
  press('R', {.ctrl = true});
  EXPECT_EQ(rig.calc.DisplayText(), "50");
  press('L', {.ctrl = true});
  press('R', {.ctrl = true});
  EXPECT_EQ(rig.calc.DisplayText(), "0");
  press('N', {.ctrl = true});
  EXPECT_TRUE(rig.calc.Mem2Visible());
  press(vk::F5, {});
  EXPECT_EQ(rig.calc.SelectedBase(), 1);
  press('1', {.alt = true});  // no window keys outside the decimal system
  press(vk::F8, {});
  EXPECT_EQ(rig.calc.SelectedBase(), 2);
  press(vk::F7, {});
  EXPECT_EQ(rig.calc.SelectedBase(), 3);
  press(vk::F6, {});
  EXPECT_EQ(rig.calc.SelectedBase(), 0);
  for (const int code : {1, 2, 3, 4}) press('0' + code, {.alt = true});
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"conversion", "area", "volume", "loan"}));
}

// One table of pasted texts and locales: what the display shows, and what + then takes.
TEST(DecimalCommaPaste, TextsAndLocales) {
  const NumberConvention english{};                            // en_US, C
  const NumberConvention german{true, "."};                     // de_DE
  const NumberConvention french{true, " \xA0"};                 // fr_FR (a space groups)
  const NumberConvention swissGerman{false, "'"};               // de_CH writes a decimal point
  const struct {
    const char* text;
    const NumberConvention& convention;
    const char* shown;
    const char* firstTapeLine;
  } rows[] = {
      {"7,25", german, "7.25", "7.25  "},
      {"1.234,56", german, "1234.56", "1234.56  "},
      {"-0,5", german, "-0.5", "-0.5  "},
      {" 7,25\r\n", german, "7.25", "7.25  "},
      {"12,3456", german, "12.3456", "12.3456  "},
      {"0,125", german, "0.125", "0.125  "},
      {"1234,567", german, "1234.567", "1234.567  "},
      {"1.234.567,8", german, "1234567.8", "1234567.8  "},
      {"1 234,5", french, "1234.5", "1234.5  "},
      {"1\xA0" "234,5", french, "1234.5", "1234.5  "},
      {"-1 234 567,25", french, "-1234567.25", "-1234567.25  "},
      {"1\xA0" "234\xA0" "567,25", french, "1234567.25", "1234567.25  "},
      {"7,25\xA0", french, "7.25", "7.25  "},
      {"7,25\xA0", german, "7.25", "7.25  "},
      {"\xA0-7,25", german, "-7.25", "-7.25  "},
      // Could be thousands, or not a decimal-comma number: pasted as written.
      {"1,234", german, "1,234", "1234  "},
      {"12,345", german, "12,345", "12345  "},
      {"1,234.5", german, "1,234.5", "1234.5  "},
      {"1,2,3", german, "1,2,3", "123  "},
      {"1.23,4", german, "1.23,4", "1.234  "},
      {"1.23,45", german, "1.23,45", "1.2345  "},
      {"1234.567,89", german, "1234.567,89", "1234.56789  "},
      {"1.2345,6", german, "1.2345,6", "1.23456  "},
      {"1 23,5", french, "1 23,5", "1  "},
      {"7,", german, "7,", "7  "},
      {"abc", german, "abc", "0  "},
      {"7.25", german, "7.25", "7.25  "},
      {"1.234", german, "1.234", "1.234  "},
      {"1 234,5", german, "1 234,5", "1  "},
      // No decimal comma in the locale: the classic reading.
      {"7,25", english, "7,25", "725  "},
      {"1.234,56", english, "1.234,56", "1.23456  "},
      {"7,25", swissGerman, "7,25", "725  "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    script::Rig rig;
    rig.calc.SetNumberConvention(row.convention);
    rig.calc.PressPaste(row.text);
    EXPECT_EQ(rig.calc.DisplayText(), row.shown);
    rig.Run("+");
    ASSERT_GE(rig.tape.Count(), 1u);
    EXPECT_EQ(rig.tape.Line(0), row.firstTapeLine);
  }
  // Outside the decimal system a pasted text always goes in as written.
  script::Rig hex({.displayState = kStateHex});
  hex.calc.SetNumberConvention(german);
  hex.calc.PressPaste("7,25");
  EXPECT_EQ(hex.calc.DisplayText(), "7,25");
  // The pasted number is the entry, so typing extends it.
  script::Rig rig;
  rig.calc.SetNumberConvention(german);
  rig.calc.PressPaste("7,25");
  rig.Run("1");
  EXPECT_EQ(rig.calc.DisplayText(), "7.251");
}

}  // namespace
}  // namespace quorix
