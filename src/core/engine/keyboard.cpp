// The keyboard table: virtual-key codes to the calculator key drawn pressed and the command.
#include "core/engine/keyboard.h"

namespace quorix {
namespace {

// The digit 0..9 of a top-row or numeric-pad digit code, else -1.
int DigitOfCode(int code) {
  // Top row and numeric pad give the same value, so callers can't tell them apart: Digit0 + 5 and
  // Numpad0 + 5 both come out as 5.
  if (code >= vk::Digit0 && code <= vk::Digit0 + 9) return code - vk::Digit0;
  if (code >= vk::Numpad0 && code <= vk::Numpad0 + 9) return code - vk::Numpad0;
  return -1;
}

// The usual case, where the key drawn pressed is also the command to run. Shortcuts build their
// KeyAction by hand, with None as the drawn key.
KeyAction Key(CommandId id) { return {id, id}; }

}  // namespace

// Maps one press to an action, updating `state` on the way. Shift and Control only set their
// flags, which later calls read, so both KeyDown and KeyUp must see every code in the order it
// came. An empty action means the key does nothing in this number system.
KeyAction KeyDown(KeyboardState& state, NumberBase system, int code) {
  const bool decimal = system == NumberBase::Decimal;
  // A digit or letter key, when the number system has that digit.
  const auto digitKey = [radix = SystemOf(system).radix](int value) {
    // With radix 16 the value 12 passes and gives its digit key; with radix 10 it gives the empty
    // action.
    return value < radix ? Key(DigitKey(value)) : KeyAction{};
  };

  switch (code) {
    case vk::Back: return Key(CommandId::KeyBack);
    case vk::Shift: state.shiftDown = true; return {};
    case vk::Control: state.ctrlDown = true; return {};
    case vk::Delete: return Key(CommandId::KeyCE);
    case vk::Escape:
      if (state.shiftDown) {
        // Shift is forgotten once used: another Escape gives KeyClear unless a new Shift press
        // comes first.
        state.shiftDown = false;
        return {CommandId::None, CommandId::KeyCT};
      }
      return Key(CommandId::KeyClear);
    case vk::Up: return Key(CommandId::KeyFeed);
    default: break;
  }

  const int digit = DigitOfCode(code);
  if (digit >= 0) {
    // Shifted 5 and 8 must be tested before the plain digit. Outside decimal, Shift+5 does nothing
    // rather than entering a 5.
    if (digit == 5 && state.shiftDown) return decimal ? Key(CommandId::KeyPercent) : KeyAction{};
    // No radix test here, so Shift+8 multiplies even where 8 is not a digit.
    if (digit == 8 && state.shiftDown) return Key(CommandId::KeyMultiply);
    return digitKey(digit);
  }

  switch (code) {
    case vk::OemPeriod:
    case vk::Decimal: return decimal ? Key(CommandId::KeyPoint) : KeyAction{};
    case vk::Add: return Key(CommandId::KeyAdd);
    case vk::OemPlus: return Key(state.shiftDown ? CommandId::KeyAdd : CommandId::KeyEquals);
    case vk::Return: return Key(CommandId::KeyEquals);
    case vk::Multiply: return Key(CommandId::KeyMultiply);
    case vk::Subtract:
    case vk::OemMinus: return Key(CommandId::KeySubtract);
    case vk::OemSlash:
    case vk::Divide: return Key(CommandId::KeyDivide);
    case vk::LetterA + 2:  // C
      // Control wins over the digit C in every number system, and no calculator key is drawn
      // pressed.
      if (state.ctrlDown) return {CommandId::None, CommandId::MenuCopy};
      return digitKey(12);
    case vk::LetterA:
    case vk::LetterA + 1:
    case vk::LetterA + 3:
    case vk::LetterA + 4:
    // A to F stand for 10 to 15: LetterA + 5 gives 10 + 5 = 15.
    case vk::LetterA + 5: return digitKey(10 + code - vk::LetterA);
    case 'G': return decimal ? Key(CommandId::KeyChg) : KeyAction{};
    case 'R': return decimal ? Key(CommandId::KeyReciprocal) : KeyAction{};
    case 'T': return decimal ? Key(CommandId::KeyTax) : KeyAction{};
    case 'V': return state.ctrlDown ? KeyAction{CommandId::None, CommandId::MenuPaste} : KeyAction{};
    case vk::F9: return decimal ? Key(CommandId::KeySign) : KeyAction{};
    case vk::F1: return Key(CommandId::KeyHelp);
    default: return {};
  }
}

// Names the calculator key that goes with a released code. It knows no number system, so it can
// name a key for which KeyDown gave an empty action, such as G outside decimal.
CommandId KeyUp(KeyboardState& state, int code) {
  switch (code) {
    case vk::Back: return CommandId::KeyBack;
    case vk::Shift: state.shiftDown = false; return CommandId::None;
    case vk::Control: state.ctrlDown = false; return CommandId::None;
    case vk::Up: return CommandId::KeyFeed;
    case vk::Delete: return CommandId::KeyCE;
    case vk::Escape: return state.shiftDown ? CommandId::KeyCT : CommandId::KeyClear;
    default: break;
  }
  const int digit = DigitOfCode(code);
  // Shift counts as it stands at the release, not as it stood at the press.
  if (digit == 5) return state.shiftDown ? CommandId::KeyPercent : CommandId::Key5;
  if (digit == 8) return state.shiftDown ? CommandId::KeyMultiply : CommandId::Key8;
  if (digit >= 0) return DigitKey(digit);
  // Control is not looked at: releasing C gives digit key 12 after a copy too.
  if (code >= vk::LetterA && code <= vk::LetterA + 5) return DigitKey(10 + code - vk::LetterA);
  switch (code) {
    case vk::OemPeriod:
    case vk::Decimal: return CommandId::KeyPoint;
    case vk::Add: return CommandId::KeyAdd;
    case vk::OemPlus: return state.shiftDown ? CommandId::KeyAdd : CommandId::KeyEquals;
    case vk::Return: return CommandId::KeyEquals;
    case vk::Multiply: return CommandId::KeyMultiply;
    case vk::Subtract:
    case vk::OemMinus: return CommandId::KeySubtract;
    case vk::OemSlash:
    case vk::Divide: return CommandId::KeyDivide;
    case 'G': return CommandId::KeyChg;
    case 'R': return CommandId::KeyReciprocal;
    case 'T': return CommandId::KeyTax;
    case vk::F9: return CommandId::KeySign;
    case vk::F1: return CommandId::KeyHelp;
    // V ends here as well, since pasting draws no key pressed.
    default: return CommandId::None;
  }
}

}  // namespace quorix
