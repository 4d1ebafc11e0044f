// Save Tape of a 1,000,000-line tape (the text file, flushed to the disk) against the floor of
// `dd bs=64K conv=fsync` copying the same bytes in the same run (the aim: at most 1.5 times
// it); and Save and Load Tape of a 100,000-line Quorix tape (typed invoices, with their record).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/engine/calculator.h"
#include "core/engine/qtape_file.h"
#include "core/number/number_text.h"
#include "core/tape/tape_file.h"
#include "typed_invoices.h"

extern char** environ;

namespace {

using quorix::Calculator;
using quorix::Tape;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A folder of the run's own, removed at its end.
const std::string& Folder() {
  static const struct Made {
    Made() {
      const char* tmp = std::getenv("TMPDIR");
      std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorix-save-bench-XXXXXX";
      if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~Made() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
  } folder;
  return folder.path;
}

// Invoices with two decimals, grouped, 46 to a column, as the calculator writes them.
const Tape& MillionLineTape() {
  static const Tape tape = [] {
    Tape made;
    long long cents = 0, total = 0;
    while (made.Count() < 1'000'000) {
      for (int k = 0; k < 46; ++k) {
        cents = (cents * 48271 + 12345) % 9999999;
        total += cents;
        made.AppendTapeLine(quorix::GroupDisplay(quorix::NumberText(static_cast<quorix::Real>(cents) / 100, 15)),
                            k == 0 ? " " : "+");
      }
      made.AddLineKeepCurrent(std::string(26, '-'));
      made.AppendTapeLine(quorix::GroupDisplay(quorix::NumberText(static_cast<quorix::Real>(total) / 100, 15)), "=");
      made.AddLineKeepCurrent("");
      total = 0;
    }
    return made;
  }();
  return tape;
}

// dd's copy of `from`, flushed, as its own process (spawned, as a save is part of a process).
double DdMilliseconds(const std::string& from, const std::string& to) {
  std::string in = "if=" + from, out = "of=" + to;
  char bs[] = "bs=64K", conv[] = "conv=fsync", quiet[] = "status=none", dd[] = "dd";
  char* argv[] = {dd, in.data(), out.data(), bs, conv, quiet, nullptr};
  const auto t0 = Clock::now();
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "dd", nullptr, nullptr, argv, environ) != 0) return 0;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return Milliseconds(Clock::now() - t0);
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void BM_SaveMillionLinesAgainstDd(benchmark::State& state) {
  const Tape& tape = MillionLineTape();
  const std::string saved = Folder() + "/saved.txt", copied = Folder() + "/copied.txt";
  std::vector<double> ratios, saves, dds;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    if (!quorix::SaveTapeFile(saved, tape, "1,234.56", 1234.56L, quorix::LocalDateTime{}).ok) {
      state.SkipWithError("the save failed");
    }
    const double save = Milliseconds(Clock::now() - t0);
    const double dd = DdMilliseconds(saved, copied);
    saves.push_back(save);
    dds.push_back(dd);
    ratios.push_back(save / dd);
    state.SetIterationTime(save / 1000);
  }
  state.counters["save_ms"] = Median(saves);
  state.counters["dd_ms"] = Median(dds);
  state.counters["save/dd"] = Median(ratios);
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(saved)) / 1e6;
}
BENCHMARK(BM_SaveMillionLinesAgainstDd)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

// The text written alone, into memory (Edit > Copy Tape): what building the lines costs.
void BM_TapeTextOfMillionLines(benchmark::State& state) {
  const Tape& tape = MillionLineTape();
  for (auto _ : state) {
    benchmark::DoNotOptimize(quorix::TapeFileText(tape, "1,234.56", 1234.56L, quorix::LocalDateTime{}));
  }
  state.counters["ns_per_line"] =
      benchmark::Counter(static_cast<double>(tape.Count()), benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_TapeTextOfMillionLines)->Iterations(5)->Unit(benchmark::kMillisecond);

using quorix::bench::TypeInvoices;

void BM_QuorixTapeOf100000Lines(benchmark::State& state) {
  Tape typedTape;
  Calculator typed(typedTape);
  typed.ApplySettings({1, 2, 2, 0, 0});
  TypeInvoices(typed, 100'000);
  const std::string path = Folder() + "/typed.qtape";
  std::vector<double> saves, loads;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const bool saved = quorix::SaveQuorixTape(path, typed).ok;
    const auto t1 = Clock::now();
    Tape tape;
    Calculator calc(tape);
    const auto t2 = Clock::now();
    const bool loaded = quorix::LoadAnyTapeFile(path, calc).ok;
    const auto t3 = Clock::now();
    if (!saved || !loaded || tape.Count() != typedTape.Count()) state.SkipWithError("the round trip failed");
    saves.push_back(Milliseconds(t1 - t0));
    loads.push_back(Milliseconds(t3 - t2));
    state.SetIterationTime(std::chrono::duration<double>(t3 - t2 + t1 - t0).count());
  }
  state.counters["lines"] = static_cast<double>(typedTape.Count());
  state.counters["save_ms"] = Median(saves);
  state.counters["load_ms"] = Median(loads);
  state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK(BM_QuorixTapeOf100000Lines)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
