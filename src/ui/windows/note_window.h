// Note...: shows a tape line and takes the few words kept beside it. An empty note removes it.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quorix {

class InputField;

class NoteWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kClientWidth = 340;
  static constexpr int kClientHeight = 100;
  static constexpr int kMostChars = 80;

  // line: the tape line as it shows; note: its note now (empty when it has none).
  NoteWindow(const QString& line, const QString& note, QWidget* parent = nullptr);

  // The note typed, blanks around it left out.
  QString Note() const;

  QLineEdit* NoteField() const;
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

  QSize sizeHint() const override { return QSize(kClientWidth, kClientHeight); }

 private:
  InputField* note_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace quorix
