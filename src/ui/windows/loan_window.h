// The loan calculator window: four inputs, seven results, Calculate, Close and Clear, over the
// loan form. It remembers the last loan in "Loan Settings".
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "core/loan/loan_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorix {

class InputField;
class IniFile;
class ResultField;
class Tape;

class LoanWindow : public QDialog {
  Q_OBJECT

 public:
  // The client area for the outer size of 379 x 386 with a sizing frame and a 26-pixel caption.
  static constexpr int kClientWidth = 371;
  static constexpr int kClientHeight = 352;

  // Opens from "Loan Settings", or with the number of `mainDisplayText` as the amount.
  LoanWindow(IniFile& ini, Tape& tape, std::string mainDisplayText, QWidget* parent = nullptr);

  const LoanForm& Form() const { return form_; }
  // The edit control of a field (inputs and results alike).
  QLineEdit* Field(LoanField field) const;
  QPushButton* CalculateButton() const { return calculate_; }
  QPushButton* CloseButton() const { return close_; }
  QPushButton* ClearButton() const { return clear_; }

  QSize sizeHint() const override { return QSize(kClientWidth, kClientHeight); }

 private:
  InputField* AddInput(LoanField field, int x, int y);
  ResultField* AddResult(LoanField field, int x, int y);
  QLabel* AddLabel(const char* text, int x, int y, int width, int height);
  QPushButton* AddButton(const char* text, int x, int y);
  void LeaveInput(LoanField field);
  void TakeFocus(QWidget* button);
  void Calculate();
  void Clear();
  void ShowForm();

  IniFile& ini_;
  Tape& tape_;
  std::string mainDisplayText_;
  LoanForm form_;
  std::array<QLineEdit*, kLoanFieldCount> fields_{};
  QPushButton* calculate_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* clear_ = nullptr;
};

}  // namespace quorix
