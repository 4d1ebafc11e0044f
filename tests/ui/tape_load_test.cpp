// Load Tape at scale: a long load shows its progress and can be cancelled without changing
// anything, and the window stays usable with a million lines on the tape.
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/settings/settings.h"
#include "core/tape/tape_file.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/tape_commands.h"
#include "ui/main_window/tape_view.h"
#include "ui/toolkit/text_codec.h"
#include "main_window_fixture.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

// A tape file of `lines` lines as Save Tape writes them, in black, red and blue.
void WriteTapeFile(const QString& path, std::size_t lines) {
  // The file is made by the program's own writer from a tape in memory, so it has the format the
  // loader expects.
  Tape tape;
  TapeLines batch;
  for (std::size_t i = 0; i < lines; ++i) {
    const std::string number = std::to_string(i + 1);
    // The minus test comes first: i = 2 gives "3 -", i = 4 gives "Copy (5)", and i = 14, which
    // meets both conditions, gives "15 -".
    batch.Append(i % 3 == 2 ? number + " -" : i % 5 == 4 ? "Copy (" + number + ")" : number + " +");
  }
  tape.AppendLines(std::move(batch));
  // The "7" is what the display shows after a load. A loaded file adds one line more than was
  // asked for, hence 1001 for 1000. A failure here returns from this helper only, not from the
  // test that called it.
  QVERIFY(SaveTapeFile(path.toStdString(), tape, "7", 5, LocalDateTime{}).ok);
}

// The colours in one row of a picture of the tape.
struct RowInk {
  bool red = false, blue = false, black = false;
};
// Tells which of the three ink colours occur in a row by looking at each pixel. It expects dark
// text on a light ground.
RowInk InkOfRow(const QImage& image, const QRect& row) {
  RowInk ink;
  // The top three pixel rows are skipped, as they may hold the descenders of the row above.
  for (int y = row.top() + 3; y <= row.bottom() && y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The limits leave a gap between the colours, so the blended pixels at the edge of a letter
      // need not count: (120, 120, 120) sets no flag, while (200, 50, 50) sets red.
      if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ink.red = true;
      if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ink.blue = true;
      if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ink.black = true;
    }
  }
  return ink;
}

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(45, 45, 48));
  dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(30, 30, 30));
  dark.setColor(QPalette::Text, QColor(230, 230, 230));
  dark.setColor(QPalette::Button, QColor(60, 60, 64));
  dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  dark.setColor(QPalette::Highlight, QColor(38, 79, 120));
  dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  return dark;
}

}  // namespace

class TapeLoadTest : public MainWindowFixture {
  Q_OBJECT

 private:

  // Looked up anew at each call, so a null result also shows that the dialog is gone once a load
  // has ended.
  QProgressDialog* Progress() { return W().findChild<QProgressDialog*>(QStringLiteral("LoadTapeProgress")); }

