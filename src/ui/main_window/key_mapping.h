// Qt key events -> the virtual-key codes of the keyboard table.
#pragma once

#include <QtGlobal>
#include <Qt>
#include <optional>

class QKeyEvent;

namespace quorix {

struct VirtualKey {
  int code = 0;
  // The Shift flag the table should see for this one key, when the typed character says it
  // (a "%" typed without Shift on another layout is still %, a "5" typed with Shift is 5).
  std::optional<bool> shift;
};

// qtKey and modifiers as Qt reports them; nativeKeySym is the X keysym under xcb (0 elsewhere);
// nativeScanCode the X keycode (0 elsewhere), used for the physical digit row.
std::optional<VirtualKey> MapKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeKeySym,
                                 quint32 nativeScanCode);
std::optional<VirtualKey> MapKey(const QKeyEvent& event);

}  // namespace quorix
