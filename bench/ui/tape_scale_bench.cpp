// Appending one tape line must cost the same at 100 lines and at 1,000,000. Each measured
// append goes the whole way: the Feed command through the dispatcher, the engine, the tape,
// the tape view's scroll range and one repaint of the window.
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bench_support.h"
#include "core/settings/settings.h"
#include "ui/main_window/main_window.h"

using namespace quorix;

namespace {

constexpr int kAppends = 1000;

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
    for (std::size_t i = 0; i < lines; ++i) session.tape.AddLineKeepCurrent("1,234.56 +");
    QApplication::processEvents();
    const double us = MicrosecondsPerAppend(window);
    if (floor == 0) floor = us;
    std::printf("%12zu %14.2f %10.2f\n", lines, us, us / floor);
  }
  std::printf("ratio: cost per append against the same at 100 lines (1.00 = flat)\n");
  return 0;
}
