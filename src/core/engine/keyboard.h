// Keyboard equivalents, on Windows virtual-key codes.
#pragma once

#include "core/engine/command_id.h"
#include "core/number/number_base.h"

namespace quorix {

// Virtual-key codes the table uses.
namespace vk {
inline constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Escape = 27, Space = 32;
inline constexpr int Up = 38, Delete = 46;
inline constexpr int Digit0 = 48;   // '0'..'9' are 48..57
inline constexpr int LetterA = 65;  // 'A'..'Z' are 65..90
inline constexpr int Numpad0 = 96;  // numeric pad 0..9 are 96..105
inline constexpr int Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
inline constexpr int F1 = 112, F9 = 120;
inline constexpr int OemPlus = 187, OemMinus = 189, OemPeriod = 190, OemSlash = 191;
inline constexpr int CapsLock = 20, NumLock = 144, ScrollLock = 145, Insert = 45;
}  // namespace vk

struct KeyAction {
  CommandId pressedKey = CommandId::None;  // the calculator key drawn pressed while held
  CommandId command = CommandId::None;     // the command to run (through the dispatcher)
};

// What the keyboard layer keeps between key events: whether Shift and Ctrl are held. It is
// the keyboard's own, not the calculator's: the window that reads the keys owns one.
struct KeyboardState {
  bool shiftDown = false;
  bool ctrlDown = false;
};

// Key-down: tracks Shift and Ctrl in the state, and says which key is drawn pressed and
// which command runs in the number system shown (Ctrl+C is MenuCopy, Ctrl+V MenuPaste, F1
// KeyHelp, Shift+Esc KeyCT).
KeyAction KeyDown(KeyboardState& state, NumberBase system, int code);
// Key-up: tracks Shift and Ctrl, and says which key is released (None for none).
CommandId KeyUp(KeyboardState& state, int code);

}  // namespace quorix
