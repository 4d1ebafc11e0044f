// NumberText and TextToNumber per call, each beside the C library's nearest equivalent on
// the same values in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/number/number_text.h"

namespace {

using quorix::Real;

// The kinds of values a tape calculator writes: whole amounts, cents, thirds, large and
// small magnitudes, negatives.
const std::vector<Real>& Values() {
  // Built once, on the first call. The benchmarks call this before their timed loops, so the
  // building is not measured.
  static const std::vector<Real> values = [] {
    std::vector<Real> v;
    for (int i = 0; i < 64; ++i) {
      // Each pass adds five values, 320 in total. For i = 1 they are 38, 12346.56, 1/4, -2e15/7
      // and 2e-9/3.
      v.push_back(static_cast<Real>(i * 37 + 1));
      v.push_back(static_cast<Real>(i * 1234567 + 89) / 100);
      v.push_back(static_cast<Real>(1) / (i + 3));
      v.push_back(-static_cast<Real>(i + 1) * 1e15L / 7);
      v.push_back(static_cast<Real>(i + 1) * 1e-9L / 3);
    }
    return v;
  }();
  return values;
}

const std::vector<std::string>& Texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    // Keeps the order of Values(), so both parsing benchmarks read the same texts in the same
    // order.
    for (Real v : Values()) t.push_back(quorix::NumberText(v, quorix::kAllDigits));
    return t;
  }();
  return texts;
}

void BM_NumberText(benchmark::State& state) {
  const auto& values = Values();
  size_t i = 0;
  for (auto _ : state) {
    // DoNotOptimize keeps the unused result, and the work behind it, from being optimized away.
    benchmark::DoNotOptimize(quorix::NumberText(values[i], quorix::kAllDigits));
    // Wrapping by comparison keeps a division out of the timed loop.
    if (++i == values.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberText);

void BM_Snprintf18Lg(benchmark::State& state) {
  const auto& values = Values();
  size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    // The L in the format requires a long double argument, so this line depends on Real being that
    // type. Eighteen significant digits with sign, point and exponent fit well within the 64
    // bytes.
    std::snprintf(buffer, sizeof buffer, "%.18Lg", values[i]);
    // Making a std::string charges this side for a string object too, as the calculator's function
    // delivers text that Texts() stores as one.
    benchmark::DoNotOptimize(std::string(buffer));
    if (++i == values.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Snprintf18Lg);

void BM_TextToNumber(benchmark::State& state) {
  const auto& texts = Texts();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorix::TextToNumber(texts[i]));
    if (++i == texts.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextToNumber);

void BM_Strtold(benchmark::State& state) {
  const auto& texts = Texts();
  size_t i = 0;
  for (auto _ : state) {
    // The null end pointer means strtold does not report where it stopped reading.
    benchmark::DoNotOptimize(std::strtold(texts[i].c_str(), nullptr));
    if (++i == texts.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Strtold);

}  // namespace
