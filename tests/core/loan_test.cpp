/*
 * Follows a loan from typed text to printed and saved results. CalculateLoan turns four input
 * texts into numbers and seven result texts, or gives nothing when they describe no loan;
 * WriteLoanReport puts a set of field texts on a tape. LoanForm joins the two with the settings:
 * it opens from saved inputs or the calculator display, tidies fields as they are left, and on
 * Calculate fills the results, saves the inputs and can write the report. The last tests cover the
 * tax rate field of the options window, which shares the settings folder fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "core/loan/loan.h"
#include "core/loan/loan_form.h"
#include "core/settings/options_form.h"
#include "core/settings/settings.h"
#include "core/tape/tape.h"
#include "forms_fixture.h"

namespace quorix {
namespace {

// Copies the tape into strings so that a test can compare all of it at once, with both a missing
// and an extra line showing up as a difference.
std::vector<std::string> Lines(const Tape& tape) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < tape.Count(); ++i) lines.emplace_back(tape.Line(i));
  return lines;
}

// ---- CalculateLoan ----

TEST(CalculateLoan, ThirtyYearsAtEightAndAQuarter) {
  // The texts are amount, interest, duration and payments made, in that order; an empty last one
  // counts as 0 payments.
  auto loan = CalculateLoan({"100000", "8.25", "30", ""});
  ASSERT_TRUE(loan);
  EXPECT_EQ(loan->inputs.amount, 100000);
  EXPECT_EQ(loan->inputs.interest, 8.25f);
  EXPECT_EQ(loan->inputs.years, 30);
  EXPECT_EQ(loan->inputs.made, 0);
  // The yearly percentage becomes a monthly fraction: 8.25 / 100 / 12 = 0.006875.
  EXPECT_EQ(loan->results.rate, 0.006875f);  // the float nearest 0.006875
  EXPECT_EQ(loan->results.count, 360);
  // The tolerance is half a unit in the last decimal place written here.
  EXPECT_NEAR(loan->results.monthly, 751.2666009, 5e-8);
  EXPECT_EQ(loan->results.balance, 100000);
  // The texts are rounded from the full payment, not from the rounded one: 12 x 751.2666 gives
  // $9,015.20, while 12 x 751.27 would give $9,015.24. Likewise 360 payments come to $270,455.98,
  // and less the amount that leaves finance charges of $170,455.98.
  const std::array<std::string, 7> expected{"$751.27",     "360",         "$9,015.20",  "$100,000.00",
                                            "$170,455.98", "$270,455.98", "$100,000.00"};
  EXPECT_EQ(loan->outputs, expected);
}

TEST(CalculateLoan, PayoffBalanceAfterPaymentsMade) {
  struct Case {
    const char* made;
    double balance;
    const char* text;
  };
  // The balance formula is not cut off at the end of the term. Payment 360 brings it to zero,
  // shown without a minus sign, and 400 goes 40 payments beyond that; the sign then stands after
  // the dollar sign.
  const Case cases[] = {
      {"12", 99205.19, "$99,205.19"},
      {"60", 95283.97, "$95,283.97"},
      {"360", 0, "$0.00"},
      {"400", -34453.62, "$-34,453.62"},  // more than the loan has: negative
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.made);
    // The inputs carry the $, commas and % that the form's fields show, so formatted text must be
    // read just like plain digits.
    auto loan = CalculateLoan({"$100,000.00", "8.25%", "30", c.made});
    ASSERT_TRUE(loan);
    EXPECT_NEAR(loan->results.balance, c.balance, 0.01);
    EXPECT_EQ(loan->outputs[6], c.text);
  }
}

// Rounding the rate to two decimals before calculating would raise this payment by about 33 cents.
TEST(CalculateLoan, EighthPointRateIsNotRoundedAway) {
  // The interest field shows 6.875 % as typed, so the payment is that of 6.875 %, not 6.88 %.
  auto loan = CalculateLoan({"$100,000.00", "6.875%", "30", ""});
  ASSERT_TRUE(loan);
  EXPECT_EQ(loan->outputs[0], "$656.93");
}

// The duration is rounded to whole years first and then multiplied by 12. Ties go to the even
// year: 2.5 becomes 2 years and 24 payments, where rounding half up would give 36, and 3.5 becomes
// 4 years and 48.
TEST(CalculateLoan, DurationsRoundToEven) {
  const std::pair<const char*, int> cases[] = {{"2.5", 24}, {"3.5", 48}, {"1.4999", 12}, {"0.51", 12}};
  for (const auto& [duration, count] : cases) {
    auto loan = CalculateLoan({"1000", "5", duration, ""});
    ASSERT_TRUE(loan) << duration;
    EXPECT_EQ(loan->results.count, count) << duration;
    EXPECT_EQ(loan->outputs[1], std::to_string(count));
  }
}

TEST(CalculateLoan, InputsThatDescribeNoLoan) {
  const std::string longDigits(10000, '9');
  const std::string longLetters(10000, 'x');
  struct Case {
    std::string amount, interest, duration, made;
  };
  // The limits come from a count held in an int: 178956971 years x 12 is 2147483652, just over the
  // maximum of 2147483647. A number of payments made that does not fit is refused as well.
  const Case cases[] = {
      {"100000", "0", "30", ""},          // zero interest is not calculated
      {"100000", "", "30", ""},
      {"100000", "abc", "30", ""},
      {"100000", "-8.25", "30", ""},
      {"0", "8.25", "30", ""},
      {"-5", "8.25", "30", ""},
      {"$0.00", "8.25", "30", ""},
      {"100000", "8.25", "0.5", ""},      // rounds to 0 years
      {"100000", "8.25", "-1", ""},
      {"100000", "8.25", "", ""},
      {"abc", "def", "ghi", "jkl"},
      {"", "", "", ""},
      {"100000", "8.25", "1e10", ""},     // more payments than a count can hold
      {"100000", "8.25", "178956971", ""},
      {"100000", "8.25", "30", "1e12"},
      {"1e400", "8.25", "30", ""},        // beyond a double
      {"100000", "1e39", "30", ""},       // beyond a float
      {longDigits, "8.25", "30", ""},
      {"100000", longDigits, "30", ""},
      {"100000", "8.25", longDigits, ""},
      {longLetters, longLetters, longLetters, longLetters},
  };
  for (const Case& c : cases) {
    // Only the first 20 characters are printed, since some of these inputs are 10000 characters
    // long.
    EXPECT_FALSE(CalculateLoan({c.amount, c.interest, c.duration, c.made}))
        << c.amount.substr(0, 20) << " / " << c.interest.substr(0, 20) << " / " << c.duration.substr(0, 20) << " / "
        << c.made.substr(0, 20);
  }
}

TEST(CalculateLoan, ExtremeButValidInputsGiveTexts) {
  // The longest term and a huge amount still give a text in every result field.
  auto longest = CalculateLoan({"100000", "8.25", "178956970", "2147483647"});
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->results.count, 2147483640);
  auto huge = CalculateLoan({"1e300", "8.25", "30", ""});
  ASSERT_TRUE(huge);
  for (const std::string& text : huge->outputs) EXPECT_FALSE(text.empty());
  // The payment scales with the amount: 751.2666 on 100000 becomes about 7.512e297 on 1e300, a
  // number of 298 digits. As 298 is one more than a multiple of three, a single digit stands
  // before the first comma, and 297 / 3 gives 99 commas.
  EXPECT_EQ(huge->outputs[0].substr(0, 6), "$7,512");
  EXPECT_EQ(huge->outputs[0].size(), 1u + 298 + 99 + 3);  // $, digits, commas, .00
}

TEST(WriteLoanReport, SixteenLinesQuotingTheFields) {
  // The four inputs come first, then the seven results. The texts do not fit together on purpose
  // of the check: 2.5 years never has 360 payments, so a report that recalculated instead of
  // quoting would fail.
  LoanFieldTexts fields{"$100,000.00", "8.25%",       "2.5",         "",           "$751.27",    "360",
                        "$9,015.20",   "$100,000.00", "$170,455.98", "$270,455.98", "$100,000.00"};
  Tape tape;
  WriteLoanReport(tape, fields);
  const std::vector<std::string> expected{
      "Loan Analysis...",
      "Amount Financed: $100,000.00",
      "Annual Interest: 8.25%",
      "Duration in Years: 2.5",
      "",
      "Monthly Payments: $751.27",
      "Total # Payments: 360",
      "Yearly Prin + Int: $9,015.20",
      "",
      "Principal Amount: $100,000.00",
      "Finance Charges: $170,455.98",
      "Total Cost: $270,455.98",
      "",
      "# of Payments Made: ",
      "Payoff Balance: $100,000.00",
      "",
  };
  EXPECT_EQ(Lines(tape), expected);
  // The current line ends on the blank line that closes the report, the last of the 16.
  EXPECT_EQ(tape.CurrentLine(), 15u);
}

// ---- LoanForm ----

class LoanFormTest : public SettingsFolderTest {
 protected:
  // Sets the raw text only; formatting waits for LeaveField, so a test can also calculate with a
  // field that was never left.
  void Type(LoanField field, std::string text) { form.SetText(field, std::move(text)); }
  std::string Saved(const char* key) { return Ini().ReadValue(kLoanSection, key, "<none>"); }

  LoanForm form;
  Tape tape;
};

TEST_F(LoanFormTest, FirstOpeningStartsFromTheDisplay) {
  form.Open(Ini(), "250,000");
  EXPECT_EQ(form.Text(LoanField::AmountFinanced), "$250,000.00");
  // Starts at 1 to pass over the amount, the one field the display fills.
  for (std::size_t i = 1; i < kLoanFieldCount; ++i) EXPECT_EQ(form.Texts()[i], "") << i;
  EXPECT_FALSE(FileExists());  // the interest is 0: nothing saved
}

TEST_F(LoanFormTest, CalculateSavesAndReopeningShowsTheLoanCalculated) {
  form.Open(Ini(), "250,000");
  Type(LoanField::AnnualInterest, "8.25");
  form.LeaveField(LoanField::AnnualInterest);
  Type(LoanField::Duration, "30");
  form.LeaveField(LoanField::Duration);
  // The last argument asks for the report on the tape.
  ASSERT_TRUE(form.Calculate(Ini(), tape, true));

  EXPECT_EQ(form.Text(LoanField::AnnualInterest), "8.25%");
  EXPECT_EQ(form.Text(LoanField::MonthlyPayments), "$1,878.17");
  EXPECT_EQ(form.Text(LoanField::TotalPayments), "360");
  EXPECT_EQ(form.Text(LoanField::PayoffBalance), "$250,000.00");
  ASSERT_EQ(tape.Count(), 16u);
  EXPECT_EQ(tape.Line(1), "Amount Financed: $250,000.00");
  EXPECT_EQ(tape.Line(5), "Monthly Payments: $1,878.17");
  // The settings get plain numbers without $, commas or %, and the empty payments field is saved
  // as 0.
  EXPECT_EQ(SectionLines("Loan Settings"),
            (std::vector<std::string>{"Principal=250000", "Interest=8.25", "Years=30", "Payments Made=0"}));

  // A second form can know the loan only through the settings. The display value of 5 must lose
  // against the saved principal.
  LoanForm again;
  again.Open(Ini(), "5");
  EXPECT_EQ(again.Text(LoanField::AmountFinanced), "$250,000.00");
  EXPECT_EQ(again.Text(LoanField::AnnualInterest), "8.25%");
  EXPECT_EQ(again.Text(LoanField::Duration), "30");
  // The saved 0 comes back as an empty field, the way it was left.
  EXPECT_EQ(again.Text(LoanField::PaymentsMade), "");
  // Only the four inputs are in the settings, so equal results here mean that Open calculated them
  // again.
  for (std::size_t i = kLoanInputCount; i < kLoanFieldCount; ++i) EXPECT_EQ(again.Texts()[i], form.Texts()[i]) << i;
}

TEST_F(LoanFormTest, ReportAndSavedValuesUseTheRoundedDuration) {
  form.Open(Ini(), "0");
  Type(LoanField::AmountFinanced, "10000");
  form.LeaveField(LoanField::AmountFinanced);
  // Interest and duration are not left before Calculate, which must cope with the unformatted
  // texts.
  Type(LoanField::AnnualInterest, "6");
  Type(LoanField::Duration, "2.5");
  Type(LoanField::PaymentsMade, "12.5");
  form.LeaveField(LoanField::PaymentsMade);
  ASSERT_TRUE(form.Calculate(Ini(), tape, true));
  EXPECT_EQ(form.Text(LoanField::Duration), "2.5");  // never reformatted
  EXPECT_EQ(tape.Line(3), "Duration in Years: 2.5");
  EXPECT_EQ(tape.Line(13), "# of Payments Made: 12.5");
  // The fields and the report keep what was typed, but the settings get the whole numbers used in
  // the calculation: 2.5 years is saved as 2 and 12.5 payments as 12, both ties going to the even
  // number.
  EXPECT_EQ(Saved("Years"), "2");
  EXPECT_EQ(Saved("Payments Made"), "12");
  EXPECT_EQ(form.Text(LoanField::TotalPayments), "24");

  // Without the report the results still come and the inputs are saved.
  Tape quiet;
  Type(LoanField::Duration, "3");
  ASSERT_TRUE(form.Calculate(Ini(), quiet, false));
  EXPECT_EQ(quiet.Count(), 0u);
  EXPECT_EQ(Saved("Years"), "3");
}

TEST_F(LoanFormTest, LeaveFieldFormatsAmountAndInterestOnly) {
  const std::string longDigits(10000, '9');
  struct Case {
    LoanField field;
    const char* typed;
    const char* shown;
  };
  // An empty interest stays empty while an empty amount becomes $0.00. Interest shows at least two
  // decimals and at most four, so 7 gives 7.00% and 5.12349 gives 5.1235%. The duration and the
  // payments made stay as typed, even when they are no number.
  const Case cases[] = {
      {LoanField::AnnualInterest, "7", "7.00%"},
      {LoanField::AnnualInterest, "8.25%", "8.25%"},
      {LoanField::AnnualInterest, "6.875", "6.875%"},
      {LoanField::AnnualInterest, "5.12349", "5.1235%"},
      {LoanField::AnnualInterest, "", ""},
      {LoanField::AnnualInterest, "abc", "0.00%"},
      {LoanField::AnnualInterest, "-3", "-3.00%"},
      {LoanField::AmountFinanced, "1234.5", "$1,234.50"},
      {LoanField::AmountFinanced, "$1,000", "$1,000.00"},
      {LoanField::AmountFinanced, "", "$0.00"},
      {LoanField::AmountFinanced, "abc", "$0.00"},
      {LoanField::AmountFinanced, "-5", "$-5.00"},
      {LoanField::AmountFinanced, longDigits.c_str(), "Overflow Error"},
      {LoanField::Duration, "2.5", "2.5"},
      {LoanField::PaymentsMade, "abc", "abc"},
  };
  for (const Case& c : cases) {
    Type(c.field, c.typed);
    form.LeaveField(c.field);
    EXPECT_EQ(form.Text(c.field), c.shown) << std::string(c.typed).substr(0, 20);
  }
}

TEST_F(LoanFormTest, BadInputChangesNothing) {
  form.Open(Ini(), "100000");
  Type(LoanField::AnnualInterest, "8.25");
  Type(LoanField::Duration, "30");
  ASSERT_TRUE(form.Calculate(Ini(), tape, true));
  const LoanFieldTexts before = form.Texts();
  const std::vector<std::string> savedBefore = FileLines();
  const std::size_t tapeBefore = tape.Count();

  const std::string longText(10000, '7');
  const std::pair<LoanField, std::string> edits[] = {
      {LoanField::AnnualInterest, "abc"}, {LoanField::AnnualInterest, ""},    {LoanField::AnnualInterest, "0"},
      {LoanField::Duration, "-30"},       {LoanField::Duration, "1e10"},      {LoanField::AmountFinanced, "-1"},
      {LoanField::AmountFinanced, ""},    {LoanField::AmountFinanced, longText}, {LoanField::Duration, longText},
  };
  for (const auto& [field, text] : edits) {
    // Each edit works on a copy, so it starts from the good loan and not from the bad field of the
    // edit before.
    LoanForm edited = form;
    edited.SetText(field, text);
    // Leaving the field first means Calculate gets the formatted text, for instance "0.00%" in
    // place of "abc".
    edited.LeaveField(field);
    EXPECT_FALSE(edited.Calculate(Ini(), tape, true)) << text.substr(0, 20);
    // A refused calculation leaves the old results standing beside the changed input; it does not
    // blank them.
    for (std::size_t i = kLoanInputCount; i < kLoanFieldCount; ++i) EXPECT_EQ(edited.Texts()[i], before[i]);
  }
  EXPECT_EQ(tape.Count(), tapeBefore);
  EXPECT_EQ(FileLines(), savedBefore);
}

TEST_F(LoanFormTest, ClearForgetsTheLoan) {
  form.Open(Ini(), "100000");
  Type(LoanField::AnnualInterest, "8.25");
  Type(LoanField::Duration, "30");
  Type(LoanField::PaymentsMade, "12");
  ASSERT_TRUE(form.Calculate(Ini(), tape, false));
  // A value in another section, there to show that Clear removes the loan's settings and nothing
  // else.
  Ini().WriteValue(kMainSection, "TaxRate", "5");

  form.Clear(Ini(), "1,234.5");
  EXPECT_EQ(form.Text(LoanField::AmountFinanced), "$1,234.50");
  for (std::size_t i = 1; i < kLoanFieldCount; ++i) EXPECT_EQ(form.Texts()[i], "") << i;
  EXPECT_TRUE(SectionLines("Loan Settings").empty());
  EXPECT_EQ(Ini().ReadValue(kMainSection, "TaxRate", ""), "5");

  // With the section gone, a new form opens as it would the first time, from the display.
  LoanForm again;
  again.Open(Ini(), "42");
  EXPECT_EQ(again.Text(LoanField::AmountFinanced), "$42.00");
  EXPECT_EQ(again.Text(LoanField::AnnualInterest), "");
}

TEST_F(LoanFormTest, OpeningFromHandEditedSettings) {
  // Values the program would not write itself still open without surprises.
  Ini().WriteValue(kLoanSection, "Principal", "abc");
  Ini().WriteValue(kLoanSection, "Interest", "1e5000");  // beyond any float
  Ini().WriteValue(kLoanSection, "Years", "-2");
  Ini().WriteValue(kLoanSection, "Payments Made", "3.5");
  const std::vector<std::string> before = FileLines();
  form.Open(Ini(), "900");
  // The unreadable principal gives way to the display value, whereas the unusable interest becomes
  // 0 and is shown as such. With no interest there is no loan to calculate, so the result fields
  // stay empty.
  EXPECT_EQ(form.Text(LoanField::AmountFinanced), "$900.00");
  EXPECT_EQ(form.Text(LoanField::AnnualInterest), "0.00%");
  EXPECT_EQ(form.Text(LoanField::Duration), "-2");
  EXPECT_EQ(form.Text(LoanField::PaymentsMade), "3.5");
  EXPECT_EQ(form.Text(LoanField::MonthlyPayments), "");
  // Opening only reads: the odd values stay in the file as they were.
  EXPECT_EQ(FileLines(), before);
}

// ---- The options window's tax rate ----

class TaxRateTest : public SettingsFolderTest {};

TEST_F(TaxRateTest, FieldShowsTheRateWhole) {
  // The text carries up to seven significant digits and no padding, so eighths of a percent show
  // in full and the last rate is cut to 7.123456.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"}, {8.25f, "8.25"}, {8.125f, "8.125"}, {8.875f, "8.875"}, {-2.5f, "-2.5"}, {7.1234567f, "7.123456"}};
  for (const auto& [rate, text] : cases) EXPECT_EQ(TaxRateFieldText(rate), text);
  EXPECT_GE(kTaxRateMaxLength, static_cast<int>(std::string("10.875").size()));
}

TEST_F(TaxRateTest, OkStoresTheFieldsNumber) {
  Ini().WriteValue(kMainSection, "Digit Grouping", "1");
  constexpr float kMax = std::numeric_limits<float>::max();
  // Each row starts from the rate the row before left.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"7", 7.0f, "7"},
      {"", 0.0f, "0"},
      {"abc", 0.0f, "0"},
      {"-3", -3.0f, "-3"},
      {" 8.25", 8.25f, "8.25"},
      {"1e40", 8.25f, "8.25"},  // not a finite float: refused, the old rate stays
      {"-1e39", 8.25f, "8.25"},
      {"-9e99", 8.25f, "8.25"},
      {"9e99", 8.25f, "8.25"},
      {"1e5000", 8.25f, "8.25"},
      {"10.875", 10.875f, "10.875"},
      {"3.4028235e38", kMax, "3.402823E+38"},  // still rounds to the largest float
      {"-3.4028235e38", -kMax, "-3.402823E+38"},
      {"3.40282357e38", -kMax, "-3.402823E+38"},  // rounds to infinity
  };
  float rate = 0;
  for (const auto& [typed, expected, stored] : cases) {
    // The returned rate is passed back in as the old rate of the next row, so the rows depend on
    // their order: "1e40" expects the 8.25 of the row above it. The largest float is about
    // 3.40282347e38 and numbers round to infinity from about 3.40282357e38, which is why
    // 3.4028235e38 is accepted and the final row keeps the negative rate before it.
    rate = ApplyTaxRateText(Ini(), typed, rate);
    EXPECT_EQ(rate, expected) << typed;
    EXPECT_EQ(Ini().ReadValue(kMainSection, "TaxRate", "<none>"), stored) << typed;
  }
  // The key written at the start must still be there and still be first after all the tax rate
  // writes.
  EXPECT_EQ(SectionLines("Main Settings").front(), "Digit Grouping=1");
}

}  // namespace
}  // namespace quorix
