// Percent, +Tax, change and reciprocal (decimal system only).
#include <cmath>

#include "core/engine/calculator.h"

namespace quorix {

// Applies the percentage to the pending operator and closes the calculation at once. With 200 in
// the accumulator and 10 displayed, + gives 220, - gives 180, * gives 20 and / gives 2000; with
// nothing pending, 10 becomes 0.1.
void Calculator::PressPercent() {
  Operation guard(*this, StepKind::Percent);
  const Real read = DisplayValue();
  const bool readable = std::isfinite(read);
  if (readable) state_.operand = read;
  const Real a = state_.accumulator;
  const Real q = read / 100;
  const char op = state_.pendingOperator;
  const bool zeroDivisor = readable && op == '/' && q == 0;
  Real result = q;
  switch (op) {
    case '+': result = q * a + a; break;
    case '-': result = a - q * a; break;
    case '*': result = q * a; break;
    case '/': result = zeroDivisor ? a : a / q; break;
    default: break;
  }
  const bool overflow = !zeroDivisor && (!readable || !std::isfinite(result));
  if (!overflow) state_.accumulator = result;

  state_.entryText.clear();
  // Counting the item also keeps PressEquals from putting lastTotal in place of the result.
  ++state_.itemCount;
  std::string line;
  if (zeroDivisor) {
    line = display_ = std::string(kDivideByZeroText);
  } else if (overflow) {
    line = display_ = std::string(kOverflowText);
  } else {
    display_ = NumberText(state_.accumulator, kDoubleDigits);
    line = NumberText(state_.operand, kDoubleDigits);
    if (op != '\0') line += '%';
  }
  tape_.AppendTapeLine(line, op == '\0' ? "%" : OperatorTapeSymbol(op));
  // The percentage is already applied, so freshEntry is cleared to make PressEquals print and
  // close without running an operator again.
  state_.freshEntry = false;
  state_.pendingOperator = 0;
  PressEquals();
}

// Prints the untaxed amount with "Tx" and then shows the taxed one: 50 at a rate of 8 becomes 54.
void Calculator::PressAddTax() {
  Operation guard(*this, StepKind::AddTax);
  ReformatDisplay();
  tape_.AppendTapeLine(display_, "Tx");
  const Real taxed = (static_cast<Real>(state_.taxRate) / 100 + 1) * DisplayValue();
  if (std::isfinite(taxed)) {
    state_.operand = taxed;
    ShowValue(taxed);
  } else {
    display_ = std::string(kOverflowText);
  }
  state_.entryText.clear();
  // The taxed amount is what the next operator or = takes, so a printed total is always
  // the register's total.
  state_.freshEntry = true;
}

// Works out the change for an amount paid against the last total: 10 after a total of 7.25 gives
// 2.75.
void Calculator::PressChange() {
  Operation guard(*this, StepKind::Change);
  ReformatDisplay();
  // In the middle of a calculation there is no closed total to compare with, so only the display
  // is reformatted.
  if (state_.itemCount != 0) return;
  state_.operand = TakeDisplayValue();
  std::string first;
  if (state_.operand > 0) {
    const Real change = state_.operand - state_.lastTotal;
    first = display_ + " - ";
    // The display is borrowed to format the last total for the tape line.
    ShowValue(state_.lastTotal);
    first += display_;
    if (std::isfinite(change)) {
      // CloseCalculation turns the accumulator into lastTotal, so the change becomes the new last
      // total.
      state_.accumulator = change;
      ShowValue(change);
    } else {
      display_ = std::string(kOverflowText);
    }
  } else {
    state_.accumulator = 0;
    first = "No Change";
  }
  tape_.AppendTapeLine(first, "");
  tape_.AppendTapeLine(kTapeRule, "");
  tape_.AppendTapeLine(display_, "CH");
  state_.operand = 0;
  CloseCalculation();
}

void Calculator::PressReciprocal() {
  Operation guard(*this, StepKind::Reciprocal);
  const Real x = DisplayValue();
  state_.operand = std::isfinite(x) ? x : 0;
  if (x == 0) {
    display_ = std::string(kDivideByZeroText);
  } else {
    const Real r = 1 / x;
    // A very small x is not zero, yet its reciprocal can be too large to hold.
    if (std::isfinite(r)) {
      state_.operand = r;
      ShowValue(r);
    } else {
      display_ = std::string(kOverflowText);
    }
  }
  state_.entryText.clear();
  state_.freshEntry = true;
}

}  // namespace quorix
