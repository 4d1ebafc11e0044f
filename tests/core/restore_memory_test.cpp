// What a remembered tape's restore holds: the heap is counted (this test's own program counts
// every allocation), and a typed tape read back never holds much more than typing it did.
#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/engine/calculator.h"
#include "core/engine/remembered_tape.h"
#include "temp_folder.h"

namespace {

// Atomic because allocations may come from several threads. Both are constant-initialised to zero,
// so allocations made before main are counted as well.
std::atomic<std::size_t> liveBytes{0}, mostBytes{0};

// Counts what malloc really set aside, not the size asked for, so that Give can subtract the same
// figure from the pointer alone. A request for 0 bytes becomes 1, since malloc(0) may return null,
// which here means failure.
void* Take(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  const std::size_t bytes = malloc_usable_size(p);
  const std::size_t now = liveBytes.fetch_add(bytes) + bytes;
  // A failed exchange reloads most, so the loop ends once the peak is raised or another thread has
  // stored a higher one.
  for (std::size_t most = mostBytes.load(); now > most && !mostBytes.compare_exchange_weak(most, now);) {
  }
  return p;
}

void Give(void* p) {
  if (p == nullptr) return;
  // The size has to be read before free, while the block still exists.
  liveBytes.fetch_sub(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return Take(size); }
void* operator new[](std::size_t size) { return Take(size); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }

namespace quorix {
namespace {

// Invoices of five digits and two decimals, a total every 46.
void TypeInvoices(Calculator& calc, std::size_t lines) {
  // Invoice 0 types 103.05 and invoice 10 types 233.05. The count is checked between invoices, so
  // the tape may end slightly above lines.
  for (int invoice = 0; calc.GetTape().Count() < lines; ++invoice) {
    for (const int d : {1 + invoice % 9, invoice % 7, 3}) calc.PressDigit(d);
    calc.PressPoint();
    for (const int d : {invoice % 10, 5}) calc.PressDigit(d);
    calc.PressAdd();
    if (invoice % 46 == 45) calc.PressEquals();
  }
}

TEST(RestoreMemory, ATypedTapeComesBackInLittleMoreThanTypingHeld) {
  test::TempFolder folder("quorix-restore-memory");
  const std::string path = folder / "remembered";
  constexpr std::size_t kLines = 50000;
  std::size_t typed = 0;
  {
    const std::size_t before = liveBytes.load();
    Tape tape;
    Calculator calc(tape);
    calc.ApplySettings({1, 2, 2, 0, 0});
    TypeInvoices(calc, kLines);
    // Taken before the tape is written, so the writer's own memory does not enlarge the yardstick.
    typed = liveBytes.load() - before;
    ASSERT_EQ(WriteRememberedTape(path, calc), 0);
  }
  const std::size_t before = liveBytes.load();
  // Drops the peak left by typing; from here it can only show the restore.
  mostBytes = before;
  Tape tape;
  Calculator calc(tape);
  ASSERT_EQ(ReadRememberedTape(path, calc), RememberedRead::Restored);
  EXPECT_GE(tape.Count(), kLines);
  const auto times = [&](std::size_t bytes) { return static_cast<double>(bytes) / static_cast<double>(typed); };
  EXPECT_LE(times(liveBytes.load() - before), 1.1) << "after the restore";
  EXPECT_LE(times(mostBytes.load() - before), 1.5) << "at the most, while it ran";
}

}  // namespace
}  // namespace quorix
