/*
 * Moves a loan between its settings section, the text fields and the loan arithmetic. The fields
 * hold the state as text: Run has CalculateLoan parse them, copies the results back, reports if
 * asked, then saves the parsed inputs. Opening and calculating share that path, so opening with a
 * valid loan also writes its inputs back. LeaveField only reformats text and does not calculate.
 */
#include "core/loan/loan_form.h"

#include "core/number/number_text.h"
#include "core/settings/settings.h"

namespace quorix {
namespace {

constexpr std::string_view kPrincipalKey = "Principal";
constexpr std::string_view kInterestKey = "Interest";
constexpr std::string_view kYearsKey = "Years";
constexpr std::string_view kPaymentsMadeKey = "Payments Made";

// The display's number, commas removed, as the amount to finance.
std::string AmountFromDisplay(const std::string& displayText) {
  return FormatMask(static_cast<double>(TextToNumber(RemoveChars(displayText, ","))), kCurrencyMask);
}

Real ReadNumber(const IniFile& ini, std::string_view key) {
  return TextToNumber(ini.ReadValue(kLoanSection, key, "0"));
}

}  // namespace

void LoanForm::Open(IniFile& ini, const std::string& mainDisplayText) {
  fields_ = {};
  const Real principal = ReadNumber(ini, kPrincipalKey);
  // A principal of 0, also the fallback passed for a missing key, counts as no saved amount, so
  // the display supplies it.
  Field(LoanField::AmountFinanced) = principal == 0
                                         ? AmountFromDisplay(mainDisplayText)
                                         : FormatMask(static_cast<double>(principal), kCurrencyMask);
  const Real interest = ReadNumber(ini, kInterestKey);
  // The percent mask scales by 100: a saved 8.25 goes in as 0.0825 and shows as "8.25%".
  if (interest != 0) Field(LoanField::AnnualInterest) = FormatMask(interest / 100, kPercentMask);
  const Real years = ReadNumber(ini, kYearsKey);
  if (years != 0) Field(LoanField::Duration) = NumberText(years, kDoubleDigits);
  const Real made = ReadNumber(ini, kPaymentsMadeKey);
  if (made != 0) Field(LoanField::PaymentsMade) = NumberText(made, kDoubleDigits);

  Run(ini, nullptr);

  // The focus passes through Annual Interest on its way to Amount Financed.
  LeaveField(LoanField::AmountFinanced);
  LeaveField(LoanField::AnnualInterest);
}

bool LoanForm::Calculate(IniFile& ini, Tape& tape, bool report) { return Run(ini, report ? &tape : nullptr); }

bool LoanForm::Run(IniFile& ini, Tape* reportTape) {
  std::optional<LoanCalculation> loan =
      CalculateLoan({.amount = Text(LoanField::AmountFinanced),
                     .interest = Text(LoanField::AnnualInterest),
                     .duration = Text(LoanField::Duration),
                     .made = Text(LoanField::PaymentsMade)});
  // Returning here leaves earlier results in their fields and the saved inputs as they were.
  if (!loan) return false;
  // Results follow the four inputs in LoanField order: outputs[0] lands in MonthlyPayments (4),
  // outputs[6] in PayoffBalance (10). The report quotes the fields, so this copy has to come
  // first.
  for (std::size_t i = 0; i < kLoanOutputCount; ++i) fields_[kLoanInputCount + i] = loan->outputs[i];
  if (reportTape) WriteLoanReport(*reportTape, fields_);

  const LoanInputs& in = loan->inputs;
  ini.WriteValue(kLoanSection, kPrincipalKey, NumberText(in.amount, kDoubleDigits));
  // The rate is a float; written with a double's digits, 6.7 could be saved as 6.6999998.
  ini.WriteValue(kLoanSection, kInterestKey, NumberText(in.interest, kFloatDigits));
  ini.WriteValue(kLoanSection, kYearsKey, NumberText(in.years, kDoubleDigits));
  ini.WriteValue(kLoanSection, kPaymentsMadeKey, NumberText(in.made, kDoubleDigits));
  return true;
}

void LoanForm::LeaveField(LoanField field) {
  std::string& text = Field(field);
  if (field == LoanField::AmountFinanced) {
    // The "$" and commas come off before parsing and the mask puts them back, so an already
    // formatted amount can pass through again.
    text = FormatMask(static_cast<double>(TextToNumber(RemoveChars(text, "$,"))), kCurrencyMask);
  } else if (field == LoanField::AnnualInterest && !text.empty()) {
    text = FormatMask(TextToNumber(RemoveChars(text, "%")) / 100, kPercentMask);
  }
}

void LoanForm::Clear(IniFile& ini, const std::string& mainDisplayText) {
  ini.DeleteSection(kLoanSection);
  fields_ = {};
  Field(LoanField::AmountFinanced) = AmountFromDisplay(mainDisplayText);
}

}  // namespace quorix
