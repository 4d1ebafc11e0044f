// The edit controls of the secondary windows: input fields that select their whole text when
// they get the focus and say when the user leaves them, and read-only result fields.
#pragma once

#include <QLineEdit>

namespace quorix {

class InputField : public QLineEdit {
  Q_OBJECT

 public:
  explicit InputField(QWidget* parent);

  // Ends the visit of the field as losing the focus does: Left() is emitted once per visit,
  // so an action that moves the focus away by itself can call this without formatting twice.
  void Leave();

 signals:
  void Left();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool visiting_ = false;
};

// Read-only, reached by a click but not by Tab; the caret goes to the end of the text when it
// gets the focus. The background is the button face of the current palette.
class ResultField : public QLineEdit {
 public:
  explicit ResultField(QWidget* parent);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FollowButtonFace();
  bool following_ = false;
  bool pending_ = false;
};

}  // namespace quorix
