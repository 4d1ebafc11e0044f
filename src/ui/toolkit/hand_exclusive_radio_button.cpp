/*
 * Gives the hand-exclusive radio button an accessible interface of its own. The first button
 * constructed registers Factory with QAccessible; when Qt then asks for an interface, Factory
 * wraps the button in a RadioButtonAccessible. That object reads state and name from the button at
 * each query and sends actions back through click().
 */
#include "ui/toolkit/hand_exclusive_radio_button.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quorix {
namespace {

// The caption as a name: "&&" is one "&", a single "&" marks the mnemonic and goes.
QString WithoutMnemonic(const QString& text) {
  QString out;
  out.reserve(text.size());
  // Traced: "&Off" gives "Off", "A&&B" gives "A&B", and a lone "&" at the very end is dropped.
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('&')) {
      if (i + 1 >= text.size()) break;
      ++i;
    }
    out += text.at(i);
  }
  return out;
}

class RadioButtonAccessible : public QAccessibleWidget {
 public:
  explicit RadioButtonAccessible(QRadioButton* button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = Button()->accessibleName();
      return name.isEmpty() ? WithoutMnemonic(Button()->text()) : name;
    }
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    QStringList names;
    if (Button()->isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    // The press action is accepted as well as the listed toggle action. click() emits the same
    // signals as a mouse click, so handlers connected to the button run.
    if (action == toggleAction() || action == pressAction()) {
      if (Button()->isEnabled()) Button()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  // Null lets Qt go on to its other factories; the exact name match is what makes the cast below
  // valid.
  if (className != QLatin1String(HandExclusiveRadioButton::staticMetaObject.className())) return nullptr;
  return new RadioButtonAccessible(static_cast<HandExclusiveRadioButton*>(object));
}

}  // namespace

HandExclusiveRadioButton::HandExclusiveRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  setAutoExclusive(false);
}

}  // namespace quorix
