// Correct Entry: shows the number a tape line's entry was made with and takes a new one, or
// the choice to remove the entry. It decides nothing about numbers: the opener gives it the
// check a new number must pass.
#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorix {

class InputField;

class CorrectEntryWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 300;
  static constexpr int kClientHeight = 146;

  enum class Choice { Cancel, Correct, Remove };
  // Whether a typed number can be entered (in the entry's number system).
  using Check = std::function<bool(const QString& number)>;

  // line: the tape line; number: the entry as it was read; system: "" for decimal, else the
  // system's name ("Hex").
  CorrectEntryWindow(const QString& line, const QString& number, const QString& system, Check check,
                     QWidget* parent = nullptr);

  Choice Chosen() const { return chosen_; }
  QString NewNumber() const;

  QLineEdit* NumberField() const;
  QPushButton* OkButton() const { return ok_; }
  QPushButton* RemoveButton() const { return remove_; }
  QPushButton* CancelButton() const { return cancel_; }
  QLabel* Problem() const { return problem_; }

  QSize sizeHint() const override { return QSize(kClientWidth, kClientHeight); }

 private:
  void Ok();

  Check check_;
  Choice chosen_ = Choice::Cancel;
  InputField* number_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace quorix
