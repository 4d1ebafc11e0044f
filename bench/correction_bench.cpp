// Corrections on a 1,000,000-line typed tape: one of its last 100 lines, and its first line,
// each corrected and then undone, against the floor of typing the same keys through the
// engine in the same run (the first line's correction replays every key after it).
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "core/engine/calculator.h"
#include "core/engine/corrections.h"
#include "typed_invoices.h"

namespace {

using quorix::Calculator;
using quorix::Corrections;
using quorix::Tape;
using Clock = std::chrono::steady_clock;

// TypeInvoices stops at a column's end, so the tape can run slightly over: at 49 lines a column,
// 20,409 columns give 1,000,041 lines.
constexpr std::size_t kLines = 1000000;

using quorix::bench::Milliseconds;
using quorix::bench::TypeInvoices;

// A line among the last 100 that shows an entry.
std::optional<std::size_t> EntryNearTheEnd(Corrections& corrections, const Tape& tape) {
  // Count() is unsigned, so the tape must hold at least 100 lines. The scan runs forward and
  // returns the earliest correctable line of those 100.
  for (std::size_t line = tape.Count() - 100; line < tape.Count(); ++line) {
    if (corrections.EntryAtLine(line).access == Corrections::EntryAccess::Correctable) return line;
  }
  return std::nullopt;
}

void BM_CorrectionOf1000000Lines(benchmark::State& state) {
  double typing = 0, last = 0, lastUndo = 0, first = 0, firstUndo = 0;
  std::size_t checkpointBytes = 0, checkpoints = 0, recordBytes = 0;
  for (auto _ : state) {
    Tape tape;
    Calculator calc(tape);
    Corrections corrections(calc);
    calc.ApplySettings({1, 2, 2, 0, 0});
    const auto t0 = Clock::now();
    TypeInvoices(calc, kLines);
    const auto t1 = Clock::now();
    // Read before the corrections, so the sizes describe the tape as typed. Each pass overwrites
    // them, and the counters show the last pass.
    checkpointBytes = calc.Checkpoints().BytesReserved();
    checkpoints = calc.Checkpoints().Count();
    recordBytes = calc.Record().BytesReserved();
    const auto line = EntryNearTheEnd(corrections, tape);
    if (!line) {
      state.SkipWithError("no entry among the last lines");
      break;
    }
    const auto t2 = Clock::now();
    // The outcome is kept in a bool and checked after t6, which keeps error handling out of the
    // timed spans.
    const bool lastOk = corrections.CorrectEntry(*line, "13.10").ok;
    const auto t3 = Clock::now();
    const bool lastUndone = corrections.UndoCorrection().ok;
    const auto t4 = Clock::now();
    // The undo above comes first, so this correction also starts from the tape as typed.
    const bool firstOk = corrections.CorrectEntry(0, "13.10").ok;
    const auto t5 = Clock::now();
    const bool firstUndone = corrections.UndoCorrection().ok;
    const auto t6 = Clock::now();
    if (!lastOk || !lastUndone || !firstOk || !firstUndone) state.SkipWithError("a correction was refused");
    typing += Milliseconds(t1 - t0);
    last += Milliseconds(t3 - t2);
    lastUndo += Milliseconds(t4 - t3);
    first += Milliseconds(t5 - t4);
    firstUndo += Milliseconds(t6 - t5);
    // The reported time is the correction near the end; typing, the undos and the first line's
    // correction appear as counters.
    state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["typing_ms"] = typing / n;
  state.counters["last100_ms"] = last / n;
  state.counters["last100_undo_ms"] = lastUndo / n;
  state.counters["first_ms"] = first / n;
  // Both are sums over the same passes, so n cancels: 300 ms over 600 ms gives 0.5, as their means
  // would.
  state.counters["first/typing"] = first / typing;
  state.counters["first_undo/typing"] = firstUndo / typing;
  state.counters["checkpoint_MB"] = static_cast<double>(checkpointBytes) / double(1 << 20);
  state.counters["checkpoints"] = static_cast<double>(checkpoints);
  state.counters["record_MB"] = static_cast<double>(recordBytes) / double(1 << 20);
}
// The count is fixed because the manual time leaves out the typing; a count chosen from that time
// could retype the million lines far too often.
BENCHMARK(BM_CorrectionOf1000000Lines)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