 private slots:
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    Open(Activate::kNo);
  }
  void cleanup() {
    Close();
    dir_.reset();
  }

  void aQuickLoadShowsNoProgress() {
    WriteTapeFile(dir_->File(QStringLiteral("small.txt")), 1000);
    bool seen = false;
    // The timer fires the first time events are handled, either during the load or in the
    // processEvents() after it. No dialog may be there in either case.
    QTimer::singleShot(0, &W(), [&] { seen = Progress() != nullptr; });
    QVERIFY(W().TapeFiles().LoadFrom(dir_->File(QStringLiteral("small.txt"))));
    QApplication::processEvents();
    QVERIFY(!seen);
    QCOMPARE(T().Count(), std::size_t{1001});
    QVERIFY(Progress() == nullptr);
    QVERIFY(!T().HasUnsavedLines());  // everything on the tape is in the file
  }

  void aLongLoadShowsProgressAndCancelChangesNothing() {
    // Leaves unsaved lines on the tape and an unfinished 12 in the display, so a cancelled load
    // has something it could spoil.
    TypeScript(W().Input(), QStringLiteral("4 + 4 Enter 1 2"));
    const QStringList before = Lines(T());
    const QString display = Display();
    WriteTapeFile(dir_->File(QStringLiteral("big.txt")), 200'000);
    W().TapeFiles().SetProgressDelay(0);  // as if the disk were slow

    int shownValue = -1;
    // Queued before LoadFrom(), which does not return until the load has ended. The lambda runs
    // from the events handled during the load.
    QTimer::singleShot(0, &W(), [&] {
      QProgressDialog* progress = Progress();
      QVERIFY(progress);
      QVERIFY(progress->isVisible());
      QCOMPARE(progress->windowModality(), Qt::WindowModal);
      QCOMPARE(progress->labelText(), QStringLiteral("Loading the tape..."));
      shownValue = progress->value();
      SaveScreenshot(*progress, QStringLiteral("load_tape_progress"));
      QPushButton* cancel = progress->findChild<QPushButton*>();
      QVERIFY(cancel);
      QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
      QTest::mouseClick(cancel, Qt::LeftButton);
    });
    QVERIFY(!W().TapeFiles().LoadFrom(dir_->File(QStringLiteral("big.txt"))));
    // A value still at -1 would mean that the lambda never got as far as reading the bar.
    QVERIFY(shownValue >= 0 && shownValue < 1000);
    QCOMPARE(Lines(T()), before);
    QCOMPARE(Display(), display);
    QVERIFY(T().HasUnsavedLines());
    QVERIFY(Progress() == nullptr);
    QVERIFY(QApplication::activeModalWidget() == nullptr);  // no message about it

    // Not cancelled, the same load goes through with the bar shown all the way.
    QVERIFY(W().TapeFiles().LoadFrom(dir_->File(QStringLiteral("big.txt"))));
    // The file's lines are added after those typed earlier: 200,000 written, one more from the
    // save, plus what was there before.
    QCOMPARE(T().Count(), before.size() + std::size_t{200'001});
    QCOMPARE(Display(), QStringLiteral("7"));
    QVERIFY(Progress() == nullptr);
    QVERIFY2(T().HasUnsavedLines(), "the typed lines were never saved: closing must still ask");
  }

  // A million lines: the view shows the top and the bottom in their colours and scrolls.
  void aMillionLinesScrollAndKeepTheirColours() {
    WriteTapeFile(dir_->File(QStringLiteral("million.txt")), 1'000'000);
    QVERIFY(W().TapeFiles().LoadFrom(dir_->File(QStringLiteral("million.txt"))));
    QCOMPARE(T().Count(), std::size_t{1'000'001});
    auto* view = qobject_cast<TapeView*>(W().TapeList());
    QVERIFY(view);
    QScrollBar* bar = view->verticalScrollBar();
    // The bar counts in lines and its value is the top row. With 20 rows fully visible the maximum
    // would be 1,000,001 - 20 = 999,981.
    QCOMPARE(bar->maximum(), 1'000'001 - view->FullyVisibleRows());

    // Compares each visible row with the colour its text calls for, then saves a picture. With
    // inks false only the picture is taken.
    const auto check = [&](const char* name, bool inks = true) {
      QApplication::processEvents();
      const QImage image = view->viewport()->grab().toImage();
      for (int row = 0; inks && row < view->FullyVisibleRows(); ++row) {
        const std::size_t line = view->TopRow() + static_cast<std::size_t>(row);
        // Rows past the end and empty lines have no ink to judge.
        if (line >= T().Count() || T().Line(line).empty()) continue;
        const TapeColour colour = LineColour(T().Line(line));
        const RowInk ink = InkOfRow(image, view->RowRect(line));
        // All three flags must agree, so a row with the right colour and a trace of another fails
        // too.
        QVERIFY2(ink.red == (colour == TapeColour::Red) && ink.blue == (colour == TapeColour::Blue) &&
                     ink.black == (colour == TapeColour::Default),
                 qPrintable(QStringLiteral("%1 row %2").arg(QLatin1String(name)).arg(row)));
      }
      SaveScreenshot(W(), QStringLiteral("main_window_million_") + QLatin1String(name));
    };
    bar->setValue(0);
    check("top");
    bar->setValue(bar->maximum() / 2);
    check("middle");
    bar->setValue(bar->maximum());
    check("bottom");
    // A key still writes its line at the end and scrolls to it.
    TypeScript(W().Input(), QStringLiteral("9 +"));
    // The number, a space, and a blank where the operator would stand.
    QCOMPARE(ToQString(T().Line(T().Count() - 1)), QStringLiteral("9  "));
    QCOMPARE(bar->value(), bar->maximum());
    QApplication::setPalette(DarkPalette());
    // No ink check here: the dark background itself is below 90 in all three channels and would
    // count as black.
    check("bottom_dark", false);
    QApplication::setPalette(QPalette());
  }

  void theProgressDialogOnADarkPalette() {
    // Set before the load, so the dialog is created with the dark colours.
    QApplication::setPalette(DarkPalette());
    WriteTapeFile(dir_->File(QStringLiteral("big.txt")), 100'000);
    W().TapeFiles().SetProgressDelay(0);
    QTimer::singleShot(0, &W(), [&] {
      QVERIFY(Progress());
      SaveScreenshot(*Progress(), QStringLiteral("load_tape_progress_dark"));
      // Cancelled directly rather than by a click on its button; LoadFrom() must return false just
      // the same.
      Progress()->cancel();
    });
    QVERIFY(!W().TapeFiles().LoadFrom(dir_->File(QStringLiteral("big.txt"))));
    QApplication::setPalette(QPalette());
  }
};

QTEST_MAIN(TapeLoadTest)
#include "tape_load_test.moc"
