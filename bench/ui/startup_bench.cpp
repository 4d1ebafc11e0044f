// Start-up, as the user sees it: the program started afresh each round (a new process with a
// fresh HOME and XDG folders, the same platform, fonts and environment), from the start of the
// process to its window mapped (the first expose) and to the end of its first frame, for Quorix
// and for the bare Qt window of bench/floor/, the two interleaved round by round. The ratios are
// medians of the per-round ratios. With valgrind installed it also counts the instructions to
// the first frame of one start of each (callgrind). It runs offscreen unless QT_QPA_PLATFORM says
// otherwise (xcb under xvfb-run -a, for instance).
// Usage: startup_bench [rounds]   (default 21)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

#include "bench_support.h"

using namespace quorix;

namespace {

long long Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// Milliseconds from the process's start to the window mapped and to its first frame.
bool Start(const bench::Program& program, const QString& scratch, double& mapped, double& painted) {
  const long long started = Now();
  const QString text = bench::RunProbed(program, scratch, QStringLiteral("start"));
  long long expose = 0, frame = 0;
  if (std::sscanf(text.toLatin1().constData(), "%lld %lld", &expose, &frame) != 2) return false;
  mapped = static_cast<double>(expose - started) / 1e6;
  painted = static_cast<double>(frame - started) / 1e6;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bench::PrepareEnvironment();
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
  QCoreApplication app(argc, argv);
  QTemporaryDir scratch;
  const bench::Program floor = bench::Floor(), quorix = bench::Quorix();
  std::vector<double> floorMapped, floorPainted, mapped, painted, mappedRatio, paintedRatio;
  for (int round = 0; round < rounds; ++round) {
    double fm = 0, fp = 0, qm = 0, qp = 0;
    // Which goes first alternates, so neither always starts on the other's warm caches.
    const bool floorFirst = round % 2 == 0;
    bool ok = floorFirst ? Start(floor, scratch.path(), fm, fp) : Start(quorix, scratch.path(), qm, qp);
    ok = ok && (floorFirst ? Start(quorix, scratch.path(), qm, qp) : Start(floor, scratch.path(), fm, fp));
    if (!ok) {
      std::fprintf(stderr, "a start failed\n");
      return 1;
    }
    floorMapped.push_back(fm);
    floorPainted.push_back(fp);
    mapped.push_back(qm);
    painted.push_back(qp);
    mappedRatio.push_back(qm / fm);
    paintedRatio.push_back(qp / fp);
  }
  std::printf("start-up of a fresh process with a fresh HOME, %d rounds interleaved (%s), medians\n", rounds,
              qgetenv("QT_QPA_PLATFORM").constData());
  std::printf("  %-40s %10s %12s\n", "", "mapped", "first frame");
  std::printf("  %-40s %7.2f ms %9.2f ms\n", "bare window (bench/floor)", bench::Median(floorMapped),
              bench::Median(floorPainted));
  std::printf("  %-40s %7.2f ms %9.2f ms\n", "Quorix", bench::Median(mapped), bench::Median(painted));
  std::printf("  x the bare window, to the window mapped: %.2f (aim <= 1.15); to the first frame: %.2f (aim <= 1.25)\n",
              bench::Median(mappedRatio), bench::Median(paintedRatio));

  const QString valgrind = bench::Valgrind();
  if (valgrind.isEmpty()) {
    std::printf("  (install valgrind for instruction counts)\n");
    return 0;
  }
  double floorInstructions = 0, quorixInstructions = 0;
  bench::RunProbed(floor, scratch.path(), QStringLiteral("start-count"), {}, valgrind, &floorInstructions);
  bench::RunProbed(quorix, scratch.path(), QStringLiteral("start-count"), {}, valgrind, &quorixInstructions);
  if (floorInstructions > 0 && quorixInstructions > 0) {
    std::printf("  instructions to the first frame (callgrind): bare window %.1f M, Quorix %.1f M, x %.2f\n",
                floorInstructions / 1e6, quorixInstructions / 1e6, quorixInstructions / floorInstructions);
  }
  return 0;
}
