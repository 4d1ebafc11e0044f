#include "ui/windows/form_fields.h"

#include <QApplication>
#include <QFocusEvent>

namespace quorix {

InputField::InputField(QWidget* parent) : QLineEdit(parent) { setContextMenuPolicy(Qt::DefaultContextMenu); }

void InputField::Leave() {
  if (!visiting_) return;
  visiting_ = false;
  emit Left();
}

void InputField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  visiting_ = true;
  // A click that brought the focus places the caret afterwards, as it should.
  selectAll();
}

void InputField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The field's own context menu does not end the visit.
  if (event->reason() != Qt::PopupFocusReason) Leave();
}

ResultField::ResultField(QWidget* parent) : QLineEdit(parent) {
  setReadOnly(true);
  setFocusPolicy(Qt::ClickFocus);
  FollowButtonFace();
}

void ResultField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  end(false);
}

void ResultField::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // The new system colours are settled only once the change has gone round every widget.
  if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) && !following_ &&
      !pending_) {
    pending_ = true;
    QMetaObject::invokeMethod(this, [this] {
      pending_ = false;
      FollowButtonFace();
    }, Qt::QueuedConnection);
  }
}

void ResultField::FollowButtonFace() {
  if (following_) return;
  following_ = true;
  // The window's colours: the application may keep a palette of its own for line edits.
  const QPalette system = parentWidget() ? parentWidget()->palette() : QApplication::palette();
  QPalette own = palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    own.setColor(group, QPalette::Base, system.color(group, QPalette::Button));
    own.setColor(group, QPalette::Text, system.color(group, QPalette::WindowText));
  }
  setPalette(own);
  following_ = false;
}

}  // namespace quorix

// Its meta-object with it, apart from the other windows' (which the main window does not link).
#include "moc_form_fields.cpp"
