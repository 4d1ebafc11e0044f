/*
 * Finds out whether Num Lock is on by asking the X server for its named indicator and, after a key
 * press, falls back on the modifier bits of the event; an empty optional means unknown, which is
 * not the same as off.
 */
#include "ui/main_window/num_lock.h"

#include <QGuiApplication>
#include <QKeyEvent>

#if defined(QUORIX_HAVE_X11)
#include <QtGui/qguiapplication_platform.h>
// Xlib defines macros with common names; it is included last and only here.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace quorix {

std::optional<bool> QueryNumLock() {
#if defined(QUORIX_HAVE_X11)
  if (auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
    Display* display = x11->display();
    if (!display) return std::nullopt;
    // True asks for an existing atom only, so an unknown name gives 0.
    const Atom name = XInternAtom(display, "Num Lock", True);
    if (name == 0) return std::nullopt;
    int on = 0;
    if (XkbGetNamedIndicator(display, name, nullptr, &on, nullptr, nullptr)) return on != 0;
  }
#endif
  return std::nullopt;
}

std::optional<bool> NumLockAfterKey(const QKeyEvent& event) {
  if (const auto asked = QueryNumLock()) return asked;
  // Native modifiers follow X's layout only on xcb.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  const bool before = (event.nativeModifiers() & 0x10u) != 0;
  return event.key() == Qt::Key_NumLock ? !before : before;
}

}  // namespace quorix
