#include "ui/main_window/key_presses.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "core/engine/added_keys.h"
#include "core/engine/calculator.h"
#include "ui/main_window/key_mapping.h"
#include "ui/main_window/num_lock.h"
#include "ui/main_window/tab_mark.h"
#include "ui/themed_button/themed_button.h"

namespace quorix {
namespace {

using Repaint = ThemedButton::Repaint;

bool IsLockKey(int key) {
  return key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_Insert || key == Qt::Key_ScrollLock;
}

// Runs fn(state) with Shift as `shift` says for this one key (when it says): the held
// state's Shift stays as it was, whatever else the key changes is kept.
template <typename Fn>
auto WithShift(KeyboardState& held, std::optional<bool> shift, Fn fn) {
  if (!shift.has_value() || *shift == held.shiftDown) return fn(held);
  KeyboardState once = held;
  once.shiftDown = *shift;
  auto result = fn(once);
  held.ctrlDown = once.ctrlDown;
  return result;
}

}  // namespace

void KeyPresses::OnKey(QKeyEvent& event, bool down) {
  if (down && IsLockKey(event.key())) showNumLock_(NumLockAfterKey(event));
  if (const std::optional<int> step = TabMark::StepOf(event)) {
    if (down) mark_.Move(*step);
    return;
  }
  const auto mapped = MapKey(event, decimalComma_);
  if (!mapped) return;
  const quint32 identity = event.nativeScanCode() != 0 ? 0x10000u + event.nativeScanCode()
                                                       : static_cast<quint32>(mapped->code);
  if (down) {
    const NumberBase system = NumberSystemOf(calculator_.State().displayState);
    // The added equivalents first (Ctrl+R is MR before R is 1/x); Alt combinations are
    // system keys, which the classic table never sees.
    const HeldModifiers held{keys_.ctrlDown, mapped->shift.value_or(keys_.shiftDown),
                             event.modifiers().testFlag(Qt::AltModifier)};
    KeyAction action = AddedKeyDown(mapped->code, held, system);
    if (action.command == CommandId::None && !held.alt) {
      action =
          WithShift(keys_, mapped->shift, [&](KeyboardState& keys) { return KeyDown(keys, system, mapped->code); });
    }
    if (ThemedButton* key = key_(action.pressedKey)) {
      key->SetLatchMode(true, Repaint::Later);
      key->SetLatched(true, Repaint::NextFrame);
      heldKeys_[identity] = action.pressedKey;
    }
    if (action.command != CommandId::None) run_(action.command);
    return;
  }
  if (event.isAutoRepeat()) return;  // the key is still down
  CommandId released =
      WithShift(keys_, mapped->shift, [&](KeyboardState& keys) { return KeyUp(keys, mapped->code); });
  if (const auto held = heldKeys_.find(identity); held != heldKeys_.end()) {
    released = held->second;
    heldKeys_.erase(held);
  }
  if (ThemedButton* key = key_(released)) key->SetLatchMode(released == CommandId::KeySecond, Repaint::NextFrame);
}

void KeyPresses::OnFocus(bool in) {
  if (in) {
    // Shift or Ctrl may have been let go while another window had the keys.
    const Qt::KeyboardModifiers now = QGuiApplication::queryKeyboardModifiers();
    if (keys_.shiftDown && !now.testFlag(Qt::ShiftModifier)) KeyUp(keys_, vk::Shift);
    if (keys_.ctrlDown && !now.testFlag(Qt::ControlModifier)) KeyUp(keys_, vk::Control);
  } else {
    ReleaseHeldKeys();
  }
}

void KeyPresses::ReleaseHeldKeys() {
  for (const auto& [identity, id] : heldKeys_) {
    if (ThemedButton* key = key_(id)) key->SetLatchMode(id == CommandId::KeySecond, Repaint::NextFrame);
  }
  heldKeys_.clear();
}

}  // namespace quorix
