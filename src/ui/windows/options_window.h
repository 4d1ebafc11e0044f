// The options window: the tax rate that +Tax adds. Ok stores it in "Main Settings" and
// keeps it as ChosenRate() for the window that opened this one to hand to the calculator;
// Cancel changes nothing.
#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorix {

class IniFile;
class InputField;

class OptionsWindow : public QDialog {
  Q_OBJECT

 public:
  // The client area for the outer size of 365 x 165 with a fixed frame and a 26-pixel caption.
  static constexpr int kClientWidth = 359;
  static constexpr int kClientHeight = 133;

  // shownRate: the rate in use, which the field starts with.
  OptionsWindow(IniFile& ini, float shownRate, QWidget* parent = nullptr);

  QLineEdit* RateField() const;
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  // The rate +Tax uses after Ok (the one in use when the field held no usable rate); none
  // after Cancel.
  std::optional<float> ChosenRate() const { return chosenRate_; }

  QSize sizeHint() const override { return QSize(kClientWidth, kClientHeight); }

 private:
  void KeepLimit();
  void Ok();

  IniFile& ini_;
  float shownRate_;  // kept by Ok when the field holds no usable rate
  std::optional<float> chosenRate_;
  InputField* rate_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace quorix
