// Typical key operations per call: a digit, an operator, =, and a whole "12 + 3 =".
#include <benchmark/benchmark.h>

#include "core/engine/calculator.h"

namespace {

using quorix::Calculator;
using quorix::Tape;

// A calculator as the program starts it: floating decimals, digit grouping on.
struct Bench {
  Bench() { calc.ApplySettings({1, quorix::kFloatingDecimals, quorix::kFloatingDecimals, 0, 0}); }
  // Keeps the tape from growing without end over millions of iterations.
  void TrimTape() {
    if (tape.Count() > 10000) tape.Clear();
  }
  Tape tape;
  Calculator calc{tape};
};

void BM_Digit(benchmark::State& state) {
  Bench b;
  int typed = 0;
  for (auto _ : state) {
    b.calc.PressDigit(typed % 9 + 1);
    if (++typed == 12) {  // a 12-digit amount, then a fresh one
      b.calc.PressClearEntry();
      typed = 0;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Digit);

void BM_Operator(benchmark::State& state) {
  Bench b;
  b.calc.PressDigit(7);
  b.calc.PressAdd();
  for (auto _ : state) {
    b.calc.PressAdd();  // adds the last number again, writes its tape line
    b.TrimTape();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Operator);

void BM_Equals(benchmark::State& state) {
  Bench b;
  b.calc.PressDigit(7);
  b.calc.PressEquals();
  for (auto _ : state) {
    b.calc.PressEquals();  // rule, total and empty line
    b.TrimTape();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Equals);

void BM_TwelvePlusThree(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    b.calc.PressDigit(1);
    b.calc.PressDigit(2);
    b.calc.PressAdd();
    b.calc.PressDigit(3);
    b.calc.PressEquals();
    b.TrimTape();
  }
  state.SetItemsProcessed(state.iterations() * 5);  // five keys
}
BENCHMARK(BM_TwelvePlusThree);

}  // namespace
