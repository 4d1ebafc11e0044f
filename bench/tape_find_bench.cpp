// One step of Edit > Find (the next match, with the count of all matches and the place of the
// one found) on a 1,000,000-line tape, against the floor of a plain substring search of every
// line's bytes in the same run. The goal: at most 50 ms a step.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>

#include "core/number/number_text.h"
#include "core/tape/tape_find.h"

namespace {

using quorix::FindDirection;
using quorix::TapeFindQuery;
using quorix::TapeLines;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLines = 1'000'000;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Invoices with two decimals, grouped, 46 to a column: the operator lines, a rule, the total
// and an empty line, as the calculator writes them.
const TapeLines& MillionLineTape() {
  static const TapeLines lines = [] {
    TapeLines made;
    long long cents = 0, total = 0;
    while (made.Count() < kLines) {
      for (int k = 0; k < 46; ++k) {
        cents = (cents * 48271 + 12345) % 99999999;
        total += cents;
        const std::string amount = quorix::GroupDisplay(quorix::NumberText(static_cast<quorix::Real>(cents) / 100, 15));
        made.Append(amount, k == 0 ? " " : "+");
      }
      made.Append(std::string(26, '-'));
      made.Append(quorix::GroupDisplay(quorix::NumberText(static_cast<quorix::Real>(total) / 100, 15)), "=");
      made.Append("");
      total = 0;
    }
    made.TruncateTo(kLines);
    return made;
  }();
  return lines;
}

// The floor: every line's bytes searched for the typed text as it is.
std::size_t PlainScan(const TapeLines& lines, std::string_view typed) {
  std::size_t hits = 0;
  for (std::size_t i = 0; i < lines.Count(); ++i) hits += lines.Line(i).find(typed) != std::string_view::npos;
  return hits;
}

void BM_FindStepOnMillionLines(benchmark::State& state, const char* typed) {
  const TapeLines& lines = MillionLineTape();
  const TapeFindQuery query(typed);
  double step = 0, floor = 0;
  std::size_t matches = 0, start = kLines / 2;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const quorix::FindStep found = quorix::FindInTape(lines, query, start, FindDirection::Next);
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(PlainScan(lines, typed));
    const auto t2 = Clock::now();
    matches = found.count;
    if (found.line) start = *found.line + 1;
    step += Milliseconds(t1 - t0);
    floor += Milliseconds(t2 - t1);
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["step_ms"] = step / n;
  state.counters["floor_ms"] = floor / n;
  state.counters["step/floor"] = step / floor;
  state.counters["matches"] = static_cast<double>(matches);
}
// A number that is on few lines, one on a great many (every line is then read), none at all,
// and one with its grouping typed.
BENCHMARK_CAPTURE(BM_FindStepOnMillionLines, few, "4711.2")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindStepOnMillionLines, many, "5")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindStepOnMillionLines, none, "999999999")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindStepOnMillionLines, grouped, "1,234")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace
