// The tape view: colours as drawn, right alignment, the newest line in view, long lines,
// focus, and what screen readers are given.
#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "ui/main_window/tape_view.h"
#include "ui/toolkit/font_cache.h"
#include "ui_test_support.h"

using namespace quorix;

namespace {

// The colours found in one row of the picture, and the rightmost column that is not white.
struct RowInk {
  bool red = false, blue = false, black = false;
  int right = -1;
};

RowInk InkOfRow(const QImage& image, const QRect& row) {
  RowInk ink;
  for (int y = row.top(); y <= row.bottom() && y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() > 200 && c.blue() > 200) continue;
      ink.right = std::max(ink.right, x);
      if (c.red() > 150 && c.green() < 100 && c.blue() < 100) ink.red = true;
      if (c.blue() > 150 && c.red() < 100 && c.green() < 100) ink.blue = true;
      if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ink.black = true;
    }
  }
  return ink;
}

}  // namespace

class TapeViewTest : public QObject {
  Q_OBJECT

 private:
  Tape tape_;
  std::unique_ptr<QWidget> window_;
  TapeView* view_ = nullptr;
  QLineEdit* focusTarget_ = nullptr;

 private slots:
  void init() {
    tape_.Clear();
    window_ = std::make_unique<QWidget>();
    window_->resize(300, 260);
    focusTarget_ = new QLineEdit(window_.get());
    focusTarget_->setGeometry(0, 240, 100, 20);
    view_ = new TapeView(tape_, window_.get());
    view_->setFont(FontFromDescriptor("Courier New,-12,0,0,0,400,0,0,0,0,3,2,1,49"));
    view_->setGeometry(0, 0, 224, 232);
    view_->SetFocusTarget(focusTarget_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { window_.reset(); }

  void linesAreDrawnInTheColourTheirTextCallsFor() {
    const char* lines[] = {"5 +", "2 -", "-2 +", "(Hex)", "(Hex) 1F =", "Loan Analysis...", "Copy (5)",
                           "5 MS", "-5 M+", "Clear", "-3 CH", "--------------------------"};
    for (const char* line : lines) tape_.AppendTapeLine(line);
    const QImage image = view_->viewport()->grab().toImage();
    const struct {
      bool red, blue, black;
    } expected[] = {{false, false, true}, {true, false, false}, {true, false, false}, {false, true, false},
                    {false, false, true}, {false, true, false}, {false, true, false}, {false, true, false},
                    {false, true, false}, {false, true, false}, {true, false, false},
                    {false, false, true}};  // the rule is never red
    for (std::size_t row = 0; row < std::size(lines); ++row) {
      // The top of a row may hold the descenders of the row above.
      const RowInk ink = InkOfRow(image, view_->RowRect(row).adjusted(0, 3, 0, 0));
      QVERIFY2(ink.red == expected[row].red && ink.blue == expected[row].blue && ink.black == expected[row].black,
               lines[row]);
      // Right-aligned: every line ends just left of 200 pixels.
      QVERIFY2(ink.right < TapeView::kTextRight && ink.right > TapeView::kTextRight - 12, lines[row]);
    }
    test::SaveScreenshot(*view_, QStringLiteral("tape_view_colours"));
  }

  void theNewestLineIsAlwaysInView() {
    for (int i = 0; i < 1000; ++i) {
      tape_.AppendTapeLine(std::to_string(i), "+");
      QVERIFY(tape_.CurrentLine() >= view_->TopRow());
      QVERIFY(tape_.CurrentLine() < view_->TopRow() + static_cast<std::size_t>(view_->FullyVisibleRows()));
    }
    QCOMPARE(view_->verticalScrollBar()->value(), view_->verticalScrollBar()->maximum());
    // Loading appends without moving the current line; making a line current scrolls back to it.
    const std::size_t top = view_->TopRow();
    tape_.AddLineKeepCurrent("loaded");
    QCOMPARE(view_->TopRow(), top);
    tape_.SetCurrentLine(3);
    QCOMPARE(view_->TopRow(), std::size_t{3});
    tape_.Clear();
    QCOMPARE(view_->verticalScrollBar()->maximum(), 0);
  }

  // Appends repaint only the new rows and move the rest: what is on screen must still be what
  // a full repaint draws, after single appends, a batch, a cut and a changed line.
  void partialRepaintsMatchAFullRepaint() {
    const auto onScreenMatchesFullPaint = [&](const char* step) {
      QApplication::processEvents();
      // The whole view: the rows, the frame and the scroll bar.
      const QPoint at = view_->mapTo(window_.get(), QPoint(0, 0));
      const qreal ratio = window_->devicePixelRatioF();
      const QImage shown = window_->screen()
                               ->grabWindow(window_->winId(), qRound(at.x() * ratio), qRound(at.y() * ratio),
                                            view_->width(), view_->height())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
      const QImage full = view_->grab().toImage().convertToFormat(QImage::Format_RGB32);
      QVERIFY2(shown == full, step);
    };
    for (int i = 0; i < 300; ++i) {  // the slider shrinks and moves, then stays put
      tape_.AppendTapeLine(std::to_string(i * 7919), i % 3 ? "+" : "-");
      onScreenMatchesFullPaint("single appends");
    }
    TapeLines batch;
    for (int i = 0; i < 1'000'000; ++i) batch.Append(std::to_string(i) + " +");
    tape_.AppendLines(std::move(batch));
    onScreenMatchesFullPaint("batch below the view");
    QCOMPARE(view_->verticalScrollBar()->maximum(),
             static_cast<int>(tape_.Count()) - view_->FullyVisibleRows());
    tape_.SetCurrentLine(tape_.Count() - 1);
    onScreenMatchesFullPaint("jump to the end");
    tape_.AppendTapeLine("Clear");
    onScreenMatchesFullPaint("append at 1,000,301 lines");
    tape_.SetCurrentLine(5);
    onScreenMatchesFullPaint("back to the top");
    tape_.TruncateTo(30);
    onScreenMatchesFullPaint("cut");
    QCOMPARE(view_->verticalScrollBar()->maximum(), 30 - view_->FullyVisibleRows());
    tape_.SetLineFlags(29, kLineCorrected);
    onScreenMatchesFullPaint("flag changed");
    test::SaveScreenshot(*view_, QStringLiteral("tape_view_after_cut"));
  }

  void longLinesAreCutNotWrapped() {
    tape_.AppendTapeLine(std::string(100000, '7') + " +");
    tape_.AppendTapeLine("8 =");
    const QImage image = view_->viewport()->grab().toImage();
    const RowInk longRow = InkOfRow(image, view_->RowRect(0));
    QVERIFY(longRow.black);
    QVERIFY(longRow.right < TapeView::kTextRight);
    QVERIFY(InkOfRow(image, view_->RowRect(1)).black);  // the next row is its own
    QVERIFY(!InkOfRow(image, view_->RowRect(2)).black);
  }

  void clicksGiveTheFocusAway() {
    focusTarget_->setFocus();
    QTest::mouseClick(view_->viewport(), Qt::LeftButton);
    QVERIFY(focusTarget_->hasFocus());
    QCOMPARE(view_->focusPolicy(), Qt::NoFocus);
    QCOMPARE(view_->verticalScrollBar()->focusPolicy(), Qt::NoFocus);
  }

  void screenReadersSeeAListOfLines() {
    tape_.AppendTapeLine("12", " ");
    tape_.AppendTapeLine("3", "+");
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view_);
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->childCount(), 2);
    QAccessibleInterface* second = list->child(1);
    QVERIFY(second);
    QCOMPARE(second->role(), QAccessible::ListItem);
    QCOMPARE(second->text(QAccessible::Name), QStringLiteral("3 plus"));
    QCOMPARE(second->text(QAccessible::Value), QStringLiteral("3 +"));
    QCOMPARE(list->child(1), second);  // the same item each time
    QCOMPARE(list->indexOfChild(second), 1);
    QCOMPARE(second->parent(), list);
    QVERIFY(!second->state().invisible);
    QVERIFY(list->child(2) == nullptr);
    tape_.Clear();
    QCOMPARE(list->childCount(), 0);
    QVERIFY(!second->isValid());
  }
};

QTEST_MAIN(TapeViewTest)
#include "tape_view_test.moc"
