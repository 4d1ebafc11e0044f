// Start-up time: building the main window (controls, menu, settings load, number system) and
// showing its first frame, against a floor of one plain window with one label shown the same way.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <cstdio>
#include <memory>

#include "bench_support.h"
#include "core/settings/settings.h"
#include "ui/main_window/main_window.h"

using namespace quorix;

namespace {

constexpr int kRounds = 25;

template <typename Make>
double MillisecondsToFirstFrame(Make make) {
  std::vector<double> rounds;
  for (int round = 0; round < kRounds; ++round) {
    QElapsedTimer clock;
    clock.start();
    auto window = make();
    window->show();
    QApplication::processEvents();
    window->grab();  // one whole frame painted
    rounds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
  }
  return bench::Median(rounds);
}

}  // namespace

int main(int argc, char** argv) {
  bench::PrepareEnvironment();
  QElapsedTimer process;
  process.start();
  QApplication app(argc, argv);
  const double application = static_cast<double>(process.nsecsElapsed()) / 1e6;
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());

  const double floor = MillisecondsToFirstFrame([] {
    auto label = std::make_unique<QLabel>(QStringLiteral("Quorix"));
    label->resize(511, 287);
    return label;
  });
  std::vector<std::unique_ptr<CalculatorSession>> sessions;
  const double quorix = MillisecondsToFirstFrame([&] {
    sessions.push_back(std::make_unique<CalculatorSession>(LocateSettings(dir.path().toStdString())));
    return std::make_unique<MainWindow>(*sessions.back());
  });
  std::printf("start-up (median of %d, first frame painted)\n", kRounds);
  std::printf("  QApplication itself:  %8.2f ms (once)\n", application);
  std::printf("  floor, one label:     %8.2f ms\n", floor);
  std::printf("  Quorix main window:   %8.2f ms   ratio %.1f\n", quorix, quorix / floor);
  return 0;
}
