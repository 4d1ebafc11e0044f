// One key through the whole program, from the key going down to the end of the frame that shows
// the new display (engine, display, status bar, tape and its view, the key drawn pressed), for
// Quorix and for the bare Qt window of bench/floor/, each a program of its own started afresh
// with the probe (bench/ui/probe.cpp) preloaded, rounds interleaved; ratios are medians of the
// per-round ratios. Quorix types "1" and "+" on the numeric pad, alternately (so "+" comes after
// a digit, and the display stays short); the bare window types "1" and BackSpace into its line
// edit, alternately, and its key is the mean of the two.
//
// With valgrind installed it also runs each program once under callgrind, counting only the
// measured keys, and prints instructions per key: these counts hardly move between runs,
// unlike times on a shared machine.
// Usage: key_bench [rounds [keys]]   (default 9 rounds of 200 keys; 20 keys under callgrind)
//        key_bench --paints [tape lines]   (lists what one "+" repaints, and in how many frames)
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench_support.h"
#include "core/settings/settings.h"
#include "core/tape/tape.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"

using namespace quorix;

namespace {

void Key(QWidget* target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::KeypadModifier, text);
  QApplication::sendEvent(target, &release);
}

// Quorix's window in this process, for --paints; `tapeLines` lines are on the tape before the
// first key (a long working session).
struct Subject {
  std::unique_ptr<CalculatorSession> session;
  std::unique_ptr<MainWindow> window;
  QWidget* target = nullptr;
};

Subject Make(const QString& folder, std::size_t tapeLines) {
  Subject s;
  s.session = std::make_unique<CalculatorSession>(LocateSettings(folder.toStdString()));
  TapeLines lines;
  for (std::size_t i = 0; i < tapeLines; ++i) lines.Append("1,234.56 +");
  s.session->tape.AppendLines(std::move(lines));
  s.window = std::make_unique<MainWindow>(*s.session);
  s.target = s.window->Input();
  s.window->show();
  s.window->activateWindow();
  for (int i = 0; i < 200 && QApplication::activeWindow() != s.window.get(); ++i) QApplication::processEvents();
  s.target->setFocus();
  QApplication::processEvents();
  return s;
}

// Lists the paint events of one key: which widgets repaint, how much of them, and in which
// frame (an update request of the window; frame 0 is a paint before the key's event returned).
class PaintLog : public QObject {
 public:
  int frame = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      ++frame;
    }
    if (event->type() == QEvent::Paint) {
      const QRect r = static_cast<QPaintEvent*>(event)->rect();
      std::printf("    frame %d paint %-28s %-22s %4dx%-4d at %d,%d\n", frame, watched->metaObject()->className(),
                  qPrintable(watched->objectName()), r.width(), r.height(), r.x(), r.y());
    }
    return false;
  }
};

// Per key of the cycle: the median microseconds to its frame, and frames per key.
struct KeyTimes {
  std::vector<double> us, frames;
};

std::vector<KeyTimes> TypeKeys(const bench::Program& program, const QString& scratch, const char* keys,
                               int cycles) {
  const QString text = bench::RunProbed(program, scratch, QStringLiteral("keys"),
                                        {QStringLiteral("QUORIX_PROBE_KEYS=") + QLatin1String(keys),
                                         QStringLiteral("QUORIX_PROBE_CYCLES=%1").arg(cycles)});
  std::vector<KeyTimes> times;
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(QLatin1Char(' '));
    if (fields.size() != 3) return {};
    times.push_back({{fields[1].toDouble()}, {fields[2].toDouble()}});
  }
  return times;
}

// Instructions per counted key of one run under callgrind, or 0.
double InstructionsPerKey(const bench::Program& program, const QString& scratch, const QString& valgrind,
                          const char* keys, const char* counted, int countedPerCycle, int cycles) {
  double instructions = 0;
  bench::RunProbed(program, scratch, QStringLiteral("keys-count"),
                   {QStringLiteral("QUORIX_PROBE_KEYS=") + QLatin1String(keys),
                    QStringLiteral("QUORIX_PROBE_COUNT=") + QLatin1String(counted),
                    QStringLiteral("QUORIX_PROBE_CYCLES=%1").arg(cycles)},
                   valgrind, &instructions);
  return instructions / (countedPerCycle * cycles);
}

}  // namespace

