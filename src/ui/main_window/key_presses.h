// What the keys of the keyboard do in the main window: a key-down runs its command (the added
// equivalents first, then the classic table) and draws its calculator key pressed until the
// key is let go; Tab and Shift+Tab move the Tab mark; the lock keys update the Num Lock
// indicator. Shift and Ctrl are kept as the keyboard input control has seen them.
#pragma once

#include <QtGlobal>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "core/engine/command_id.h"
#include "core/engine/keyboard.h"

class QKeyEvent;

namespace quorix {

class Calculator;
class TabMark;
class ThemedButton;

class KeyPresses {
 public:
  using KeyFinder = std::function<ThemedButton*(CommandId id)>;  // the key control of a command, if any
  using Runner = std::function<void(CommandId id)>;              // the one road of every command
  using NumLockShower = std::function<void(std::optional<bool> on)>;

  // calculator: asked for the number system shown, which some keys depend on.
  KeyPresses(const Calculator& calculator, KeyFinder key, Runner run, TabMark& mark, NumLockShower showNumLock)
      : calculator_(calculator),
        key_(std::move(key)),
        run_(std::move(run)),
        mark_(mark),
        showNumLock_(std::move(showNumLock)) {}

  // The desktop writes the decimal point as a comma: the main-row comma key is the point.
  void SetDecimalComma(bool on) { decimalComma_ = on; }
  // A key event of the keyboard input control (down: key-down, else key-up).
  void OnKey(QKeyEvent& event, bool down);
  // The keyboard input control got (in) or lost the focus.
  void OnFocus(bool in);

 private:
  void ReleaseHeldKeys();

  const Calculator& calculator_;
  KeyFinder key_;
  Runner run_;
  TabMark& mark_;
  NumLockShower showNumLock_;
  bool decimalComma_ = false;
  KeyboardState keys_;                     // Shift and Ctrl as the keyboard input has seen them
  std::map<quint32, CommandId> heldKeys_;  // keyboard key -> calculator key drawn pressed
};

}  // namespace quorix
