// Edit > Find: a bar under the tape with the number to look for, the place of the line found
// among all that match ("3 of 17"), and buttons for the previous and next match. The tape gives
// up the bar's room while it is open. Enter and F3 find the next line, Shift+Enter and Shift+F3
// the previous one; typing finds the first match from the selected line on; Esc closes the bar.
// The line found is selected on the tape and scrolled into view.
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>

#include "core/number/decimal_comma.h"
#include "core/tape/tape_find.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace quorix {

class TapeView;

class FindBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 22;

  // `closed` is called when the bar closes (the focus goes back to the calculator).
  FindBar(TapeView& view, NumberConvention convention, std::function<void()> closed, QWidget* parent);

  // Shows the bar with the keyboard focus in its field, the field's text selected.
  void Open();
  void Close();
  bool IsOpen() const { return isVisible(); }
  // The next or previous match from the selected line; the bar opens first when it is closed.
  void FindNext();
  void FindPrevious();
  // Whether the keyboard focus is in the bar.
  bool HoldsFocus() const;

  QLineEdit* Field() const { return field_; }
  QLabel* Place() const { return place_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class From { Selected, AfterSelected };
  void Step(FindDirection direction, From from);

  TapeView& view_;
  NumberConvention convention_;
  std::function<void()> closed_;
  QLineEdit* field_ = nullptr;
  QLabel* place_ = nullptr;
  QToolButton* previous_ = nullptr;
  QToolButton* next_ = nullptr;
  QToolButton* close_ = nullptr;
  QRect tapeRect_;  // where the tape stood before the bar took its room
};

}  // namespace quorix
