/*
 * Assigns Alt+letter shortcuts to a window's controls without touching their captions. InTabOrder
 * lists the candidates, CaptionOf gives the text to pick from, and AddHiddenMnemonics walks the
 * list, creating a QShortcut for a free letter and adding the key to the accessible description.
 * The set of taken letters starts from the shortcuts the window already has, so call this after
 * those exist and after accessible names are set.
 */
#include "ui/toolkit/mnemonics.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

namespace quorix {
namespace {

// The controls that take the focus, in the window's Tab order.
QList<QWidget*> InTabOrder(QWidget& window) {
  QList<QWidget*> order;
  QWidget* first = window.nextInFocusChain();
  for (QWidget* w = first; w && w != &window; w = w->nextInFocusChain()) {
    // Ends the walk if the chain loops without coming back to the window.
    if (order.contains(w)) break;
    if (w->window() == &window && (w->focusPolicy() & Qt::TabFocus)) order << w;
  }
  // Controls that are clicked but not tabbed to.
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!order.contains(button)) order << button;
  }
  // Buttons choose first, then fields, then lists.
  const auto rank = [](QWidget* w) { return qobject_cast<QAbstractButton*>(w) ? 0 : qobject_cast<QComboBox*>(w) ? 2 : 1; };
  // The sort is stable, so Tab order still decides within a rank; earlier controls get the first
  // pick of letters.
  std::stable_sort(order.begin(), order.end(), [&](QWidget* a, QWidget* b) { return rank(a) < rank(b); });
  return order;
}

QString CaptionOf(QWidget* control) {
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)) return control->accessibleName();
  return {};
}

}  // namespace

void AddHiddenMnemonics(QWidget& window) {
  // A second pass would count the first pass's shortcuts as taken and give the controls further
  // keys.
  if (window.property("quorixMnemonics").toBool()) return;
  window.setProperty("quorixMnemonics", true);
  QSet<QChar> taken;
  for (QShortcut* shortcut : window.findChildren<QShortcut*>()) {
    const QKeyCombination combination = shortcut->key()[0];
    if (combination.keyboardModifiers() == Qt::AltModifier) taken.insert(QChar(combination.key()));
  }
  for (QWidget* control : InTabOrder(window)) {
    const QString caption = CaptionOf(control);
    // A combo box's inner line edit is skipped because the combo box is a candidate itself.
    if (caption.contains(QLatin1Char('&')) || qobject_cast<QComboBox*>(control->parentWidget()) ||
        !control->isVisibleTo(&window)) {
      continue;
    }
    QChar letter;
    for (const QChar c : caption) {
      const QChar upper = c.toUpper();
      // Limited to A to Z, whose Qt::Key values equal their character codes, as the cast below
      // needs. With S taken, "Save" gets A.
      if (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z') && !taken.contains(upper)) {
        letter = upper;
        break;
      }
    }
    if (letter.isNull()) continue;
    taken.insert(letter);
    const QKeySequence keys(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(letter.unicode())));
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setObjectName(QStringLiteral("Mnemonic%1").arg(letter));
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, control, [control] {
      // Checked at each press, as the control may have been disabled or hidden since the shortcut
      // was made.
      if (!control->isEnabled() || !control->isVisible()) return;
      if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
      } else {
        control->setFocus(Qt::ShortcutFocusReason);
      }
    });
    const QString key = keys.toString(QKeySequence::NativeText);
    const QString description = control->accessibleDescription();
    control->setAccessibleDescription(
        description.isEmpty() ? QCoreApplication::translate("Mnemonics", "Keyboard: %1").arg(key)
                              : QCoreApplication::translate("Mnemonics", "%1. Keyboard: %2").arg(description, key));
  }
}

}  // namespace quorix