int main(int argc, char** argv) {
  bench::PrepareEnvironment();
  if (argc >= 2 && std::strcmp(argv[1], "--paints") == 0) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    Subject s = Make(dir.path(), argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 0);
    for (int i = 0; i < 3; ++i) {
      Key(s.target, Qt::Key_5, QStringLiteral("5"));
      Key(s.target, Qt::Key_Plus, QStringLiteral("+"));
      QApplication::processEvents();
    }
    Key(s.target, Qt::Key_5, QStringLiteral("5"));
    QApplication::processEvents();
    PaintLog log;
    app.installEventFilter(&log);
    std::printf("paint events of one \"+\" going down:\n");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QApplication::sendEvent(s.target, &press);
    QApplication::processEvents();
    std::printf("  %d frame(s) after the key's event\n", log.frame);
    return 0;
  }
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
  const int cycles = (argc > 2 ? std::atoi(argv[2]) : 200) / 2;
  QCoreApplication app(argc, argv);
  QTemporaryDir scratch;
  const bench::Program floor = bench::Floor(), quorix = bench::Quorix();
  const char* floorKeys = "1,BS";
  const char* quorixKeys = "KP1,KP+";

  std::vector<double> floorUs, oneUs, plusUs, oneRatio, plusRatio, floorFrames, oneFrames, plusFrames;
  for (int round = 0; round < rounds; ++round) {
    std::vector<KeyTimes> f, q;
    if (round % 2 == 0) {
      f = TypeKeys(floor, scratch.path(), floorKeys, cycles);
      q = TypeKeys(quorix, scratch.path(), quorixKeys, cycles);
    } else {
      q = TypeKeys(quorix, scratch.path(), quorixKeys, cycles);
      f = TypeKeys(floor, scratch.path(), floorKeys, cycles);
    }
    if (f.size() != 2 || q.size() != 2) {
      std::fprintf(stderr, "a program failed\n");
      return 1;
    }
    const double floorKey = (f[0].us[0] + f[1].us[0]) / 2;
    floorUs.push_back(floorKey);
    oneUs.push_back(q[0].us[0]);
    plusUs.push_back(q[1].us[0]);
    oneRatio.push_back(q[0].us[0] / floorKey);
    plusRatio.push_back(q[1].us[0] / floorKey);
    floorFrames.push_back((f[0].frames[0] + f[1].frames[0]) / 2);
    oneFrames.push_back(q[0].frames[0]);
    plusFrames.push_back(q[1].frames[0]);
  }
  std::printf("a key going down, to the end of the frame with the new display (%s), %d rounds of %d keys\n",
              qgetenv("QT_QPA_PLATFORM").constData(), rounds, 2 * cycles);
  std::printf("  bare window, \"1\" and BackSpace: %8.1f us  %.1f frames a key\n", bench::Median(floorUs),
              bench::Median(floorFrames));
  std::printf("  Quorix, \"1\" on the keypad:      %8.1f us  %.1f frames a key  x %.2f\n", bench::Median(oneUs),
              bench::Median(oneFrames), bench::Median(oneRatio));
  std::printf("  Quorix, \"+\" after a digit:      %8.1f us  %.1f frames a key  x %.2f   (aim <= 1.0)\n",
              bench::Median(plusUs), bench::Median(plusFrames), bench::Median(plusRatio));

  const QString valgrind = bench::Valgrind();
  if (valgrind.isEmpty()) {
    std::printf("  (install valgrind for instruction counts)\n");
    return 0;
  }
  const int counted = 20;
  const double floorInstructions = InstructionsPerKey(floor, scratch.path(), valgrind, floorKeys, "1,BS", 2, counted / 2);
  const double oneInstructions = InstructionsPerKey(quorix, scratch.path(), valgrind, quorixKeys, "KP1", 1, counted);
  const double plusInstructions = InstructionsPerKey(quorix, scratch.path(), valgrind, quorixKeys, "KP+", 1, counted);
  if (floorInstructions > 0 && oneInstructions > 0 && plusInstructions > 0) {
    std::printf("  instructions a key (callgrind, %d keys each): bare window %.3f M\n", counted, floorInstructions / 1e6);
    std::printf("    Quorix \"1\": %.3f M  x %.2f\n", oneInstructions / 1e6, oneInstructions / floorInstructions);
    std::printf("    Quorix \"+\": %.3f M  x %.2f   (aim <= 1.2)\n", plusInstructions / 1e6,
                plusInstructions / floorInstructions);
  }
  return 0;
}
