// A key repaints only what it changed: its own key, the display, the status part whose text
// changed and the new tape rows; and all of it in one frame.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QKeyEvent>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/settings/settings.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/status_bar.h"
#include "ui/main_window/tape_view.h"
#include "ui/themed_button/themed_button.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

// The paint events each widget receives, and the tallest area asked of the tape.
class PaintLog : public QObject {
 public:
  std::map<QObject*, int> paints;
  int tallestTapePaint = 0, tallestBarPaint = 0;
  QWidget* tape = nullptr;
  QWidget* bar = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints[watched];
      if (watched == tape) {
        tallestTapePaint = std::max(tallestTapePaint, static_cast<QPaintEvent*>(event)->rect().height());
      }
      if (watched == bar) {
        tallestBarPaint = std::max(tallestBarPaint, static_cast<QPaintEvent*>(event)->rect().height());
      }
    }
    return false;
  }
};

// Frames (update requests of the window) and what the pressed key and the display showed when
// they were painted, frame by frame.
class FrameLog : public QObject {
 public:
  FrameLog(QWidget& window, ThemedButton& key, QLineEdit& display) : window_(window), key_(key), display_(display) {}
  int frames = 0;
  std::vector<std::pair<int, ThemedButton::DrawState>> keyPaints;
  std::vector<std::pair<int, QString>> displayPaints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && watched == &window_) ++frames;
    if (event->type() == QEvent::Paint && watched == &key_) keyPaints.emplace_back(frames, key_.CurrentDrawState());
    if (event->type() == QEvent::Paint && watched == &display_) displayPaints.emplace_back(frames, display_.text());
    return false;
  }

 private:
  QWidget& window_;
  ThemedButton& key_;
  QLineEdit& display_;
};

}  // namespace

class RepaintTest : public QObject {
  Q_OBJECT

 private slots:
  void aKeyRepaintsOnlyWhatChanged() {
    TemporaryCurrentDir dir;
    CalculatorSession session(LocateSettings(dir.Path().toStdString()));
    MainWindow window(session);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* view = qobject_cast<TapeView*>(window.TapeList());
    QVERIFY(view);
    for (int i = 0; i < 40; ++i) TypeScript(window.Input(), QStringLiteral("5 KP+"));  // the tape scrolls
    TypeScript(window.Input(), QStringLiteral("7"));
    QApplication::processEvents();

    PaintLog log;
    log.tape = view->viewport();
    log.bar = view->verticalScrollBar();
    qApp->installEventFilter(&log);
    TypeScript(window.Input(), QStringLiteral("KP+"));
    QApplication::processEvents();
    qApp->removeEventFilter(&log);

    QVERIFY(log.paints[window.Display()] > 0);
    QVERIFY(log.paints[window.Status()->Part(2)] > 0);  // the item count
    for (const int part : {0, 1, 3, 4}) QCOMPARE(log.paints[window.Status()->Part(part)], 0);
    QVERIFY(log.paints[view->viewport()] > 0);
    // The new row and the part row below it that the scroll brings into sight, not the whole list.
    QVERIFY(view->viewport()->height() > 10 * view->RowHeight());
    QVERIFY2(log.tallestTapePaint <= 3 * view->RowHeight() + TapeView::kTextTop,
             qPrintable(QString::number(log.tallestTapePaint)));
    // Forty lines in, the slider still moves with each line; it is repainted where it was and
    // where it is, not down the whole bar.
    QVERIFY(log.paints[view->verticalScrollBar()] > 0);
    QVERIFY2(log.tallestBarPaint < view->verticalScrollBar()->height() / 2,
             qPrintable(QString::number(log.tallestBarPaint)));
    for (const auto& [widget, count] : log.paints) {
      if (widget->objectName() == QLatin1String("XP_PUSHBUTTON")) {
        QCOMPARE(static_cast<QObject*>(widget), static_cast<QObject*>(window.Key(CommandId::KeyAdd)));
      }
    }
  }

