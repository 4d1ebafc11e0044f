// Start-up, as the user sees it: a fresh process each round, from main() to the window mapped
// (its first expose) and to its first frame painted, for Quorix and for a floor of a bare Qt 6
// window (QMainWindow + QLineEdit + QStatusBar), rounds interleaved. The ratios are medians of
// the per-round ratios. It runs offscreen unless QT_QPA_PLATFORM says otherwise (xcb under
// xvfb-run -a, for instance).
// Usage: startup_bench [rounds]   (default 21)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QStatusBar>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench_support.h"
#include "core/settings/settings.h"
#include "ui/main_window/main_window.h"

using namespace quorix;

namespace {

// Notes the first expose of a window and, once that expose has been handled (painted and
// flushed), the first frame; then ends the event loop.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(const QElapsedTimer& clock) : clock_(clock) {}
  double mapped = 0, painted = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && mapped == 0 && qobject_cast<QWindow*>(watched) &&
        static_cast<QWindow*>(watched)->isExposed()) {
      mapped = Now();
      QMetaObject::invokeMethod(
          this,
          [this] {
            painted = Now();
            QCoreApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  double Now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }
  const QElapsedTimer& clock_;
};

int Child(int argc, char** argv, bool quorix) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  FirstFrame frame(clock);
  app.installEventFilter(&frame);
  std::unique_ptr<CalculatorSession> session;
  std::unique_ptr<QWidget> window;
  if (quorix) {
    session = std::make_unique<CalculatorSession>(LocateSettings(QDir::currentPath().toStdString()));
    window = std::make_unique<MainWindow>(*session);
  } else {
    auto bare = std::make_unique<QMainWindow>();
    bare->setCentralWidget(new QLineEdit);
    bare->statusBar()->showMessage(QStringLiteral("Ready"));
    bare->resize(511, 287);
    window = std::move(bare);
  }
  window->show();
  app.exec();
  std::printf("%.3f %.3f\n", frame.mapped, frame.painted);
  return 0;
}

bool RunChild(const char* kind, double& mapped, double& painted) {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(kind)});
  if (!child.waitForFinished(60000)) return false;
  return std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf", &mapped, &painted) == 2;
}

}  // namespace

int main(int argc, char** argv) {
  bench::PrepareEnvironment();
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv, std::strcmp(argv[2], "quorix") == 0);
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;

  QCoreApplication app(argc, argv);
  QTemporaryDir dir;  // the children's current folder (Quorix.ini)
  QDir::setCurrent(dir.path());
  std::vector<double> floorMapped, floorPainted, mapped, painted, mappedRatio, paintedRatio, frameAfterMap,
      floorFrameAfterMap;
  for (int round = 0; round < rounds; ++round) {
    double fm = 0, fp = 0, qm = 0, qp = 0;
    if (!RunChild("floor", fm, fp) || !RunChild("quorix", qm, qp)) {
      std::fprintf(stderr, "a child failed\n");
      return 1;
    }
    floorMapped.push_back(fm);
    floorPainted.push_back(fp);
    mapped.push_back(qm);
    painted.push_back(qp);
    mappedRatio.push_back(qm / fm);
    paintedRatio.push_back(qp / fp);
    frameAfterMap.push_back(qp - qm);
    floorFrameAfterMap.push_back(fp - fm);
  }
  std::printf("start-up from main(), a fresh process per round, %d rounds (%s), medians\n", rounds,
              qgetenv("QT_QPA_PLATFORM").constData());
  std::printf("  %-34s %10s %12s %16s\n", "", "mapped", "first frame", "frame after map");
  std::printf("  %-34s %7.2f ms %9.2f ms %13.2f ms\n", "floor, QMainWindow+QLineEdit+bar", bench::Median(floorMapped),
              bench::Median(floorPainted), bench::Median(floorFrameAfterMap));
  std::printf("  %-34s %7.2f ms %9.2f ms %13.2f ms\n", "Quorix main window", bench::Median(mapped),
              bench::Median(painted), bench::Median(frameAfterMap));
  std::printf("  ratio to the window mapped: %.2f (aim <= 1.15); to the first frame: %.2f (aim <= 1.25)\n",
              bench::Median(mappedRatio), bench::Median(paintedRatio));
  return 0;
}
