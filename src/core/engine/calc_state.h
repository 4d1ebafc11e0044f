// The one calculator state record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/number/number_text.h"

namespace quorix {

// The tape symbol of a pending operator: "+", "-", "×" (215) or "÷" (247).
inline const char* OperatorTapeSymbol(char op) {
  switch (op) {
    case '+': return "+";
    case '-': return "-";
    case '*': return "\xD7";
    default: return "\xF7";
  }
}

struct CalcState {
  Real accumulator = 0;
  Real operand = 0;
  Real lastTotal = 0;
  char pendingOperator = 0;  // none (0), '+', '-', '*' or '/'
  std::string entryText;
  std::int32_t itemCount = 0;
  bool freshEntry = false;
  std::int32_t entryLimit = 18;
  std::uint8_t displayState = kFloatingDecimals;
  std::uint8_t decimalSetting = kFloatingDecimals;
  std::uint8_t digitGrouping = 1;
  std::uint8_t autoDecimal = 0;
  float taxRate = 0;
  bool secondBank = false;  // 2nd: the memory keys work on the second bank
  std::array<std::string, 2> memoryText;
  std::array<Real, 2> memoryValue{0, 0};
};

}  // namespace quorix