  // A key going down is one frame, after the engine has run: the key drawn pressed, and the
  // display it changed, go out together; letting it go draws it up again.
  void aKeyGoesOutInOneFrameDrawnPressed_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digit") << int(Qt::Key_1) << QStringLiteral("1") << int(CommandId::Key1) << QStringLiteral("71");
    QTest::newRow("+ after a digit") << int(Qt::Key_Plus) << QStringLiteral("+") << int(CommandId::KeyAdd)
                                     << QStringLiteral("12");
  }
  void aKeyGoesOutInOneFrameDrawnPressed() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, command);
    QFETCH(QString, shown);
    TemporaryCurrentDir dir;
    CalculatorSession session(LocateSettings(dir.Path().toStdString()));
    MainWindow window(session);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TypeScript(window.Input(), QStringLiteral("5 KP+ 7"));
    QApplication::processEvents();
    ThemedButton* pressed = window.Key(static_cast<CommandId>(command));
    auto* display = qobject_cast<QLineEdit*>(window.Display());
    QVERIFY(pressed && display);

    FrameLog log(window, *pressed, *display);
    qApp->installEventFilter(&log);
    QKeyEvent down(QEvent::KeyPress, key, Qt::KeypadModifier, text);
    QApplication::sendEvent(window.Input(), &down);
    QCOMPARE(log.frames, 0);  // nothing drawn before the engine has run
    QApplication::processEvents();
    QCOMPARE(log.frames, 1);
    QCOMPARE(log.keyPaints, (std::vector<std::pair<int, ThemedButton::DrawState>>{{1, ThemedButton::DrawState::Pressed}}));
    QCOMPARE(log.displayPaints, (std::vector<std::pair<int, QString>>{{1, shown}}));
    QKeyEvent up(QEvent::KeyRelease, key, Qt::KeypadModifier, text);
    QApplication::sendEvent(window.Input(), &up);
    QApplication::processEvents();
    qApp->removeEventFilter(&log);
    QCOMPARE(log.frames, 2);
    QCOMPARE(log.keyPaints.size(), std::size_t{2});
    QCOMPARE(log.keyPaints.back().first, 2);
    QVERIFY(log.keyPaints.back().second != ThemedButton::DrawState::Pressed);
  }

  // What goes out, frame after frame, is what a full paint of the window draws: the parts a
  // key repaints (the display's frame copied, the slider where it was and where it is) leave
  // nothing behind, on a light and a dark palette.
  void theFramesShownAreAFullPaint_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void theFramesShownAreAFullPaint() {
    QFETCH(bool, dark);
    const QPalette light = QApplication::palette();
    if (dark) QApplication::setPalette(DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42)));
    TemporaryCurrentDir dir;
    CalculatorSession session(LocateSettings(dir.Path().toStdString()));
    MainWindow window(session);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Each line while the slider shrinks and moves, and while only it moves.
    for (int lines = 1; lines <= 60; ++lines) {
      TypeScript(window.Input(), QStringLiteral("5 KP+"));
      QApplication::processEvents();
      const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
      const QImage full = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(shown.size(), full.size());
      QVERIFY2(shown == full, qPrintable(QStringLiteral("%1 lines").arg(lines)));
    }
    SaveScreenshot(window, QStringLiteral("repaint_shown_%1").arg(QLatin1String(QTest::currentDataTag())));
    QApplication::setPalette(light);
  }

  // On a long tape the slider stays where it is, pixel for pixel: the bar is not repainted.
  void aLongTapeKeepsItsScrollBar() {
    TemporaryCurrentDir dir;
    CalculatorSession session(LocateSettings(dir.Path().toStdString()));
    TapeLines lines;
    for (int i = 0; i < 10'000; ++i) lines.Append("1,234.56 +");
    session.tape.AppendLines(std::move(lines));
    MainWindow window(session);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* view = qobject_cast<TapeView*>(window.TapeList());
    TypeScript(window.Input(), QStringLiteral("5 KP+ 7"));
    QApplication::processEvents();
    QScrollBar* bar = view->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());

    PaintLog log;
    qApp->installEventFilter(&log);
    TypeScript(window.Input(), QStringLiteral("KP+"));
    QApplication::processEvents();
    qApp->removeEventFilter(&log);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(log.paints[view->viewport()] > 0);
    QCOMPARE(log.paints[bar], 0);
  }
};

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
