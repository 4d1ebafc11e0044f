// The Tab mark of the main window: Tab and Shift+Tab walk a visible mark (the keyboard focus)
// over the number systems and keys in reading order, Space or Enter presses the marked one, Esc
// puts the mark away. Every other key still reaches the calculator, through the keyboard input
// control.
#pragma once

#include <QList>
#include <QPointer>
#include <optional>

class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

namespace quorix {

class KeyboardInput;

class TabMark {
 public:
  // home: where the keys go, and the focus when the mark is put away.
  explicit TabMark(KeyboardInput& home) : home_(home) {}

  // Appends a control to the ring (whose events the caller's event filter hands to Filter).
  void Add(QWidget& control) { ring_.append(&control); }
  // +1 for Tab, -1 for Shift+Tab; nothing for any other key, or Tab with Ctrl or Alt.
  static std::optional<int> StepOf(const QKeyEvent& key);
  // Moves the mark `step` controls on (-1: back), over the disabled ones, from the start or
  // the end of the ring when no control is marked.
  void Move(int step);
  // The focus back where it belongs: on the marked control while it is enabled, else (the mark
  // put away) on the keyboard input control.
  void GiveFocus();
  // For an event filter: handles a key reaching a control of the ring, and forgets the mark
  // when a click moves the focus. True when the event is taken.
  bool Filter(QObject* watched, QEvent* event);

 private:
  bool FilterKey(QWidget* control, QKeyEvent& key);
  void Leave();

  KeyboardInput& home_;
  QList<QWidget*> ring_;      // the options and keys in reading order
  QPointer<QWidget> marked_;  // the control the mark is on, if any
};

}  // namespace quorix
