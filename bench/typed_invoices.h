// The typed tape the record and correction benches share.
#pragma once

#include <chrono>
#include <cstddef>

#include "core/engine/calculator.h"

namespace quorix::bench {

inline double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Invoices of five digits and two decimals, 46 to a column: 46 operator lines, a rule, the
// total and an empty line make 49 lines a column.
inline void TypeInvoices(Calculator& calc, std::size_t lines) {
  int invoice = 0;
  while (calc.GetTape().Count() < lines) {
    for (int k = 0; k < 46; ++k, ++invoice) {
      const int digits[] = {1 + invoice % 9, invoice % 7, 3, invoice % 10, 5};
      for (int i = 0; i < 5; ++i) {
        if (i == 3) calc.PressPoint();
        calc.PressDigit(digits[i]);
      }
      calc.PressAdd();
    }
    calc.PressEquals();
  }
}

}  // namespace quorix::bench
