/*
 * Computes a loan with equal monthly payments from the texts of its input fields, and writes a
 * loan analysis to the tape. CalculateLoan() parses and checks the inputs first and returns
 * nothing if one is unusable, so the formulas only see a positive amount, rate and term.
 * WriteLoanReport() calculates nothing: it prints the field texts its caller passes, in a fixed
 * order.
 */
#include "core/loan/loan.h"

#include <cmath>
#include <limits>

#include "core/number/number_text.h"

namespace quorix {
namespace {

// The longest term whose payment count still fits a 32-bit integer.
constexpr Real kMaxYears = std::numeric_limits<std::int32_t>::max() / 12;

// Rounds to the nearest whole number, ties to even; nothing when the result does not fit.
std::optional<std::int32_t> RoundToInt32(Real v) {
  Real r = std::nearbyint(v);
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too. It
  // must come before the cast, which is undefined for a value out of range.
  if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(r);
}

std::string Currency(Real v) { return FormatMask(v, kCurrencyMask); }

}  // namespace

std::optional<LoanCalculation> CalculateLoan(const LoanInputTexts& texts) {
  LoanCalculation c;
  LoanInputs& in = c.inputs;
  in.amount = static_cast<double>(TextToNumber(RemoveChars(texts.amount, ",$")));
  in.interest = static_cast<float>(TextToNumber(RemoveChars(texts.interest, "%")));
  const std::optional<std::int32_t> years = RoundToInt32(TextToNumber(texts.duration));
  const std::optional<std::int32_t> made = RoundToInt32(TextToNumber(texts.made));

  // A value too large for its type describes no loan either: an infinite amount or rate
  // would only be saved as an error text, and a payment count must fit its integer.
  if (!(in.amount > 0) || !std::isfinite(in.amount)) return std::nullopt;
  if (!(in.interest > 0) || !std::isfinite(in.interest)) return std::nullopt;
  // The upper limit keeps 12 * years below from overflowing: 178956970 years give 2147483640
  // payments, and one year more would not fit.
  if (!years || *years <= 0 || *years > kMaxYears) return std::nullopt;
  if (!made) return std::nullopt;
  in.years = *years;
  in.made = *made;

  LoanResults& out = c.results;
  // Percent a year to a fraction a month: 12 becomes 0.01. The formulas use this value as rounded
  // to float.
  out.rate = static_cast<float>(static_cast<Real>(in.interest) / 1200);
  out.count = 12 * in.years;

  const Real rate = out.rate;
  const Real amount = in.amount;
  const Real growth = 1 + rate;
  // The annuity formula: 1000 at 12 % for one year gives 0.01 / (1 - 1.01^-12) * 1000, about 88.85
  // a month.
  out.monthly = static_cast<double>(rate / (1 - std::pow(growth, static_cast<Real>(-out.count))) * amount);
  // What is still owed after the payments made: the whole amount for 0, nothing once all are made,
  // and about 514.92 after 6 of the 12 in that example.
  out.balance = static_cast<double>(
      amount * (1 - (std::pow(growth, static_cast<Real>(in.made)) - 1) /
                        (std::pow(growth, static_cast<Real>(out.count)) - 1)));

  const Real monthly = out.monthly;
  const Real count = out.count;
  // Filled by position, so the order must match the members of outputs.
  c.outputs = {
      Currency(monthly),
      NumberText(count, kDoubleDigits),
      Currency(12 * monthly),
      Currency(amount),
      Currency(count * monthly - amount),
      Currency(count * monthly),
      Currency(out.balance),
  };
  return c;
}

void WriteLoanReport(Tape& tape, const LoanFieldTexts& fields) {
  auto line = [&](std::string_view label, LoanField field) {
    std::string text(label);
    text += fields[static_cast<std::size_t>(field)];
    tape.AppendTapeLine(text, "");
  };
  tape.AppendTapeLine("Loan Analysis...", "");
  line("Amount Financed: ", LoanField::AmountFinanced);
  line("Annual Interest: ", LoanField::AnnualInterest);
  line("Duration in Years: ", LoanField::Duration);
  tape.AppendTapeLine("", "");
  line("Monthly Payments: ", LoanField::MonthlyPayments);
  line("Total # Payments: ", LoanField::TotalPayments);
  line("Yearly Prin + Int: ", LoanField::YearlyPrincipalInterest);
  tape.AppendTapeLine("", "");
  line("Principal Amount: ", LoanField::PrincipalAmount);
  line("Finance Charges: ", LoanField::FinanceCharges);
  line("Total Cost: ", LoanField::TotalCost);
  tape.AppendTapeLine("", "");
  line("# of Payments Made: ", LoanField::PaymentsMade);
  line("Payoff Balance: ", LoanField::PayoffBalance);
  tape.AppendTapeLine("", "");
}

}  // namespace quorix
