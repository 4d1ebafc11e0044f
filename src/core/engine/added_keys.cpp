/*
 * Turns the added key combinations into commands and holds the table of spoken names and key texts
 * for the window's controls. AddedKeyDown depends on its arguments alone: it settles Alt first,
 * then Ctrl, then the bare function keys, and each of the first two stages returns before the next
 * is reached. The table is not consulted for that, so a changed shortcut has to be edited both in
 * the switch and in the table's text. The two lookup functions hand out views of the same constant
 * table, which stay valid for the whole run.
 */
#include "core/engine/added_keys.h"

#include <array>

#include "core/ui_text.h"

namespace quorix {
namespace {

// The size must match the rows: one row too many does not compile, but one too few compiles and
// leaves an empty entry at the end. Row order is what KeyDescriptions hands out, which is why the
// options run F6, F5, F8, F7 here.
constexpr std::array<KeyDescription, 46> kDescriptions{{
    {CommandId::OptionDec, SystemOf(NumberBase::Decimal).fullName, "F6"},
    {CommandId::OptionHex, SystemOf(NumberBase::Hex).fullName, "F5"},
    {CommandId::OptionBin, SystemOf(NumberBase::Bin).fullName, "F8"},
    {CommandId::OptionOct, SystemOf(NumberBase::Oct).fullName, "F7"},
    {CommandId::KeyBack, QUORIX_UI_TEXT("Keys", "Backspace"), QUORIX_UI_TEXT("Keys", "Backspace")},
    {CommandId::KeyCE, QUORIX_UI_TEXT("Keys", "Clear entry"), QUORIX_UI_TEXT("Keys", "Delete")},
    {CommandId::KeyClear, QUORIX_UI_TEXT("Keys", "Clear"), "Esc"},
    {CommandId::KeyCT, QUORIX_UI_TEXT("Keys", "Clear tape"), QUORIX_UI_TEXT("Keys", "Shift+Esc")},
    {CommandId::KeyCnv, QUORIX_UI_TEXT("Keys", "Convert units"), "Alt+1"},
    {CommandId::KeySecond, QUORIX_UI_TEXT("Keys", "Second memory bank"), QUORIX_UI_TEXT("Keys", "Ctrl+N")},
    {CommandId::Key7, "7", "7"},
    {CommandId::Key8, "8", "8"},
    {CommandId::Key9, "9", "9"},
    {CommandId::KeyPercent, QUORIX_UI_TEXT("Keys", "Percent"), "%"},
    {CommandId::KeyDivide, QUORIX_UI_TEXT("Keys", "Divide"), "/"},
    {CommandId::KeyFeed, QUORIX_UI_TEXT("Keys", "Feed tape"), QUORIX_UI_TEXT("Keys", "Up arrow")},
    {CommandId::KeyArea, QUORIX_UI_TEXT("Keys", "Area calculator"), "Alt+2"},
    {CommandId::KeyMC, QUORIX_UI_TEXT("Keys", "Memory clear"), QUORIX_UI_TEXT("Keys", "Ctrl+L")},
    {CommandId::Key4, "4", "4"},
    {CommandId::Key5, "5", "5"},
    {CommandId::Key6, "6", "6"},
    {CommandId::KeySubtract, QUORIX_UI_TEXT("Keys", "Minus"), "-"},
    {CommandId::KeyMultiply, QUORIX_UI_TEXT("Keys", "Multiply"), "*"},
    {CommandId::KeyTax, QUORIX_UI_TEXT("Keys", "Add tax"), "T"},
    {CommandId::KeyVol, QUORIX_UI_TEXT("Keys", "Volume calculator"), "Alt+3"},
    {CommandId::KeyMR, QUORIX_UI_TEXT("Keys", "Memory recall"), QUORIX_UI_TEXT("Keys", "Ctrl+R")},
    {CommandId::Key1, "1", "1"},
    {CommandId::Key2, "2", "2"},
    {CommandId::Key3, "3", "3"},
    {CommandId::KeyAdd, QUORIX_UI_TEXT("Keys", "Plus"), "+"},
    {CommandId::KeyEquals, QUORIX_UI_TEXT("Keys", "Equals"), QUORIX_UI_TEXT("Keys", "= or Enter")},
    {CommandId::KeyChg, QUORIX_UI_TEXT("Keys", "Change"), "G"},
    {CommandId::KeyLoan, QUORIX_UI_TEXT("Keys", "Loan calculator"), "Alt+4"},
    {CommandId::KeyMS, QUORIX_UI_TEXT("Keys", "Memory store"), QUORIX_UI_TEXT("Keys", "Ctrl+M")},
    {CommandId::KeySign, QUORIX_UI_TEXT("Keys", "Plus or minus"), "F9"},
    {CommandId::Key0, "0", "0"},
    {CommandId::KeyPoint, QUORIX_UI_TEXT("Keys", "Decimal point"), "."},
    {CommandId::KeyReciprocal, QUORIX_UI_TEXT("Keys", "Reciprocal"), "R"},
    {CommandId::KeyHelp, QUORIX_UI_TEXT("Keys", "Help"), "F1"},
    {CommandId::KeyMPlus, QUORIX_UI_TEXT("Keys", "Memory add"), QUORIX_UI_TEXT("Keys", "Ctrl+Shift+P")},
    {CommandId::KeyA, "A", "A"},
    {CommandId::KeyB, "B", "B"},
    {CommandId::KeyC, "C", "C"},
    {CommandId::KeyD, "D", "D"},
    {CommandId::KeyE, "E", "E"},
    {CommandId::KeyF, "F", "F"},
}};

// Puts the command in both fields, unlike the function keys below, which leave the first one None.
KeyAction Key(CommandId id) { return {id, id}; }

}  // namespace

KeyAction AddedKeyDown(int code, HeldModifiers held, NumberBase system) {
  const bool decimal = system == NumberBase::Decimal;
  if (held.alt) {
    // Ctrl+Alt is also how Windows reports AltGr, so typing a character with it starts no command.
    // Shift is not looked at here: Alt+Shift+1 acts as Alt+1.
    if (held.ctrl) return {};
    switch (code) {
      case '1': return decimal ? Key(CommandId::KeyCnv) : KeyAction{};
      case '2': return decimal ? Key(CommandId::KeyArea) : KeyAction{};
      case '3': return decimal ? Key(CommandId::KeyVol) : KeyAction{};
      case '4': return decimal ? Key(CommandId::KeyLoan) : KeyAction{};
      default: return {};
    }
  }
  if (held.ctrl) {
    // Returns for every code, so Ctrl+Shift+M does not fall through to the memory store of Ctrl+M.
    if (held.shift) return code == 'P' ? Key(CommandId::KeyMPlus) : KeyAction{};
    switch (code) {
      case 'L': return Key(CommandId::KeyMC);
      case 'R': return Key(CommandId::KeyMR);
      case 'M': return Key(CommandId::KeyMS);
      case 'N': return Key(CommandId::KeySecond);
      default: return {};
    }
  }
  // Reached only without Alt and Ctrl; Shift makes no difference, so Shift+F5 also selects Hex.
  switch (code) {
    case vk::F5: return {CommandId::None, CommandId::OptionHex};
    case vk::F6: return {CommandId::None, CommandId::OptionDec};
    case vk::F7: return {CommandId::None, CommandId::OptionOct};
    case vk::F8: return {CommandId::None, CommandId::OptionBin};
    default: return {};
  }
}

std::span<const KeyDescription> KeyDescriptions() { return kDescriptions; }

const KeyDescription* DescriptionOf(CommandId id) {
  for (const KeyDescription& entry : kDescriptions) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace quorix
