// A key repaints only what it changed: its own key, the display, the status part whose text
// changed and the new tape rows.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <map>
#include <memory>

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
  int tallestTapePaint = 0;
  QWidget* tape = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints[watched];
      if (watched == tape) {
        tallestTapePaint = std::max(tallestTapePaint, static_cast<QPaintEvent*>(event)->rect().height());
      }
    }
    return false;
  }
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
    // Forty lines in, the slider still moves with each line; it is repainted.
    QVERIFY(log.paints[view->verticalScrollBar()] > 0);
    for (const auto& [widget, count] : log.paints) {
      if (widget->objectName() == QLatin1String("XP_PUSHBUTTON")) {
        QCOMPARE(static_cast<QObject*>(widget), static_cast<QObject*>(window.Key(CommandId::KeyAdd)));
      }
    }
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
