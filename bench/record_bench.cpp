// Replaying the record of a 100,000-line tape (a correction of its third line, and a replay
// with nothing changed), against the floor of typing the same keys through the engine in the
// same run.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "core/engine/calculator.h"
#include "core/engine/corrections.h"
#include "typed_invoices.h"
#include "core/engine/remembered_tape.h"

// What the heap holds, and the most it held since it was last reset (the restore's memory).
namespace {
// Atomic because operator new can run on several threads at once. Both start as constants, so
// allocations made before main are counted correctly.
std::atomic<std::size_t> liveBytes{0}, peakBytes{0};
void* Take(std::size_t size) {
  // malloc(0) may return null, which the next line would take for exhausted memory, so a zero size
  // asks for one byte.
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  // Counts the block's usable size rather than the size asked for, because Give can read the same
  // figure back from the pointer alone. fetch_add returns the old total, so the block is added
  // again: 1000 live bytes and a 24-byte block make 1024.
  const std::size_t now = liveBytes.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
  if (now > peakBytes.load(std::memory_order_relaxed)) peakBytes.store(now, std::memory_order_relaxed);
  return p;
}
void Give(void* p) {
  // Deleting null is legal and was never counted.
  if (p == nullptr) return;
  // The size has to be read before free, after which the pointer may no longer be queried.
  liveBytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}
}  // namespace
// These replace the global operators for the whole program they are linked into. Direct malloc
// calls and over-aligned new bypass them and are not counted.
void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
// The size passed in is ignored, since Take counted the usable size, which can be larger.
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }

namespace {

using quorix::Calculator;
using quorix::Corrections;
using quorix::Tape;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLines = 100000;

using quorix::bench::Milliseconds;
using quorix::bench::TypeInvoices;

void BM_ReplayOf100000Lines(benchmark::State& state) {
  double typing = 0, replay = 0, correct = 0, typedBytes = 0, typedReserved = 0, bytesPerLine = 0;
  for (auto _ : state) {
    Tape tape;
    Calculator calc(tape);
    Corrections corrections(calc);
    calc.ApplySettings({1, 2, 2, 0, 0});
    const auto t0 = Clock::now();
    TypeInvoices(calc, kLines);
    const auto t1 = Clock::now();
    typedBytes = static_cast<double>(calc.Record().BytesUsed()) / static_cast<double>(tape.Count());
    typedReserved = static_cast<double>(calc.Record().BytesReserved()) / static_cast<double>(tape.Count());
    const auto replayed = corrections.Replay();
    const auto t2 = Clock::now();
    // Lines count from zero, so 2 is the third line.
    const auto corrected = corrections.CorrectEntry(2, "13.10");
    const auto t3 = Clock::now();
    if (!replayed.ok || !corrected.ok) state.SkipWithError("the replay was refused");
    typing += Milliseconds(t1 - t0);
    replay += Milliseconds(t2 - t1);
    correct += Milliseconds(t3 - t2);
    bytesPerLine = static_cast<double>(calc.Record().BytesReserved()) / static_cast<double>(tape.Count());
    // The correction alone is the reported time; typing and the plain replay go to counters.
    state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["typing_ms"] = typing / n;
  state.counters["replay_ms"] = replay / n;
  state.counters["correct_ms"] = correct / n;
  state.counters["correct/typing"] = correct / typing;
  state.counters["typed_bytes_per_line"] = typedBytes;
  state.counters["typed_reserved_per_line"] = typedReserved;
  state.counters["corrected_reserved_per_line"] = bytesPerLine;
}
BENCHMARK(BM_ReplayOf100000Lines)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The memory a typed tape of 100,000 lines holds (its lines, the record, the calculator), and
// what a restore of it from a remembered tape holds after and at the most while it runs.
void BM_RestoreOfRememberedTape(benchmark::State& state) {
  // A writable array, because mkdtemp replaces the X characters in place.
  char pattern[] = "/tmp/quorix-record-bench-XXXXXX";
  const std::string folder = ::mkdtemp(pattern);
  const std::string path = folder + "/remembered.txt";
  double typing = 0, after = 0, peak = 0;
  for (auto _ : state) {
    std::size_t lines = 0;
    {
      // Later readings subtract this level, which leaves out what the benchmark library and
      // earlier passes still hold.
      const std::size_t before = liveBytes.load();
      Tape tape;
      Calculator calc(tape);
      calc.ApplySettings({1, 2, 2, 0, 0});
      TypeInvoices(calc, kLines);
      lines = tape.Count();
      // Read while the tape and calculator are alive and before the file is written, so the
      // writer's buffers are not included.
      typing = static_cast<double>(liveBytes.load() - before) / static_cast<double>(lines);
      if (quorix::WriteRememberedTape(path, calc) != 0) state.SkipWithError("the tape could not be written");
    }
    // The typed tape and its calculator were destroyed at the end of the block above, so the
    // restore is measured without them.
    const std::size_t before = liveBytes.load();
    // Take only ever raises the peak; without this reset, the high mark from typing would be
    // reported as the restore's.
    peakBytes.store(before);
    Tape tape;
    Calculator calc(tape);
    const auto t0 = Clock::now();
    if (quorix::ReadRememberedTape(path, calc) != quorix::RememberedRead::Restored) {
      state.SkipWithError("the tape was not restored");
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
    // Divided by the typed tape's line count, as the typing figure is, so the ratios below compare
    // total bytes.
    after = static_cast<double>(liveBytes.load() - before) / static_cast<double>(lines);
    // Includes temporary memory the restore has already released, which the figure above does not.
    peak = static_cast<double>(peakBytes.load() - before) / static_cast<double>(lines);
  }
  std::filesystem::remove_all(folder);
  state.counters["typing_bytes_per_line"] = typing;
  state.counters["restored_bytes_per_line"] = after;
  state.counters["restore_peak_bytes_per_line"] = peak;
  state.counters["after/typing"] = after / typing;
  // A value of 1.5 means the restore briefly held half as much again as the typed tape.
  state.counters["peak/typing"] = peak / typing;
}
BENCHMARK(BM_RestoreOfRememberedTape)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
