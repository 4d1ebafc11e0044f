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
// nativeScanCode the X keycode (0 elsewhere), used for the physical digit row. decimalComma:
// the desktop writes the decimal point as a comma, so the main-row comma key is the point.
std::optional<VirtualKey> MapKey(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeKeySym,
                                 quint32 nativeScanCode, bool decimalComma = false);
std::optional<VirtualKey> MapKey(const QKeyEvent& event, bool decimalComma = false);

}  // namespace quorix
