#include "ui/main_window/tab_mark.h"

#include <QKeyEvent>
#include <QRadioButton>

#include "ui/main_window/keyboard_input.h"

namespace quorix {

std::optional<int> TabMark::StepOf(const QKeyEvent& key) {
  if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return std::nullopt;
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return std::nullopt;
  return key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
}

void TabMark::Move(int step) {
  if (ring_.isEmpty()) return;
  int at = marked_ ? static_cast<int>(ring_.indexOf(marked_.data())) : -1;
  if (at < 0) at = step > 0 ? -1 : 0;
  const int count = static_cast<int>(ring_.size());
  for (int tries = 0; tries < count; ++tries) {
    at = (at + step + count) % count;
    if (ring_[at]->isEnabled()) break;
  }
  marked_ = ring_[at];
  marked_->setFocus(Qt::TabFocusReason);
}

void TabMark::Leave() {
  marked_ = nullptr;
  home_.setFocus(Qt::OtherFocusReason);
}

void TabMark::GiveFocus() {
  // While the user walks the keys with Tab, the mark stays where it is.
  if (marked_ && marked_->isEnabled()) {
    marked_->setFocus(Qt::TabFocusReason);
    return;
  }
  Leave();
}

bool TabMark::Filter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWidgetType() &&
      ring_.contains(static_cast<QWidget*>(watched))) {
    return FilterKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event));
  }
  if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
    marked_ = nullptr;  // a click is not a walk over the keys
  }
  return false;
}

// Keys reaching a marked key or option: Tab and Shift+Tab move the mark, Esc puts it away,
// Space and Enter press the marked control; every other key goes to the calculator.
bool TabMark::FilterKey(QWidget* control, QKeyEvent& key) {
  const bool press = key.type() == QEvent::KeyPress;
  if (const std::optional<int> step = StepOf(key)) {
    if (press) Move(*step);
    return true;
  }
  switch (key.key()) {
    case Qt::Key_Escape:
      if (press) Leave();
      return true;
    case Qt::Key_Space: return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* option = qobject_cast<QRadioButton*>(control)) {
        if (press && !key.isAutoRepeat()) option->click();
        return true;
      }
      return false;
    default: break;
  }
  home_.Deliver(key, press);
  return true;
}

}  // namespace quorix
