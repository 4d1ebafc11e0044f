// The engine's own way into the calculator's state, for the keyboard table's Shift and Ctrl
// flags. Not for the windows: they read State() and press keys.
#pragma once

#include "core/engine/calculator.h"

namespace quorix {

class CalculatorAccess {
 public:
  static CalcState& MutableState(Calculator& calculator) { return calculator.state_; }
};

}  // namespace quorix
