#include "ui/main_window/key_mapping.h"

#include <QKeyEvent>

#include "core/engine/added_keys.h"

namespace quorix {
namespace {

// X keysyms of the numeric pad (XK_KP_Space .. XK_KP_9).
bool IsKeypadKeySym(quint32 keySym) { return keySym >= 0xFF80 && keySym <= 0xFFBD; }

// X keycodes of the digit row 1..9, 0 on PC keyboards (evdev codes + 8).
constexpr quint32 kDigitRowFirst = 10, kDigitRowLast = 19;

}  // namespace

std::optional<VirtualKey> MapKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeKeySym,
                                 quint32 nativeScanCode, bool decimalComma) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier) || IsKeypadKeySym(nativeKeySym);
  const bool shift = modifiers.testFlag(Qt::ShiftModifier);
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
    const int digit = qtKey - Qt::Key_0;
    if (keypad) return VirtualKey{vk::Numpad0 + digit, false};
    // A digit typed is that digit, also where the layout needs Shift for it.
    return VirtualKey{vk::Digit0 + digit, shift ? std::optional<bool>(false) : std::nullopt};
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return VirtualKey{vk::LetterA + (qtKey - Qt::Key_A), {}};
  switch (qtKey) {
    case Qt::Key_Shift: return VirtualKey{vk::Shift, {}};
    case Qt::Key_Control: return VirtualKey{vk::Control, {}};
    case Qt::Key_Backspace: return VirtualKey{vk::Back, {}};
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VirtualKey{vk::Tab, {}};
    case Qt::Key_Return:
    case Qt::Key_Enter: return VirtualKey{vk::Return, {}};
    case Qt::Key_Escape: return VirtualKey{vk::Escape, {}};
    case Qt::Key_Space: return VirtualKey{vk::Space, {}};
    case Qt::Key_Up: return VirtualKey{vk::Up, {}};
    case Qt::Key_Delete: return VirtualKey{vk::Delete, {}};
    case Qt::Key_Insert: return VirtualKey{vk::Insert, {}};
    case Qt::Key_CapsLock: return VirtualKey{vk::CapsLock, {}};
    case Qt::Key_NumLock: return VirtualKey{vk::NumLock, {}};
    case Qt::Key_ScrollLock: return VirtualKey{vk::ScrollLock, {}};
    case Qt::Key_F1: return VirtualKey{vk::F1, {}};
    case Qt::Key_F5: return VirtualKey{vk::F5, {}};
    case Qt::Key_F6: return VirtualKey{vk::F6, {}};
    case Qt::Key_F7: return VirtualKey{vk::F7, {}};
    case Qt::Key_F8: return VirtualKey{vk::F8, {}};
    case Qt::Key_F9: return VirtualKey{vk::F9, {}};
    case Qt::Key_Percent: return VirtualKey{vk::Digit0 + 5, true};
    case Qt::Key_Plus:
      if (keypad) return VirtualKey{vk::Add, {}};
      return VirtualKey{vk::OemPlus, true};
    case Qt::Key_Asterisk:
      if (keypad) return VirtualKey{vk::Multiply, {}};
      return VirtualKey{vk::Digit0 + 8, true};
    case Qt::Key_Equal: return VirtualKey{vk::OemPlus, false};
    case Qt::Key_Period:
      if (keypad) return VirtualKey{vk::Decimal, {}};
      return VirtualKey{vk::OemPeriod, {}};
    case Qt::Key_Comma:
      if (keypad) return VirtualKey{vk::Decimal, {}};
      // Where the comma is the decimal separator, the main-row comma key is the point key.
      if (decimalComma) return VirtualKey{vk::OemPeriod, {}};
      break;
    case Qt::Key_Minus:
      if (keypad) return VirtualKey{vk::Subtract, {}};
      return VirtualKey{vk::OemMinus, {}};
    case Qt::Key_Slash:
      if (keypad) return VirtualKey{vk::Divide, {}};
      return VirtualKey{vk::OemSlash, {}};
    // The shifted characters of the US keys that the table reads by key, not by character.
    case Qt::Key_Underscore: return VirtualKey{vk::OemMinus, {}};
    case Qt::Key_Question: return VirtualKey{vk::OemSlash, {}};
    case Qt::Key_Greater: return VirtualKey{vk::OemPeriod, {}};
    default: break;
  }
  // Any other character on the digit row (Shift+1 on a US keyboard, the unshifted row of a
  // French one) is the key of that digit, as the table reads keys.
  if (nativeScanCode >= kDigitRowFirst && nativeScanCode <= kDigitRowLast && !keypad) {
    const int digit = static_cast<int>(nativeScanCode - kDigitRowFirst + 1) % 10;
    return VirtualKey{vk::Digit0 + digit, {}};
  }
  return std::nullopt;
}

std::optional<VirtualKey> MapKey(const QKeyEvent& event, bool decimalComma) {
  return MapKey(event.key(), event.modifiers(), event.nativeVirtualKey(), event.nativeScanCode(), decimalComma);
}

}  // namespace quorix
