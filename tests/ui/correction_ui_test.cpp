// Corrections in the window: the double-click and keyboard roads, the dialog, the marks of
// changed lines, the status bar's message, Undo, refusals and the progress bar.
#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QTest>
#include <memory>

#include "core/settings/settings.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/remember_tape.h"
#include "ui/main_window/status_bar.h"
#include "ui/main_window/tape_corrections.h"
#include "ui/main_window/tape_view.h"
#include "ui/themed_button/themed_button.h"
#include "ui/toolkit/text_codec.h"
#include "ui/windows/correct_entry_window.h"
#include "main_window_fixture.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

const QString kRule(26, QLatin1Char('-'));

QList<int> Marked(const Tape& tape) {
  QList<int> rows;
  for (std::size_t i = 0; i < tape.Count(); ++i) {
    if (tape.LineFlags(i) & kLineCorrected) rows << static_cast<int>(i);
  }
  return rows;
}

// Counts the replay's progress bar coming up: its show event arrives the moment it is shown,
// in the middle of a replay that runs without an event loop of its own.
class ProgressWatch : public QObject {
 public:
  ProgressWatch() { qApp->installEventFilter(this); }
  ~ProgressWatch() override { qApp->removeEventFilter(this); }
  int Shown() const { return shown_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("ReplayProgress")) {
      if (auto* dialog = qobject_cast<QProgressDialog*>(watched); dialog && ++shown_ == 1) {
        SaveScreenshot(*dialog, QStringLiteral("correction_progress"));
      }
    }
    return false;
  }

 private:
  int shown_ = 0;
};

// The window's single-shot timers that are running.
QList<QTimer*> RunningSingleShots(QWidget& window) {
  QList<QTimer*> running;
  for (QTimer* timer : window.findChildren<QTimer*>()) {
    if (timer->isSingleShot() && timer->isActive()) running << timer;
  }
  return running;
}

// Ten invoices; the third should have been 13.10.
const char* const kInvoices = "1 2 . 5 0 + 7 . 2 5 + 3 1 . 1 0 + 4 . 8 0 + 1 9 . 9 9 + 2 . 3 5 + 8 . 4 0 + "
                              "1 5 . 0 0 + 6 . 7 5 + 1 1 . 2 0 Enter";

}  // namespace

class CorrectionUiTest : public MainWindowFixture {
  Q_OBJECT

 private:

  TapeView& View() { return *W().TapeList(); }

