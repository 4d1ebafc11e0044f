#include "core/engine/added_keys.h"

#include <array>

namespace quorix {
namespace {

constexpr std::array<KeyDescription, 46> kDescriptions{{
    {CommandId::OptionDec, SystemOf(NumberBase::Decimal).fullName, "F6"},
    {CommandId::OptionHex, SystemOf(NumberBase::Hex).fullName, "F5"},
    {CommandId::OptionBin, SystemOf(NumberBase::Bin).fullName, "F8"},
    {CommandId::OptionOct, SystemOf(NumberBase::Oct).fullName, "F7"},
    {CommandId::KeyBack, "Backspace", "Backspace"},
    {CommandId::KeyCE, "Clear entry", "Delete"},
    {CommandId::KeyClear, "Clear", "Esc"},
    {CommandId::KeyCT, "Clear tape", "Shift+Esc"},
    {CommandId::KeyCnv, "Convert units", "Alt+1"},
    {CommandId::KeySecond, "Second memory bank", "Ctrl+N"},
    {CommandId::Key7, "7", "7"},
    {CommandId::Key8, "8", "8"},
    {CommandId::Key9, "9", "9"},
    {CommandId::KeyPercent, "Percent", "%"},
    {CommandId::KeyDivide, "Divide", "/"},
    {CommandId::KeyFeed, "Feed tape", "Up arrow"},
    {CommandId::KeyArea, "Area calculator", "Alt+2"},
    {CommandId::KeyMC, "Memory clear", "Ctrl+L"},
    {CommandId::Key4, "4", "4"},
    {CommandId::Key5, "5", "5"},
    {CommandId::Key6, "6", "6"},
    {CommandId::KeySubtract, "Minus", "-"},
    {CommandId::KeyMultiply, "Multiply", "*"},
    {CommandId::KeyTax, "Add tax", "T"},
    {CommandId::KeyVol, "Volume calculator", "Alt+3"},
    {CommandId::KeyMR, "Memory recall", "Ctrl+R"},
    {CommandId::Key1, "1", "1"},
    {CommandId::Key2, "2", "2"},
    {CommandId::Key3, "3", "3"},
    {CommandId::KeyAdd, "Plus", "+"},
    {CommandId::KeyEquals, "Equals", "= or Enter"},
    {CommandId::KeyChg, "Change", "G"},
    {CommandId::KeyLoan, "Loan calculator", "Alt+4"},
    {CommandId::KeyMS, "Memory store", "Ctrl+M"},
    {CommandId::KeySign, "Plus or minus", "F9"},
    {CommandId::Key0, "0", "0"},
    {CommandId::KeyPoint, "Decimal point", "."},
    {CommandId::KeyReciprocal, "Reciprocal", "R"},
    {CommandId::KeyHelp, "Help", "F1"},
    {CommandId::KeyMPlus, "Memory add", "Ctrl+Shift+P"},
    {CommandId::KeyA, "A", "A"},
    {CommandId::KeyB, "B", "B"},
    {CommandId::KeyC, "C", "C"},
    {CommandId::KeyD, "D", "D"},
    {CommandId::KeyE, "E", "E"},
    {CommandId::KeyF, "F", "F"},
}};

KeyAction Key(CommandId id) { return {id, id}; }

}  // namespace

KeyAction AddedKeyDown(int code, HeldModifiers held, NumberBase system) {
  const bool decimal = system == NumberBase::Decimal;
  if (held.alt) {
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
    if (held.shift) return code == 'P' ? Key(CommandId::KeyMPlus) : KeyAction{};
    switch (code) {
      case 'L': return Key(CommandId::KeyMC);
      case 'R': return Key(CommandId::KeyMR);
      case 'M': return Key(CommandId::KeyMS);
      case 'N': return Key(CommandId::KeySecond);
      default: return {};
    }
  }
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
