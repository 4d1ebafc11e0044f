/*
 * Names fields by geometry. The rectangles of fields and labels are taken in window coordinates,
 * so widgets with different parents can be compared. Each visible label with some text gets a
 * distance from the field, and the lowest one supplies the name.
 */
#include "ui/toolkit/accessible_names.h"

#include <QCoreApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <climits>

namespace quorix {
namespace {

// Spaces are trimmed before the colon is looked for, so "Rate: " becomes "Rate".
QString Spoken(QString text) {
  text.remove(QLatin1Char('&'));
  text = text.simplified();
  if (text.endsWith(QLatin1Char(':'))) text.chop(1);
  return text;
}

QRect InWindow(const QWidget& widget, const QWidget& window) {
  return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

}  // namespace

void NameFieldsFromLabels(QWidget& window) {
  const QList<QLabel*> labels = window.findChildren<QLabel*>();
  for (QWidget* field : window.findChildren<QWidget*>()) {
    const bool named = qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field) ||
                       qobject_cast<QAbstractItemView*>(field);
    // A name already set is kept, and a combo box's direct children are skipped because the box
    // itself takes the name.
    if (!named || !field->accessibleName().isEmpty() || qobject_cast<QComboBox*>(field->parentWidget())) continue;
    const QRect f = InWindow(*field, window);
    const QLabel* best = nullptr;
    int bestDistance = INT_MAX;
    for (const QLabel* label : labels) {
      if (label->text().isEmpty() || Spoken(label->text()).isEmpty() || !label->isVisibleTo(&window)) continue;
      const QRect l = InWindow(*label, window);
      int distance = INT_MAX;
      const bool sameLine = l.top() < f.bottom() && l.bottom() > f.top();
      // An overlap of up to 4 pixels still counts as lying to the left.
      if (sameLine && l.right() <= f.left() + 4) {
        distance = f.left() - l.right();
      } else if (l.bottom() <= f.top() + 2 && l.left() < f.right() && l.right() > f.left()) {
        distance = 1000 + f.top() - l.bottom();  // a label above comes after one on the left
      }
      if (distance < bestDistance) {
        bestDistance = distance;
        best = label;
      }
    }
    // Gaps above count from 1000, so a label 30 pixels above scores 1030 and passes, but loses to
    // one 300 to the left.
    if (!best || bestDistance >= 1200) continue;
    // A list beside a field of the same label chooses that field's unit.
    const bool unitList = qobject_cast<QComboBox*>(field) && f.left() > InWindow(*best, window).right() + 40;
    const QString name = Spoken(best->text());
    field->setAccessibleName(unitList ? QCoreApplication::translate("AccessibleNames", "%1 unit").arg(name) : name);
  }
}

}  // namespace quorix
