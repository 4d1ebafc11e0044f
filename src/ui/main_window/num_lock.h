// The Num Lock state, where the platform tells it.
#pragma once

#include <optional>

class QKeyEvent;

namespace quorix {

// Asks the window system (the XKB indicator under X11); nothing where it cannot be asked.
std::optional<bool> QueryNumLock();

// The state after a key press of Caps Lock, Num Lock, Insert or Scroll Lock: the window
// system's answer, else what the event's X modifier state says (the state before the key,
// so a Num Lock press toggles it), else nothing.
std::optional<bool> NumLockAfterKey(const QKeyEvent& event);

}  // namespace quorix
