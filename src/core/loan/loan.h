// The loan arithmetic: level monthly payment with monthly compounding, the totals that
// follow from it, the balance after some payments, and the tape report.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/tape/tape.h"

namespace quorix {

inline constexpr std::string_view kCurrencyMask = "$#,###,###.00";
// Two decimals at least, up to four when the rate has them, so that a rate such as 6.875 %
// is shown, and calculated, as typed rather than rounded to 6.88 %.
inline constexpr std::string_view kPercentMask = "0.00##%";

// The eleven fields of the loan window: four inputs, then the seven results in the order
// CalculateLoan produces them.
enum class LoanField : std::size_t {
  AmountFinanced,
  AnnualInterest,
  Duration,
  PaymentsMade,
  MonthlyPayments,
  TotalPayments,
  YearlyPrincipalInterest,
  PrincipalAmount,
  FinanceCharges,
  TotalCost,
  PayoffBalance,
};
inline constexpr std::size_t kLoanFieldCount = 11;
inline constexpr std::size_t kLoanInputCount = 4;
inline constexpr std::size_t kLoanOutputCount = 7;
inline constexpr bool IsLoanInput(LoanField f) { return static_cast<std::size_t>(f) < kLoanInputCount; }

using LoanFieldTexts = std::array<std::string, kLoanFieldCount>;

struct LoanInputs {
  double amount = 0;         // principal
  float interest = 0;        // annual rate in percent
  std::int32_t years = 0;    // term, rounded to a whole number of years
  std::int32_t made = 0;     // payments already made
};

struct LoanResults {
  float rate = 0;            // monthly rate as a fraction: interest / 1200
  std::int32_t count = 0;    // number of monthly payments: 12 x years
  double monthly = 0;        // the monthly payment
  double balance = 0;        // principal still owed after `made` payments
};

struct LoanCalculation {
  LoanInputs inputs;
  LoanResults results;
  // Monthly payment, number of payments, yearly total, principal, finance charges,
  // total cost and payoff balance.
  std::array<std::string, kLoanOutputCount> outputs;
};

// The four input fields as typed.
struct LoanInputTexts {
  std::string_view amount;    // "$100,000.00"
  std::string_view interest;  // "8.25%"
  std::string_view duration;  // years
  std::string_view made;      // payments made, may be empty
};

// Reads the four input texts and computes the loan. Nothing when the texts do not describe a
// loan: amount, interest or term not above 0, a value that does not fit its type, or a term
// too long to count its payments.
std::optional<LoanCalculation> CalculateLoan(const LoanInputTexts& texts);

// Appends the 16-line loan report, quoting the fields as they stand.
void WriteLoanReport(Tape& tape, const LoanFieldTexts& fields);

}  // namespace quorix
