/*
 * Passes key and focus events to the two handlers its owner sets, after stopping Qt from using
 * some keys for focus moves or shortcuts.
 */
#include "ui/main_window/keyboard_input.h"

#include <QKeyEvent>

namespace quorix {

KeyboardInput::KeyboardInput(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("KeyboardInput"));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setAttribute(Qt::WA_NoSystemBackground, true);
  setAccessibleName(tr("Keyboard input"));
}

void KeyboardInput::Deliver(QKeyEvent& event, bool down) {
  // MainWindow clears both handlers before its children are destroyed, so events can still arrive
  // with none set and are then dropped.
  if (keyHandler_) keyHandler_(event, down);
}

bool KeyboardInput::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Tab and Backtab would otherwise move the focus away before keyPressEvent.
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
        keyPressEvent(key);
        return true;
      }
      break;
    }
    case QEvent::ShortcutOverride: {
      // Keys of the keyboard table win over the menu shortcuts they share (Copy, Paste, Help
      // Topics); Alt combinations open menus.
      auto* key = static_cast<QKeyEvent*>(event);
      const bool ctrlLetter = key->modifiers().testFlag(Qt::ControlModifier) &&
                              (key->key() == Qt::Key_C || key->key() == Qt::Key_V);
      // Accepting the override makes Qt send the key on as an ordinary KeyPress instead of firing
      // the shortcut. Only Control is tested, so Ctrl+Shift+C is claimed too.
      if (ctrlLetter || key->key() == Qt::Key_F1) {
        event->accept();
        return true;
      }
      break;
    }
    default: break;
  }
  return QWidget::event(event);
}

void KeyboardInput::keyPressEvent(QKeyEvent* event) {
  Deliver(*event, true);
  // Accepted whatever the handler did, so the key does not travel on to the parent widget.
  event->accept();
}

void KeyboardInput::keyReleaseEvent(QKeyEvent* event) {
  Deliver(*event, false);
  event->accept();
}

void KeyboardInput::focusInEvent(QFocusEvent* event) {
  // The base class goes first, so the handler runs after Qt's own focus handling.
  QWidget::focusInEvent(event);
  if (focusHandler_) focusHandler_(true);
}

void KeyboardInput::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (focusHandler_) focusHandler_(false);
}

void KeyboardInput::paintEvent(QPaintEvent* /*event*/) {}

}  // namespace quorix
