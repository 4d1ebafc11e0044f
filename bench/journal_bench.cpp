// What the session journal costs a key: typing invoices (five digits, a point, +; = after 46)
// through the engine alone, the same with the journal's entry made after each key, and with the
// entry written to the journal's file (one write; the flushing thread does the rest), and the
// bytes a key adds to the journal.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/engine/calculator.h"
#include "core/engine/journal.h"
#include "core/engine/session_journal.h"

namespace {

using quorix::Calculator;
using quorix::JournalWriter;
using quorix::SessionJournal;
using quorix::Tape;

// One key of the invoice pattern, the n-th.
void PressKey(Calculator& calc, std::size_t n) {
  const std::size_t key = n % 7, invoice = n / 7;
  if (key == 6) {
    calc.PressAdd();
    if (invoice % 46 == 45) calc.PressEquals();
  } else if (key == 3) {
    calc.PressPoint();
  } else {
    calc.PressDigit(static_cast<int>((invoice + key) % 10));
  }
}

void BM_KeyAlone(benchmark::State& state) {
  Tape tape;
  Calculator calc(tape);
  calc.ApplySettings({1, 2, 2, 0, 0});
  std::size_t n = 0;
  for (auto _ : state) PressKey(calc, n++);
}
BENCHMARK(BM_KeyAlone);

void BM_KeyAndItsJournalEntry(benchmark::State& state) {
  Tape tape;
  Calculator calc(tape);
  calc.ApplySettings({1, 2, 2, 0, 0});
  JournalWriter writer;
  std::size_t bytes = writer.Start(calc).size();
  const std::size_t first = bytes;
  std::size_t n = 0, digitBytes = 0, digits = 0, operatorBytes = 0, operators = 0;
  for (auto _ : state) {
    const bool isOperator = n % 7 == 6;
    PressKey(calc, n++);
    const std::string entry = writer.Next(calc);
    bytes += entry.size();
    (isOperator ? operatorBytes : digitBytes) += entry.size();
    ++(isOperator ? operators : digits);
    benchmark::DoNotOptimize(entry.data());
  }
  // An invoice line is seven keys: five digits, the point and +.
  state.counters["bytes_per_key"] = static_cast<double>(bytes - first) / static_cast<double>(n);
  state.counters["bytes_per_digit"] = static_cast<double>(digitBytes) / static_cast<double>(std::max<std::size_t>(digits, 1));
  state.counters["bytes_per_operator"] =
      static_cast<double>(operatorBytes) / static_cast<double>(std::max<std::size_t>(operators, 1));
  state.counters["bytes_per_invoice_line"] = 7 * static_cast<double>(bytes - first) / static_cast<double>(n);
}
BENCHMARK(BM_KeyAndItsJournalEntry);

void BM_KeyAndItsJournalWritten(benchmark::State& state) {
  char pattern[] = "/tmp/quorix-journal-bench-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  {
    Tape tape;
    Calculator calc(tape);
    calc.ApplySettings({1, 2, 2, 0, 0});
    SessionJournal journal(folder + "/Quorix");
    if (journal.Start(calc) != 0) state.SkipWithError("the journal could not be made");
    std::size_t n = 0;
    for (auto _ : state) {
      PressKey(calc, n++);
      if (journal.Note(calc) != 0) state.SkipWithError("the journal could not be written");
    }
    state.counters["flushes"] = static_cast<double>(journal.Flushes());
    journal.Remove();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_KeyAndItsJournalWritten);

}  // namespace
