// The four operators and the total.
#include <cmath>

#include "core/engine/calculator.h"

namespace quorix {
namespace {

StepKind OperatorStep(char op) {
  switch (op) {
    case '+': return StepKind::Add;
    case '-': return StepKind::Subtract;
    case '*': return StepKind::Multiply;
    default: return StepKind::Divide;
  }
}

}  // namespace

void Calculator::PressAdd() { PressOperator('+'); }
void Calculator::PressSubtract() { PressOperator('-'); }
void Calculator::PressMultiply() { PressOperator('*'); }
void Calculator::PressDivide() { PressOperator('/'); }

// An operator takes effect one press late: it is kept as pending and applied once the next number
// is there. For 2 + 3 - 4 =, the first press stores 2, "-" first runs the pending "+" (5), and "="
// runs "-" (1). Work goes strictly left to right, without precedence. The inner call for a pending
// operator finds pending == op, so it goes one level deep.
void Calculator::PressOperator(char op) {
  Operation guard(*this, OperatorStep(op));
  const char pending = state_.pendingOperator;
  if (pending == 0) {
    StartCalculation();
  } else if (pending == op) {
    ApplyOperator(op);
  } else {
    // Another operator is pending: it takes the displayed number first.
    PressOperator(pending);
  }
  ShowItemCount();
  state_.freshEntry = false;
  state_.pendingOperator = op;
}

// The first number becomes both accumulator and operand. Keeping it as operand lets a repeated
// operator reuse it: 5 + + gives 10, and one more + gives 15.
void Calculator::StartCalculation() {
  if (IsDecimal()) {
    ReformatDisplay();
    state_.operand = TakeDisplayValue();
    state_.entryText = display_;
  } else {
    state_.operand = DisplayValue();
    state_.entryText = WriteInBase(state_.operand, Base());
  }
  state_.accumulator = state_.operand;
  tape_.AppendTapeLine(state_.entryText, " ");
  ++state_.itemCount;
  state_.entryText.clear();
}

void Calculator::ApplyOperator(char op) {
  // A displayed text too large to be a number (pasted) counts as an overflow.
  bool overflow = false;
  // Without a fresh number the operand of the previous step is used again.
  if (state_.freshEntry) {
    const Real read = DisplayValue();
    if (std::isfinite(read)) {
      state_.operand = read;
    } else {
      overflow = true;
    }
  }
  const Real a = state_.accumulator;
  const Real b = state_.operand;
  // Only the decimal system reports a zero divisor, and it keeps the accumulator as it was.
  // Elsewhere the division yields a non-finite result, which is caught as overflow below and
  // becomes 0.
  const bool zeroDivisor = !overflow && op == '/' && b == 0 && IsDecimal();
  Real result = a;
  switch (op) {
    case '+': result = b + a; break;
    case '-': result = a - b; break;
    case '*': result = b * a; break;
    default: result = zeroDivisor ? a : a / b; break;
  }
  overflow = overflow || !std::isfinite(result);

  if (IsDecimal()) {
    if (!overflow) state_.accumulator = result;
    // The display is borrowed to format the operand for the tape line before it shows the running
    // result.
    ShowValue(b);
    state_.entryText = display_;
    ShowValue(state_.accumulator);
    if (zeroDivisor) {
      state_.entryText = display_ = std::string(kDivideByZeroText);
    } else if (overflow) {
      state_.entryText = display_ = std::string(kOverflowText);
    }
  } else {
    // These systems write a result that is no number as 0, and the calculation goes on
    // from what is shown.
    state_.accumulator = overflow ? 0 : result;
    display_ = WriteInBase(state_.accumulator, Base());
    state_.entryText = WriteInBase(b, Base());
  }
  tape_.AppendTapeLine(state_.entryText, OperatorTapeSymbol(op));
  ++state_.itemCount;
  state_.entryText.clear();
}

void Calculator::PressEquals() {
  Operation guard(*this, StepKind::Equals);
  // CloseCalculation copies the accumulator, which is 0 between calculations, into lastTotal.
  // Without this line, = pressed with nothing counted would wipe the last total.
  if (state_.itemCount == 0) state_.accumulator = state_.lastTotal;
  if (state_.freshEntry) {
    // With nothing pending, '+' only starts a calculation, so the number is taken over as it is
    // and nothing is added to it.
    PressOperator(state_.pendingOperator != 0 ? state_.pendingOperator : '+');
  }
  tape_.AppendTapeLine(kTapeRule, "");
  std::string total;
  if (IsDecimal()) {
    ReformatDisplay();
    total = display_;
  } else {
    display_ = WriteInBase(state_.accumulator, Base());
    total = std::string(SystemOf(Base()).totalPrefix) + display_;
  }
  tape_.AppendTapeLine(total, "=");
  ShowItemCount();
  CloseCalculation();
}

void Calculator::CloseCalculation() {
  // Must come before the accumulator is zeroed.
  state_.lastTotal = state_.accumulator;
  state_.accumulator = 0;
  state_.entryText.clear();
  state_.pendingOperator = 0;
  state_.itemCount = 0;
  state_.freshEntry = false;
  tape_.AppendTapeLine("", "");  // an empty line closes the calculation on the tape
}

}  // namespace quorix
