// Keyboard equivalents beside the classic table: the memory keys, 2nd, the number systems
// and the window keys; and, for every key, the name a screen reader speaks and the keyboard
// equivalent shown to the user.
#pragma once

#include <span>
#include <string_view>

#include "core/engine/keyboard.h"

namespace quorix {

namespace vk {
inline constexpr int F5 = 116, F6 = 117, F7 = 118, F8 = 119;
}  // namespace vk

// The modifier keys held with a key. Ctrl and Shift are the ones the calculator tracks; Alt
// combinations are system keys that the classic table never sees.
struct HeldModifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

// Ctrl+L MC, Ctrl+R MR, Ctrl+M MS, Ctrl+Shift+P M+, Ctrl+N 2nd; F5 Hex, F6 Dec, F7 Oct, F8 Bin;
// Alt+1 Cnv, Alt+2 Area, Alt+3 Vol, Alt+4 Loan (decimal system only, as their keys). Answers
// no action for every other key, which then goes to the classic table (unless Alt is held).
KeyAction AddedKeyDown(int code, HeldModifiers held, NumberBase system);

// What the user and a screen reader are told of a control of the main window.
struct KeyDescription {
  CommandId id;
  std::string_view spokenName;  // "Memory add"
  std::string_view keyboard;    // "Ctrl+Shift+P"
};
// Every key and number-system option, in the order a person reads the window: the options
// left to right, then the keys row by row.
std::span<const KeyDescription> KeyDescriptions();
// The entry of one control; nullptr for a control that is not in the table.
const KeyDescription* DescriptionOf(CommandId id);

}  // namespace quorix
