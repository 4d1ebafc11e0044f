/*
 * Translates digit values 0..15 to key ids and back through one table indexed by value, since the
 * ids follow no digit order; anything outside it gives None or -1.
 */
#include "core/engine/command_id.h"

namespace quorix {
namespace {

constexpr CommandId kDigitKeys[16] = {
    CommandId::Key0, CommandId::Key1, CommandId::Key2, CommandId::Key3, CommandId::Key4, CommandId::Key5,
    CommandId::Key6, CommandId::Key7, CommandId::Key8, CommandId::Key9, CommandId::KeyA, CommandId::KeyB,
    CommandId::KeyC, CommandId::KeyD, CommandId::KeyE, CommandId::KeyF,
};

}  // namespace

CommandId DigitKey(int value) { return value >= 0 && value < 16 ? kDigitKeys[value] : CommandId::None; }

int DigitOfKey(CommandId id) {
  for (int value = 0; value < 16; ++value) {
    if (kDigitKeys[value] == id) return value;
  }
  return -1;
}

}  // namespace quorix
