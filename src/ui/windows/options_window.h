// The options window: the tax rate that +Tax adds. Ok stores it in the calculator and in
// "Main Settings"; Cancel changes nothing.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorix {

class Calculator;
class IniFile;
class InputField;

class OptionsWindow : public QDialog {
  Q_OBJECT

 public:
  // The client area for the outer size of 365 x 165 with a fixed frame and a 26-pixel caption.
  static constexpr int kClientWidth = 359;
  static constexpr int kClientHeight = 133;

  OptionsWindow(IniFile& ini, Calculator& calculator, QWidget* parent = nullptr);

  QLineEdit* RateField() const;
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }

  QSize sizeHint() const override { return QSize(kClientWidth, kClientHeight); }

 private:
  void KeepLimit();
  void Ok();

  IniFile& ini_;
  Calculator& calculator_;
  InputField* rate_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace quorix
