// A radio button of a group that its window keeps exclusive by hand, so that every button of
// the group stays a Tab stop (Qt's automatic exclusivity lets Tab reach only the checked one).
// To assistive technology it is still a radio button, and it reports its whole place, not
// only the indicator and caption.
#pragma once

#include <QRadioButton>

namespace quorix {

class HandExclusiveRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  HandExclusiveRadioButton(const QString& text, QWidget* parent);
};

}  // namespace quorix
