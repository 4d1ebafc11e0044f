/*
 * Builds the loan calculator dialog and moves text between its edit controls and a LoanForm, which
 * holds the values and calculates. The constructor creates the controls, opens the form from the
 * settings and shows it. From then on data runs in a loop: an edited input is copied into form_,
 * the form formats or calculates, and its texts are written back to the controls. Both sides are
 * indexed by the numeric value of LoanField, so fields_ and the form's texts line up. Text becomes
 * code page 1252 on the way in and QString on the way out.
 */
#include "ui/windows/loan_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/text_codec.h"
#include "ui/windows/form_fields.h"
#include "ui/windows/window_pictures.h"

namespace quorix {
namespace {

constexpr std::string_view kFont = "Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34";
constexpr std::string_view kOptionalFont = "Tahoma,-11,0,0,0,400,1,0,0,0,3,2,1,34";
constexpr int kFieldWidth = 100;
constexpr int kFieldHeight = 20;
constexpr int kButtonWidth = 60;
constexpr int kButtonHeight = 28;

// The enumerator's value is the slot in fields_, so it has to lie below kLoanFieldCount.
std::size_t Index(LoanField field) { return static_cast<std::size_t>(field); }

}  // namespace

LoanWindow::LoanWindow(IniFile& ini, Tape& tape, std::string mainDisplayText, QWidget* parent)
    : QDialog(parent), ini_(ini), tape_(tape), mainDisplayText_(std::move(mainDisplayText)) {
  setObjectName(QStringLiteral("QUORIX_FORM4"));
  setWindowTitle(tr("Loan Calculator"));
  setWindowIcon(WindowIcon("loan"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setSizeGripEnabled(false);
  resize(kClientWidth, kClientHeight);

  // Creation order is the Tab order.
  AddInput(LoanField::AmountFinanced, 172, 8);
  // Input rows are 24 pixels apart: the first field ends at 8 + 20 = 28 and this one starts at 32.
  // A label starts 4 pixels below the top of its field, here at 36.
  AddInput(LoanField::AnnualInterest, 172, 32);
  AddInput(LoanField::Duration, 172, 56);
  AddInput(LoanField::PaymentsMade, 172, 260);
  AddLabel(QT_TR_NOOP("Total Number of Payments"), 8, 120, 152, 16);
  AddLabel(QT_TR_NOOP("Yearly Principal + Interest"), 8, 144, 148, 16);
  AddLabel(QT_TR_NOOP("Principal Amount"), 8, 180, 140, 16);
  AddLabel(QT_TR_NOOP("Finance Charges"), 8, 204, 140, 16);
  AddLabel(QT_TR_NOOP("Total Cost"), 8, 228, 100, 16);
  AddResult(LoanField::MonthlyPayments, 172, 92);
  AddResult(LoanField::TotalPayments, 172, 116);
  AddResult(LoanField::YearlyPrincipalInterest, 172, 140);
  AddResult(LoanField::PrincipalAmount, 172, 176);
  AddResult(LoanField::FinanceCharges, 172, 200);
  AddResult(LoanField::TotalCost, 172, 224);
  calculate_ = AddButton(QT_TR_NOOP("Calculate"), 304, 316);
  calculate_->setDefault(true);
  close_ = AddButton(QT_TR_NOOP("Close"), 228, 316);
  clear_ = AddButton(QT_TR_NOOP("Clear"), 304, 28);
  AddResult(LoanField::PayoffBalance, 172, 284);
  QLabel* optional = AddLabel(QT_TR_NOOP("(optional)"), 276, 264, 56, 12);
  optional->setFont(FontFromDescriptor(kOptionalFont));
  AddLabel(QT_TR_NOOP("Principal/Payoff  Balance"), 8, 288, 136, 16);
  AddLabel(QT_TR_NOOP("Number of Payments made"), 8, 264, 156, 16);
  AddLabel(QT_TR_NOOP("Annual Interest (e.g., 8.25)"), 8, 36, 160, 16);
  AddLabel(QT_TR_NOOP("Amount Financed"), 8, 12, 100, 16);
  AddLabel(QT_TR_NOOP("Monthly Payments"), 8, 96, 112, 16);
  AddLabel(QT_TR_NOOP("Duration of Loan (in Years)"), 8, 60, 156, 16);

  connect(calculate_, &QPushButton::clicked, this, &LoanWindow::Calculate);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
  connect(clear_, &QPushButton::clicked, this, &LoanWindow::Clear);

  // The controls must exist by now, because ShowForm writes to each slot of fields_ without a null
  // check. The member is passed since the parameter has been moved from; it is kept because Clear
  // needs it again.
  form_.Open(ini_, mainDisplayText_);
  ShowForm();
  Field(LoanField::AmountFinanced)->setFocus(Qt::OtherFocusReason);
}

QLineEdit* LoanWindow::Field(LoanField field) const { return fields_[Index(field)]; }

InputField* LoanWindow::AddInput(LoanField field, int x, int y) {
  auto* input = new InputField(this);
  input->setGeometry(x, y, kFieldWidth, kFieldHeight);
  input->setFont(FontFromDescriptor(kFont));
  // The lambda holds its own copy of the field, so one handler serves the four inputs.
  connect(input, &InputField::Left, this, [this, field] { LeaveInput(field); });
  fields_[Index(field)] = input;
  return input;
}

ResultField* LoanWindow::AddResult(LoanField field, int x, int y) {
  auto* result = new ResultField(this);
  result->setGeometry(x, y, kFieldWidth, kFieldHeight);
  result->setFont(FontFromDescriptor(kFont));
  fields_[Index(field)] = result;
  return result;
}

// The text arrives as a plain literal marked with QT_TR_NOOP and is translated here by tr(), so a
// new caption needs the mark to be found for translation.
QLabel* LoanWindow::AddLabel(const char* text, int x, int y, int width, int height) {
  auto* label = new QLabel(tr(text), this);
  label->setGeometry(x, y, width, height);
  label->setFont(FontFromDescriptor(kFont));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QPushButton* LoanWindow::AddButton(const char* text, int x, int y) {
  auto* button = new QPushButton(tr(text), this);
  button->setGeometry(x, y, kButtonWidth, kButtonHeight);
  button->setFont(FontFromDescriptor(kFont));
  return button;
}

void LoanWindow::LeaveInput(LoanField field) {
  QLineEdit* input = Field(field);
  form_.SetText(field, ToCp1252(input->text()));
  form_.LeaveField(field);
  const QString shown = ToQString(form_.Text(field));
  // An unchanged text is left alone, since setText would drop the undo history and move the
  // cursor.
  if (input->text() != shown) input->setText(shown);
}

// An action button takes the focus first, so the field being edited is formatted before the
// action reads it.
void LoanWindow::TakeFocus(QWidget* button) {
  // Read before setFocus, which makes the button the focus widget. It is null when the focus was
  // not on an input.
  auto* editing = qobject_cast<InputField*>(focusWidget());
  button->setFocus(Qt::OtherFocusReason);
  if (editing) editing->Leave();  // when the window is not active no focus event comes
}

void LoanWindow::Calculate() {
  TakeFocus(calculate_);
  // Relies on LoanField listing the inputs first, from 0 to kLoanInputCount - 1; a result placed
  // among them would be sent to the form as input.
  for (std::size_t i = 0; i < kLoanInputCount; ++i) {
    const auto field = static_cast<LoanField>(i);
    form_.SetText(field, ToCp1252(Field(field)->text()));
  }
  // When the form returns false the controls keep the texts they have.
  if (form_.Calculate(ini_, tape_, true)) ShowForm();
  Field(LoanField::AmountFinanced)->setFocus(Qt::OtherFocusReason);
}

void LoanWindow::Clear() {
  TakeFocus(clear_);
  form_.Clear(ini_, mainDisplayText_);
  ShowForm();
  Field(LoanField::AmountFinanced)->setFocus(Qt::OtherFocusReason);
}

void LoanWindow::ShowForm() {
  // Form to controls only: anything typed but not yet copied to form_ is overwritten, so callers
  // bring the form up to date first.
  for (std::size_t i = 0; i < kLoanFieldCount; ++i) {
    const QString shown = ToQString(form_.Texts()[i]);
    if (fields_[i]->text() != shown) fields_[i]->setText(shown);
    // Long texts show their beginning, as the field does when it is filled.
    fields_[i]->setCursorPosition(0);
  }
}

}  // namespace quorix