  void TypeInvoices() {
    W().MenuAction(CommandId::MenuDecimal2)->trigger();
    TypeScript(W().Input(), QString::fromLatin1(kInvoices));
    QCOMPARE(ToQString(T().Line(11)), QStringLiteral("119.34 ="));
  }
  void DoubleClickRow(std::size_t row) {
    QTest::mouseDClick(View().viewport(), Qt::LeftButton, Qt::NoModifier, View().RowRect(row).center());
  }
  // Answers the next Correct Entry dialog: a new number, or Remove entry when it is empty.
  std::shared_ptr<bool> AnswerDialog(const QString& number, const QString& screenshot = {},
                                     QString* shownNumber = nullptr) {
    return AnswerNextModal([=](QWidget* modal) {
      auto* dialog = qobject_cast<CorrectEntryWindow*>(modal);
      QVERIFY(dialog);
      if (shownNumber) *shownNumber = dialog->NumberField()->text();
      if (!screenshot.isEmpty()) SaveScreenshot(*dialog, screenshot);
      if (number.isEmpty()) {
        dialog->RemoveButton()->click();
        return;
      }
      dialog->NumberField()->setText(number);
      dialog->OkButton()->click();
    });
  }
  QString Refusal(const std::function<void()>& action) {
    QString text;
    auto done = AnswerNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (box) text = box->text();
      modal->close();
    });
    action();
    if (!QTest::qWaitFor([&] { return *done; })) return QStringLiteral("(no message box)");
    return text;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    qputenv("XDG_DATA_HOME", dir_->File(QStringLiteral("data")).toLocal8Bit());
    QApplication::setPalette(QApplication::style()->standardPalette());
    Open();
  }
  void cleanup() {
    Close();
    dir_.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  void menuItemsAndKeys() {
    QAction* correct = W().MenuAction(CommandId::MenuCorrectEntry);
    QAction* undo = W().MenuAction(CommandId::MenuUndoCorrection);
    QVERIFY(correct && undo);
    QCOMPARE(correct->text(), QStringLiteral("Correct &Entry..."));
    QCOMPARE(correct->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Correction"));
    QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!undo->isEnabled());
  }

  void doubleClickCorrectsTheThirdInvoiceAndUndoPutsItBack() {
    TypeInvoices();
    const QStringList before = Lines(T());
    SaveScreenshot(W(), QStringLiteral("correction_1_ten_invoices"));

    QString shown;
    auto answered = AnswerDialog(QStringLiteral("13.10"), QStringLiteral("correction_2_dialog"), &shown);
    DoubleClickRow(2);
    QTRY_VERIFY(*answered);
    QCOMPARE(shown, QStringLiteral("31.10"));
    QCOMPARE(ToQString(T().Line(2)), QStringLiteral("13.10 +"));
    QCOMPARE(ToQString(T().Line(11)), QStringLiteral("101.34 ="));
    QCOMPARE(W().Display()->text(), QStringLiteral("101.34"));
    QCOMPARE(Marked(T()), (QList<int>{2, 11}));
    QCOMPARE(W().Status()->PartText(TapeCorrections::kMessagePart), QStringLiteral("2 lines changed"));
    QVERIFY(W().MenuAction(CommandId::MenuUndoCorrection)->isEnabled());
    SaveScreenshot(W(), QStringLiteral("correction_3_after"));
    // The marks are drawn in the margin, and not over the text.
    const QImage image = View().viewport()->grab().toImage();
    const QRect row = View().RowRect(2);
    QCOMPARE(QColor(image.pixel(2, row.center().y())), View().CorrectedMarkColour());
    QVERIFY(QColor(image.pixel(2, View().RowRect(3).center().y())) != View().CorrectedMarkColour());

    // The date comes back to the status bar after a few seconds.
    QTRY_VERIFY_WITH_TIMEOUT(W().Status()->PartText(TapeCorrections::kMessagePart) != QStringLiteral("2 lines changed"),
                             TapeCorrections::kMessageMilliseconds + 3000);

    QTest::keyClick(W().Input(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Lines(T()), before);
    QVERIFY(Marked(T()).isEmpty());
    QCOMPARE(W().Display()->text(), QStringLiteral("119.34"));
    QVERIFY(!W().MenuAction(CommandId::MenuUndoCorrection)->isEnabled());
    SaveScreenshot(W(), QStringLiteral("correction_4_undone"));
  }

  void keyboardPicksALineAndRemovesIt() {
    TypeInvoices();
    // Ctrl+Up from the last line: the total, then the last invoice (over the rule).
    for (int i = 0; i < 2; ++i) QTest::keyClick(W().Input(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(View().SelectedRow(), std::size_t{9});
    QTest::keyClick(W().Input(), Qt::Key_Down, Qt::ControlModifier);
    QTest::keyClick(W().Input(), Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(View().SelectedRow(), std::size_t{9});
    // The keys moved the pick only: no Feed line.
    QCOMPARE(T().Count(), std::size_t{13});
    auto answered = AnswerDialog(QString());
    QTest::keyClick(W().Input(), Qt::Key_F2);
    QTRY_VERIFY(*answered);
    QCOMPARE(ToQString(T().Line(9)), kRule);
    QCOMPARE(ToQString(T().Line(10)), QStringLiteral("108.14 ="));
    QCOMPARE(W().Status()->PartText(2), QStringLiteral(" 9 Items"));
    // The rule and the empty line only moved up: the total alone is marked and counted.
    QCOMPARE(Marked(T()), QList<int>{10});
    QCOMPARE(W().Status()->PartText(TapeCorrections::kMessagePart), QStringLiteral("1 line changed"));
    // The third of the nine left, likewise.
    answered = AnswerDialog(QString());
    DoubleClickRow(2);
    QTRY_VERIFY(*answered);
    QCOMPARE(ToQString(T().Line(2)), QStringLiteral("4.80 +"));
    QCOMPARE(ToQString(T().Line(9)), QStringLiteral("77.04 ="));
    QCOMPARE(Marked(T()), QList<int>{9});
    QCOMPARE(W().Status()->PartText(TapeCorrections::kMessagePart), QStringLiteral("1 line changed"));
  }

  // The keyboard's road over a tape longer than the view: Ctrl+Up and Ctrl+Down stop only at
  // lines with a number, Ctrl+Home and Ctrl+End go to the first and the last of them, and the
  // picked line is always in sight.
  void keyboardRoadOverTheNumbers() {
    for (int block = 0; block < 3; ++block) TypeScript(W().Input(), QString::fromLatin1(kInvoices));
    // Three blocks of 13 lines: ten invoices, the rule, the total, an empty line.
    QCOMPARE(T().Count(), std::size_t{39});
    QVERIFY(static_cast<std::size_t>(View().FullyVisibleRows()) < T().Count());
    const struct {
      Qt::Key key;
      int presses;
      std::size_t picked;
    } road[] = {
        {Qt::Key_Up, 1, 37},     // the last total, not the empty line under it
        {Qt::Key_Up, 1, 35},     // over the rule
        {Qt::Key_Home, 1, 0},    // the first line, scrolled back into sight
        {Qt::Key_Up, 2, 0},      // it stays there
        {Qt::Key_Down, 10, 11},  // ten presses from the first invoice to the first total
        {Qt::Key_Down, 1, 13},   // over the empty line
        {Qt::Key_End, 1, 37},
        {Qt::Key_Down, 2, 37},
        {Qt::Key_Up, 3, 33},
    };
    for (const auto& step : road) {
      for (int i = 0; i < step.presses; ++i) QTest::keyClick(W().Input(), step.key, Qt::ControlModifier);
      QVERIFY(View().HasSelection());
      QCOMPARE(View().SelectedRow(), step.picked);
      QVERIFY2(View().viewport()->rect().contains(View().RowRect(step.picked)), qPrintable(QString::number(step.picked)));
    }
    // The keys moved the pick only.
    QCOMPARE(T().Count(), std::size_t{39});
  }

  void aBadNumberIsRefusedInTheDialog() {
    TypeInvoices();
    auto answered = AnswerNextModal([](QWidget* modal) {
      auto* dialog = qobject_cast<CorrectEntryWindow*>(modal);
      QVERIFY(dialog);
      dialog->NumberField()->setText(QStringLiteral("12x"));
      dialog->OkButton()->click();
      QVERIFY(dialog->isVisible());
      QVERIFY(!dialog->Problem()->text().isEmpty());
      dialog->CancelButton()->click();
    });
    DoubleClickRow(0);
    QTRY_VERIFY(*answered);
    QCOMPARE(ToQString(T().Line(0)), QStringLiteral("12.50  "));
    QVERIFY(Marked(T()).isEmpty());
  }

  void linesThatCannotBeCorrectedSayWhy() {
    TypeInvoices();
    QVERIFY(Refusal([&] { DoubleClickRow(10); }).contains(QStringLiteral("number you entered")));
    // A report of a secondary window on the tape.
    T().AppendTapeLine("Loan Payment ...", "");
    QVERIFY(Refusal([&] { DoubleClickRow(3); }).contains(QStringLiteral("report")));
    QCOMPARE(ToQString(T().Line(3)), QStringLiteral("4.80 +"));
  }

  // With the bar's wait set to nothing, a replay of a few thousand steps shows it on its first
  // report of progress, whatever the machine's speed.
  void aLongReplayShowsProgress() {
    W().Corrections().SetProgressAfter(0);
    Calculator& calc = session_->calculator;
    for (int i = 0; i < 1000; ++i) {
      for (int d : {1, 2, 3, 4}) calc.PressDigit(d);
      calc.PressAdd();
    }
    calc.PressEquals();
    const ProgressWatch progress;
    auto answered = AnswerDialog(QStringLiteral("5"));
    W().Corrections().CorrectLine(1);
    QTRY_VERIFY(*answered);
    QCOMPARE(ToQString(T().Line(1)), QStringLiteral("5 +"));
    QCOMPARE(ToQString(T().Line(1001)), QStringLiteral("1,232,771 ="));
    QCOMPARE(progress.Shown(), 1);
    QVERIFY(!W().findChild<QProgressDialog*>(QStringLiteral("ReplayProgress")));
  }

  // What a correction tells: the corrected line picked, how many lines changed (one line said
  // so) for its few seconds whatever the status bar's clock does meanwhile, then the date again;
  // no progress bar for a short replay; and Ctrl+Up / Ctrl+Down stop at the tape's ends.
  void correctionFeedback() {
    TypeInvoices();
    TypeScript(W().Input(), QStringLiteral("5 +"));  // a new calculation: "5  " on line 13
    QCOMPARE(ToQString(T().Line(13)), QStringLiteral("5.00  "));
    const QString date = W().Status()->PartText(TapeCorrections::kMessagePart);
    const QList<QTimer*> before = RunningSingleShots(W());
    const ProgressWatch progress;
    auto answered = AnswerDialog(QStringLiteral("6"));
    DoubleClickRow(13);
    QTRY_VERIFY(*answered);
    QCOMPARE(ToQString(T().Line(13)), QStringLiteral("6.00  "));
    QCOMPARE(progress.Shown(), 0);
    QVERIFY(View().HasSelection());
    QCOMPARE(View().SelectedRow(), std::size_t{13});
    QCOMPARE(W().Status()->PartText(TapeCorrections::kMessagePart), QStringLiteral("1 line changed"));
    // The message's own timer, and the clock ticking meanwhile.
    QList<QTimer*> message = RunningSingleShots(W());
    for (QTimer* timer : before) message.removeAll(timer);
    QCOMPARE(message.size(), 1);
    QCOMPARE(message.first()->interval(), TapeCorrections::kMessageMilliseconds);
    QTimer* clock = nullptr;
    for (QTimer* timer : W().findChildren<QTimer*>()) {
      if (!timer->isSingleShot() && timer->interval() == 1000) clock = timer;
    }
    QVERIFY(clock);
    for (int second = 0; second < 3; ++second) QVERIFY(QMetaObject::invokeMethod(clock, "timeout"));
    QCOMPARE(W().Status()->PartText(TapeCorrections::kMessagePart), QStringLiteral("1 line changed"));
    message.first()->stop();
    QVERIFY(QMetaObject::invokeMethod(message.first(), "timeout"));
    QCOMPARE(W().Status()->PartText(TapeCorrections::kMessagePart), date);

    // The ends of the tape: Ctrl+Up stays on the first line, Ctrl+Down on the last.
    QVERIFY(QTest::qWaitForWindowActive(&W()));
    const std::size_t last = T().Count() - 1;
    for (const auto& [key, end] : {std::pair{Qt::Key_Up, std::size_t{0}}, std::pair{Qt::Key_Down, last}}) {
      for (std::size_t i = 0; i < last; ++i) QTest::keyClick(W().Input(), key, Qt::ControlModifier);
      for (int past = 0; past < 2; ++past) {
        QVERIFY(View().HasSelection());
        QCOMPARE(View().SelectedRow(), end);
        QTest::keyClick(W().Input(), key, Qt::ControlModifier);
      }
    }
    QCOMPARE(T().Count(), last + 1);
  }

  void rememberTapeKeepsTheTapeAndItsRecord() {
    QAction* remember = W().MenuAction(CommandId::MenuRememberTape);
    QVERIFY(remember && remember->isCheckable() && !remember->isChecked());
    QCOMPARE(QString::fromStdString(session_->ini.ReadValue(kMainSection, kRememberTapeKey, "(none)")),
             QStringLiteral("(none)"));
    remember->trigger();
    QVERIFY(remember->isChecked());
    QCOMPARE(QString::fromStdString(session_->ini.ReadValue(kMainSection, kRememberTapeKey, "")), QStringLiteral("1"));
    TypeInvoices();
    TypeScript(W().Input(), QStringLiteral("5 +"));  // a calculation still open
    const QStringList lines = Lines(T());
    const QString display = W().Display()->text();
    // Closing asks nothing: the tape is kept.
    QVERIFY(W().close());
    QVERIFY(QFile::exists(RememberTape::FilePath()));
    window_.reset();
    session_.reset();

    Open();
    QCOMPARE(Lines(T()), lines);
    QCOMPARE(W().Display()->text(), display);
    QVERIFY(W().MenuAction(CommandId::MenuRememberTape)->isChecked());
    // The third invoice can still be corrected, and the open calculation goes on.
    QCOMPARE(session_->corrections.EntryAtLine(2).access, Corrections::EntryAccess::Correctable);
    QVERIFY(session_->corrections.CorrectEntry(2, "13.10").ok);
    TypeScript(W().Input(), QStringLiteral("Enter"));
    QCOMPARE(ToQString(T().Line(T().Count() - 2)), QStringLiteral("5.00 ="));
    QVERIFY(W().close());
    window_.reset();
    session_.reset();

    // A damaged file: an empty tape, a one-line message, and the file kept aside.
    {
      QFile file(RememberTape::FilePath());
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("Quorix remembered tape 1\nlines 3\nL damaged\n");
    }
    QString message;
    auto answered = AnswerNextModal([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) message = box->text();
      modal->close();
    });
    Open();
    QTRY_VERIFY(*answered);
    QVERIFY(message.contains(QStringLiteral("could not be read")));
    QVERIFY(!message.contains(QLatin1Char('\n')));
    QCOMPARE(T().Count(), std::size_t{0});
    const QFileInfo kept(RememberTape::FilePath());
    const QStringList aside = kept.dir().entryList({kept.fileName() + QStringLiteral(".damaged-*")});
    QCOMPARE(aside.size(), 1);
    QFile keptFile(kept.dir().filePath(aside.first()));
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QVERIFY(keptFile.readAll().contains("L damaged"));
  }

  // A tape remembered in Hex comes back in Hex. Remember Tape turned off again is off: the
  // settings file says 0, and closing asks about the tape again.
  void rememberTapeInHexAndTurnedOffAgain() {
    W().MenuAction(CommandId::MenuRememberTape)->trigger();
    TypeScript(W().Input(), QStringLiteral("F5 1 F + A"));
    const QStringList lines = Lines(T());
    QCOMPARE(lines.last(), QStringLiteral("1F  "));
    QCOMPARE(Display(), QStringLiteral("A"));
    QVERIFY(W().close());
    Close();

    Open();
    QCOMPARE(Lines(T()), lines);
    QCOMPARE(Display(), QStringLiteral("A"));
    QVERIFY(W().Option(1)->isChecked());
    QVERIFY(W().Key(CommandId::KeyB)->isEnabled());
    TypeScript(W().Input(), QStringLiteral("B ="));
    QCOMPARE(ToQString(T().Line(T().Count() - 2)), QStringLiteral("(Hex) CA ="));

    QAction* remember = W().MenuAction(CommandId::MenuRememberTape);
    QVERIFY(remember->isChecked());
    remember->trigger();
    QVERIFY(!remember->isChecked());
    QCOMPARE(QString::fromStdString(session_->ini.ReadValue(kMainSection, kRememberTapeKey, "(none)")),
             QStringLiteral("0"));
    QString asked;
    auto answered = AnswerNextModal([&](QWidget* modal) {
      asked = modal->objectName();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::Cancel)->click();
    });
    QVERIFY(!W().close());
    QVERIFY(*answered);
    QCOMPARE(asked, QStringLiteral("SaveBeforeClosing"));
    // And so it stays at the next start: nothing remembered, the tape starts afresh.
    T().MarkSaved();
    QVERIFY(W().close());
    Close();
    Open();
    QVERIFY(!W().MenuAction(CommandId::MenuRememberTape)->isChecked());
    QVERIFY(!Lines(T()).contains(QStringLiteral("(Hex) CA =")));
  }

  // A tape the remembered tape's reader would refuse is not written: closing says so and asks
  // to save it as a file instead, to close without keeping it, or to cancel.
  void aTapeTooLargeToRememberIsSavedAsAFileInstead() {
    const auto tooLarge = [this] {
      W().MenuAction(CommandId::MenuRememberTape)->trigger();
      W().Remembered().SetBounds({5, std::size_t{256} << 20});
      TypeScript(W().Input(), QStringLiteral("1 + 2 + 3 + 4 Enter"));
      QVERIFY(T().Count() > 5);
    };
    // Clicks a button of the box (by its role), then runs `then` on the next modal, if given.
    const auto answer = [](QMessageBox::ButtonRole role, std::function<void(QWidget*)> then = {}) {
      return AnswerNextModal([=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("RememberTapeTooLarge"));
        QVERIFY(box->text().contains(QStringLiteral("too large")));
        for (QAbstractButton* button : box->buttons()) {
          if (box->buttonRole(button) != role) continue;
          if (then) AnswerNextModal(then, box);
          button->click();
          return;
        }
        QFAIL("no such button");
      });
    };
    tooLarge();
    auto done = answer(QMessageBox::RejectRole);
    QVERIFY(!W().close());
    QVERIFY(*done);
    QVERIFY(W().isVisible());
    // Save as File, the file dialog cancelled: still open.
    done = answer(QMessageBox::AcceptRole, [](QWidget* dialog) {
      QVERIFY(qobject_cast<QFileDialog*>(dialog));
      qobject_cast<QDialog*>(dialog)->reject();
    });
    QVERIFY(!W().close());
    QVERIFY(*done);
    QVERIFY(W().isVisible());
    // Save as File completed: the tape is in the file, and the window closes.
    done = answer(QMessageBox::AcceptRole, [](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog);
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("large"));
      AnswerNextModal([](QWidget* box) { qobject_cast<QMessageBox*>(box)->accept(); }, dialog);
      static_cast<QDialog*>(dialog)->accept();
    });
    QVERIFY(W().close());
    QVERIFY(*done);
    QFile saved(dir_->File(QStringLiteral("large.txt")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("10 ="));
    QVERIFY(!QFile::exists(RememberTape::FilePath()));
    // Close Without Keeping.
    session_->ini.WriteValue(kMainSection, kRememberTapeKey, "0");
    Open();
    tooLarge();
    done = answer(QMessageBox::DestructiveRole);
    QVERIFY(W().close());
    QVERIFY(*done);
    QVERIFY(!QFile::exists(RememberTape::FilePath()));
  }

  void darkPalette() {
    QApplication::setPalette(DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42)));
    TypeInvoices();
    auto answered = AnswerDialog(QStringLiteral("13.10"), QStringLiteral("correction_2_dialog_dark"));
    DoubleClickRow(2);
    QTRY_VERIFY(*answered);
    View().SelectRow(5);
    SaveScreenshot(W(), QStringLiteral("correction_3_after_dark"));
    const QImage image = View().viewport()->grab().toImage();
    QCOMPARE(QColor(image.pixel(2, View().RowRect(11).center().y())), View().CorrectedMarkColour());
  }
};

QTEST_MAIN(CorrectionUiTest)
#include "correction_ui_test.moc"
