// Appending one tape line must cost the same at 100 lines and at 1,000,000. Each measured
// append goes the whole way: the Feed command through the dispatcher, the engine, the tape,
// the tape view's scroll range and one repaint of the window. Then a batch of a million lines.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/settings/settings.h"
#include "ui/main_window/main_window.h"

using namespace quorix;

namespace {

constexpr int kAppends = 1000;
constexpr const char* kLine = "1,234.56 +";

// Microseconds per append, the best of five rounds of kAppends (the machine may be shared).
double MicrosecondsPerAppend(MainWindow& window) {
  std::vector<double> rounds;
  for (int round = 0; round < 5; ++round) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kAppends; ++i) {
      window.Run(CommandId::KeyFeed);
      QApplication::processEvents();
    }
    rounds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1000.0 / kAppends);
  }
  return *std::min_element(rounds.begin(), rounds.end());
}

}  // namespace

int main(int argc, char** argv) {
  bench::PrepareEnvironment();
  QApplication app(argc, argv);
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  CalculatorSession session(LocateSettings(dir.path().toStdString()));
  MainWindow window(session);
  window.show();
  window.activateWindow();
  while (QApplication::activeWindow() != &window) QApplication::processEvents();

  std::printf("tape scale: %d appends per round, each with a repaint\n", kAppends);
  std::printf("%12s %14s %10s\n", "tape lines", "us per append", "ratio");
  double floor = 0;
  for (const std::size_t lines : {std::size_t{100}, std::size_t{1000}, std::size_t{10000}, std::size_t{100000},
                                  std::size_t{1000000}}) {
    // Fill up to the size without measuring (the tape model alone, as a loaded file would).
    session.tape.Clear();
    TapeLines batch;
    for (std::size_t i = 0; i < lines; ++i) batch.Append("1,234.56 +");
    session.tape.AppendLines(std::move(batch));
    QApplication::processEvents();
    const double us = MicrosecondsPerAppend(window);
    if (floor == 0) floor = us;
    std::printf("%12zu %14.2f %10.2f\n", lines, us, us / floor);
  }
  std::printf("ratio: cost per append against the same at 100 lines (1.00 = flat)\n\n");

  // A batch of a million lines (what Load Tape appends): stored, handed to the tape in one
  // step and shown, against filling a std::vector<std::string> with the same lines.
  constexpr std::size_t kBatch = 1'000'000;
  std::vector<double> floorMs, batchMs, ratios;
  double bytesPerLine = 0;
  for (int round = 0; round < 5; ++round) {
    QElapsedTimer clock;
    clock.start();
    {
      std::vector<std::string> plain;
      for (std::size_t i = 0; i < kBatch; ++i) plain.emplace_back(kLine);
    }
    floorMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    session.tape.Clear();
    QApplication::processEvents();
    clock.start();
    TapeLines batch;
    for (std::size_t i = 0; i < kBatch; ++i) batch.Append(kLine);
    bytesPerLine = static_cast<double>(batch.BytesReserved()) / kBatch;
    session.tape.AppendLines(std::move(batch));
    QApplication::processEvents();
    batchMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    ratios.push_back(batchMs.back() / floorMs.back());
  }
  std::printf("a batch of %zu lines of \"%s\", medians of 5 rounds\n", kBatch, kLine);
  std::printf("  floor, std::vector<std::string>:   %8.1f ms\n", bench::Median(floorMs));
  std::printf("  stored, appended, view updated:    %8.1f ms   ratio %.2f; storage %.1f B per line\n",
              bench::Median(batchMs), bench::Median(ratios), bytesPerLine);
  return 0;
}
