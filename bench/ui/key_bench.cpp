// One key through the whole program: the numeric pad's "+" after a number, from the key event
// to the repainted window (engine, display, status bar, tape and its view), against a floor of
// the same key typed into the QLineEdit of a bare window (QMainWindow + QLineEdit + QStatusBar).
//
// Run plainly it prints microseconds per key. With valgrind installed it also runs each side
// under callgrind, counting only the measured keys, and prints instructions per key: these
// counts hardly move between runs, unlike times on a shared machine.
// Usage: key_bench [keys]   (default 200; 20 under callgrind)
//        key_bench --paints [tape lines]   (lists what one key repaints)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QPaintEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <cstdio>
#include <cstring>
#include <memory>

#include "bench_support.h"
#include "core/settings/settings.h"
#include "core/tape/tape.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

using namespace quorix;

namespace {

void Key(QWidget* target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::KeypadModifier, text);
  QApplication::sendEvent(target, &release);
}

// The window and the widget that takes its keys.
struct Subject {
  std::unique_ptr<CalculatorSession> session;
  std::unique_ptr<QWidget> window;
  QWidget* target = nullptr;
};

// `tapeLines` lines are on the tape before the first key (a long working session).
Subject Make(bool quorix, const QString& folder, std::size_t tapeLines = 0) {
  Subject s;
  if (quorix) {
    s.session = std::make_unique<CalculatorSession>(LocateSettings(folder.toStdString()));
    TapeLines lines;
    for (std::size_t i = 0; i < tapeLines; ++i) lines.Append("1,234.56 +");
    s.session->tape.AppendLines(std::move(lines));
    auto window = std::make_unique<MainWindow>(*s.session);
    s.target = window->Input();
    s.window = std::move(window);
  } else {
    auto window = std::make_unique<QMainWindow>();
    auto* edit = new QLineEdit;
    window->setCentralWidget(edit);
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    window->resize(511, 287);
    s.target = edit;
    s.window = std::move(window);
  }
  s.window->show();
  s.window->activateWindow();
  for (int i = 0; i < 200 && QApplication::activeWindow() != s.window.get(); ++i) QApplication::processEvents();
  s.target->setFocus();
  QApplication::processEvents();
  return s;
}

// Types `keys` times "5" (not measured) then "+" (measured, with the repaint after it).
// Returns the microseconds of the measured part.
double TypePluses(Subject& s, int keys) {
  double measured = 0;
  for (int i = 0; i < keys + 3; ++i) {
    if (auto* edit = qobject_cast<QLineEdit*>(s.target)) edit->clear();  // the floor's text stays short
    Key(s.target, Qt::Key_5, QStringLiteral("5"));
    QApplication::processEvents();
    const bool count = i >= 3;  // the first keys warm up caches
    QElapsedTimer clock;
    clock.start();
    if (count) CALLGRIND_TOGGLE_COLLECT;
    Key(s.target, Qt::Key_Plus, QStringLiteral("+"));
    QApplication::processEvents();
    if (count) CALLGRIND_TOGGLE_COLLECT;
    if (count) measured += static_cast<double>(clock.nsecsElapsed()) / 1000.0;
  }
  return measured;
}

// Instructions per key from a run of this program under callgrind, or 0.
double CallgrindInstructionsPerKey(const QString& valgrind, const char* kind, int keys, const QString& folder) {
  const QString out = folder + QStringLiteral("/callgrind.") + QLatin1String(kind);
  QProcess child;
  child.setStandardErrorFile(QProcess::nullDevice());  // valgrind's own report
  child.start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--collect-atstart=no"),
                         QStringLiteral("--callgrind-out-file=") + out, QCoreApplication::applicationFilePath(),
                         QStringLiteral("--child"), QLatin1String(kind), QString::number(keys)});
  if (!child.waitForFinished(600000)) return 0;
  QFile file(out);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QRegularExpression totals(QStringLiteral("^(?:summary|totals): (\\d+)"), QRegularExpression::MultilineOption);
  const auto match = totals.match(QString::fromLatin1(file.readAll()));
  return match.hasMatch() ? match.captured(1).toDouble() / keys : 0;
}

// Lists the paint events of one measured key: which widgets repaint, and how much of them.
class PaintLog : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      const QRect r = static_cast<QPaintEvent*>(event)->rect();
      std::printf("    paint %-28s %-22s %4dx%-4d at %d,%d\n", watched->metaObject()->className(),
                  qPrintable(watched->objectName()), r.width(), r.height(), r.x(), r.y());
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  bench::PrepareEnvironment();
  QApplication app(argc, argv);
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  if (argc >= 2 && std::strcmp(argv[1], "--paints") == 0) {
    Subject s = Make(true, dir.path(), argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 0);
    TypePluses(s, 2);
    Key(s.target, Qt::Key_5, QStringLiteral("5"));
    QApplication::processEvents();
    PaintLog log;
    app.installEventFilter(&log);
    std::printf("paint events of one \"+\":\n");
    Key(s.target, Qt::Key_Plus, QStringLiteral("+"));
    QApplication::processEvents();
    return 0;
  }
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
    const bool longTape = std::strcmp(argv[2], "quorix-long") == 0;
    Subject s = Make(longTape || std::strcmp(argv[2], "quorix") == 0, dir.path(), longTape ? 10'000 : 0);
    TypePluses(s, std::atoi(argv[3]));
    return 0;
  }
  const int keys = argc > 1 ? std::atoi(argv[1]) : 200;

  std::vector<double> floorUs, quorixUs, ratios;
  {
    Subject floor = Make(false, dir.path());
    Subject quorix = Make(true, dir.path());
    for (int round = 0; round < 5; ++round) {
      floorUs.push_back(TypePluses(floor, keys) / keys);
      quorixUs.push_back(TypePluses(quorix, keys) / keys);
      ratios.push_back(quorixUs.back() / floorUs.back());
    }
  }
  std::printf("one key (\"+\" on the numeric pad after a digit) through the program, repaint included\n");
  std::printf("  floor, the key typed into a bare window's QLineEdit: %8.1f us\n", bench::Median(floorUs));
  std::printf("  Quorix:                                              %8.1f us   ratio %.2f\n", bench::Median(quorixUs),
              bench::Median(ratios));

  const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
  if (valgrind.isEmpty()) {
    std::printf("  (install valgrind for instruction counts)\n");
    return 0;
  }
  const int counted = 20;
  const double floorInstructions = CallgrindInstructionsPerKey(valgrind, "floor", counted, dir.path());
  const double quorixInstructions = CallgrindInstructionsPerKey(valgrind, "quorix", counted, dir.path());
  const double longInstructions = CallgrindInstructionsPerKey(valgrind, "quorix-long", counted, dir.path());
  if (floorInstructions > 0 && quorixInstructions > 0 && longInstructions > 0) {
    std::printf("  instructions per key (callgrind, %d keys): floor %.2f M\n", counted, floorInstructions / 1e6);
    std::printf("    Quorix, a new tape:        %.2f M   ratio %.2f (aim <= 1.5)\n", quorixInstructions / 1e6,
                quorixInstructions / floorInstructions);
    std::printf("    Quorix, 10,000 tape lines: %.2f M   ratio %.2f\n", longInstructions / 1e6,
                longInstructions / floorInstructions);
  }
  return 0;
}
