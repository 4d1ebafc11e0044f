// The two memory banks: 2nd, MC, MR, MS and M+.
#include <cmath>

#include "core/engine/calculator.h"

namespace quorix {
namespace {

const char* BankName(int bank) { return bank == 0 ? "Mem 1" : "Mem 2"; }

}  // namespace

// Builds the status from the bank's text, so callers set memoryText first; the other way round,
// the status would show the previous number.
void Calculator::ShowBankStatus(int bank) {
  status_[static_cast<size_t>(bank)] = std::string(BankName(bank)) + " = " + state_.memoryText[static_cast<size_t>(bank)];
}

void Calculator::PressSecond() {
  Operation op(*this, StepKind::Second);
  state_.secondBank = !state_.secondBank;
}

// Leaves the display alone. The status falls back to the bare bank name, which is how an empty
// bank differs from one holding 0.
void Calculator::PressMemoryClear() {
  Operation op(*this, StepKind::MemoryClear);
  const int b = Bank();
  state_.memoryText[static_cast<size_t>(b)].clear();
  state_.memoryValue[static_cast<size_t>(b)] = 0;
  status_[static_cast<size_t>(b)] = BankName(b);
  tape_.AppendTapeLine(BankName(b), "Clear");
  state_.entryText.clear();
}

void Calculator::PressMemoryRecall() {
  Operation op(*this, StepKind::MemoryRecall);
  // The value is recalled, not the stored text, so a number stored in one system is written in the
  // system current now.
  const Real value = state_.memoryValue[static_cast<size_t>(Bank())];
  if (IsDecimal()) {
    ShowValue(value);
  } else {
    display_ = WriteInBase(value, Base());
  }
  state_.entryText.clear();
  state_.freshEntry = true;
}

void Calculator::PressMemoryStore() {
  Operation op(*this, StepKind::MemoryStore);
  const auto b = static_cast<size_t>(Bank());
  if (IsDecimal()) ReformatDisplay();
  const Real value = TakeDisplayValue();
  state_.memoryText[b] = display_;
  ShowBankStatus(static_cast<int>(b));
  state_.memoryValue[b] = value;
  tape_.AppendTapeLine(state_.memoryText[b], "MS");
  state_.entryText.clear();
}

// Adds the display to the bank without changing the displayed number: with 5 in the bank and 3
// displayed, the bank becomes 8 and the tape gets 3 with "M+".
void Calculator::PressMemoryAdd() {
  Operation op(*this, StepKind::MemoryAdd);
  const auto b = static_cast<size_t>(Bank());
  if (IsDecimal()) ReformatDisplay();
  const std::string t = display_;
  const Real sum = state_.memoryValue[b] + DisplayValue();
  if (!std::isfinite(sum)) {
    // The bank keeps its value, text and status; the display says why.
    display_ = std::string(kOverflowText);
  } else {
    state_.memoryValue[b] = sum;
    if (IsDecimal()) {
      // ShowValue formats into display_, so the display is borrowed to make the bank's text and
      // then put back from t.
      ShowValue(sum);
      state_.memoryText[b] = display_;
      display_ = t;
    } else {
      state_.memoryText[b] = WriteInBase(sum, Base());
    }
    ShowBankStatus(static_cast<int>(b));
  }
  tape_.AppendTapeLine(display_, "M+");
  state_.entryText.clear();
}

}  // namespace quorix
