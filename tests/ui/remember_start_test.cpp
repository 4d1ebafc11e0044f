// Remember Tape at start: one window at a time keeps the remembered tape, and the others say so
// and ask at close as any window does; what a start has to say about the remembered tape goes
// to the status bar or to a message that holds nothing back; a long restore comes after the
// window is on the screen, with a progress bar.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QProgressDialog>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

#include "core/engine/remembered_tape.h"
#include "core/settings/settings.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/remember_tape.h"
#include "ui/main_window/status_bar.h"
#include "main_window_fixture.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

const QString kKeptElsewhere =
    QStringLiteral("Another Quorix window keeps the remembered tape; this window's tape is not remembered.");
const QString kNoneFound = QStringLiteral("No remembered tape was found; the tape starts empty.");

void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// The lines of the remembered tape as the next start would put them back.
QStringList RememberedLines() {
  Tape tape;
  Calculator calculator(tape);
  if (ReadRememberedTape(QFile::encodeName(RememberTape::FilePath()).toStdString(), calculator) !=
      RememberedRead::Restored) {
    return {QStringLiteral("(not restored)")};
  }
  return Lines(tape);
}

// The modal windows that came up while `action` ran (each closed at once).
QStringList ModalsDuring(const std::function<void()>& action) {
  QStringList seen;
  QTimer catcher;
  catcher.setInterval(0);
  QObject::connect(&catcher, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      seen << modal->objectName();
      modal->close();
    }
  });
  catcher.start();
  action();
  QCoreApplication::processEvents();
  return seen;
}

}  // namespace

class RememberStartTest : public MainWindowFixture {
  Q_OBJECT

 private:
  void RememberOn() { Write(dir_->File(QStringLiteral("Quorix.ini")), "[Main Settings]\r\nRemember Tape=1\r\n"); }

 private slots:
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    qputenv("XDG_DATA_HOME", dir_->File(QStringLiteral("data")).toLocal8Bit());
    QApplication::setPalette(QApplication::style()->standardPalette());
  }
  void cleanup() {
    Close();
    dir_.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  // Two windows of one settings file: the first keeps the remembered tape; the second starts
  // without it, says so, never writes it, and asks at close.
  void oneWindowAtATimeKeepsTheRememberedTape() {
    RememberOn();
    // None kept yet: said in the status bar, no message box.
    QCOMPARE(ModalsDuring([&] { Open(); }), QStringList());
    QCOMPARE(W().Status()->Notice(), kNoneFound);
    TypeScript(W().Input(), QStringLiteral("1 2 . 5 0 + 7 . 2 5 + 3 1 . 1 0 Enter"));
    const QStringList invoice = Lines(T());
    QCOMPARE(invoice.last(), QString());

    CalculatorSession secondSession(LocateSettings(QDir::currentPath().toStdString()));
    auto second = std::make_unique<MainWindow>(secondSession);
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    QCOMPARE(ModalsDuring([&] { second->Start(); }), QStringList());
    QCOMPARE(second->Status()->Notice(), kKeptElsewhere);
    // One sentence over the whole bar, which it fits.
    auto* notice = second->Status()->findChild<QLabel*>(QStringLiteral("StatusNotice"));
    QVERIFY(notice && notice->isVisible() && second->Status()->Part(0)->isHidden());
    QVERIFY(notice->fontMetrics().horizontalAdvance(kKeptElsewhere) <= notice->contentsRect().width() - notice->indent());
    SaveScreenshot(*second, QStringLiteral("remember_second_window"));
    QApplication::setPalette(DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42)));
    QCoreApplication::processEvents();
    SaveScreenshot(*second, QStringLiteral("remember_second_window_dark"));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QCoreApplication::processEvents();
    // Turning it off and on again there does not take it either.
    second->Run(CommandId::MenuRememberTape);
    second->Run(CommandId::MenuRememberTape);
    QVERIFY(second->Remembered().On());
    QCOMPARE(second->Status()->Notice(), kKeptElsewhere);
    TypeScript(second->Input(), QStringLiteral("5 +"));

    // The first closes without a question and keeps its invoice.
    QCOMPARE(ModalsDuring([&] { QVERIFY(W().close()); }), QStringList());
    QCOMPARE(RememberedLines(), invoice);
    // The second asks to save its own tape; No closes it, and the invoice stays remembered.
    QString asked;
    auto answered = AnswerNextModal([&](QWidget* modal) {
      asked = modal->objectName();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) box->button(QMessageBox::No)->click();
    });
    QVERIFY(second->close());
    QVERIFY(*answered);
    QCOMPARE(asked, QStringLiteral("SaveBeforeClosing"));
    QCOMPARE(RememberedLines(), invoice);

    // Once both have gone, the next window takes it back.
    second.reset();
    Open();
    QCOMPARE(Lines(T()), invoice);
    QCOMPARE(W().Status()->Notice(), QString());
  }

  // Remember Tape is read from the settings file at start and then kept by the window: the
  // file changed behind its back (by an editor, or another window's menu) moves neither its
  // menu item as keys come in nor what its closing does.
  void theWindowKeepsItsOwnRememberTape() {
    RememberOn();
    Open();
    Write(dir_->File(QStringLiteral("Quorix.ini")), "[Main Settings]\r\nRemember Tape=0\r\n");
    TypeScript(W().Input(), QStringLiteral("1 2 + 3 Enter"));
    QVERIFY(W().MenuAction(CommandId::MenuRememberTape)->isChecked());
    const QStringList lines = Lines(T());
    QCOMPARE(ModalsDuring([&] { QVERIFY(W().close()); }), QStringList());
    QCOMPARE(RememberedLines(), lines);
  }

  // A damaged remembered tape has its one-line message, which holds back neither the window
  // nor the file given on the command line.
  void aDamagedTapeDoesNotHoldBackTheFileGivenAtStart() {
    RememberOn();
    Write(RememberTape::FilePath(), "Quorix remembered tape 1\nlines 3\nL damaged\n");
    const QString path = dir_->File(QStringLiteral("monday.txt"));
    Write(path, "                              Tape Report (12-21-2026 at 10:00:00)\r\n\r\n\r\n"
                "                           12  \r\n                           3 +\r\n"
                "    --------------------------\r\n                          15 =\r\n"
                "                              \r\n\r\n** 15\r\n***  15\r\n");
    session_ = std::make_unique<CalculatorSession>(LocateSettings(QDir::currentPath().toStdString()));
    window_ = std::make_unique<MainWindow>(*session_);
    QString message;
    QStringList linesWhenAnswered{QStringLiteral("(not answered)")};
    QString shownPath;
    int pathWidth = 0, labelWidth = 0;
    auto answered = AnswerNextModal([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // As the box shows it: the words, then the path alone on its last line, unbroken.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QTextDocument shown;
        shown.setHtml(box->text());
        message = box->objectName() + QLatin1Char('|') + shown.toPlainText();
        shownPath = message.section(QLatin1Char('\n'), -1);
        pathWidth = label->fontMetrics().horizontalAdvance(shownPath);
        labelWidth = label->contentsRect().width();
        SaveScreenshot(*box, QStringLiteral("damaged_tape_message"));
      }
      linesWhenAnswered = Lines(T());
      modal->close();
    });
    W().ShowAtStart(path);
    QTRY_VERIFY(*answered);
    QVERIFY2(message.startsWith(QStringLiteral("RememberedTapeMessage|The remembered tape could not be read")),
             qPrintable(message));
    QCOMPARE(message.count(QLatin1Char('\n')), 1);
    QVERIFY2(shownPath.startsWith(RememberTape::FilePath() + QStringLiteral(".damaged-")), qPrintable(message));
    QVERIFY2(pathWidth <= labelWidth, qPrintable(QStringLiteral("%1 > %2").arg(pathWidth).arg(labelWidth)));
    // The file was loaded before the message was answered.
    QCOMPARE(linesWhenAnswered, (QStringList{"12  ", "3 +", QString(26, QLatin1Char('-')), "15 =", "", ""}));
    QCOMPARE(Display(), QStringLiteral("15"));
  }

  // A long restore waits until the window is on the screen, then shows the progress bar that
  // Load Tape shows (here at once, as if it had taken longer than the delay). Cancel leaves the
  // remembered tape as it is, for the next window.
  void aLongRestoreComesAfterTheWindowWithProgress() {
    RememberOn();
    {
      Tape tape;
      Calculator calculator(tape);
      for (int i = 0; i < 30000; ++i) {
        for (const int digit : {1, 2, 3}) calculator.PressDigit(digit);
        calculator.PressAdd();
      }
      calculator.PressEquals();
      QDir().mkpath(QFileInfo(RememberTape::FilePath()).absolutePath());
      QCOMPARE(WriteRememberedTape(QFile::encodeName(RememberTape::FilePath()).toStdString(), calculator), 0);
    }
    const QByteArray kept = [] {
      QFile file(RememberTape::FilePath());
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    std::unique_ptr<CalculatorSession> cancelledSession;
    std::unique_ptr<MainWindow> cancelled;
    for (const bool cancel : {true, false}) {
      session_ = std::make_unique<CalculatorSession>(LocateSettings(QDir::currentPath().toStdString()));
      window_ = std::make_unique<MainWindow>(*session_);
      QCOMPARE(T().Count(), std::size_t{0});  // nothing restored before the window shows
      W().Remembered().SetProgressDelay(0);
      struct Seen {
        bool bar = false, windowShown = false, tapeEmpty = false;
      } seen;
      QTimer watch;
      watch.setInterval(0);
      connect(&watch, &QTimer::timeout, this, [&] {
        auto* bar = W().findChild<QProgressDialog*>(QStringLiteral("RestoreTapeProgress"));
        if (seen.bar || !bar || !bar->isVisible()) return;
        seen = {true, W().isVisible() && W().windowHandle()->isExposed(), T().Count() == 0};
        QCOMPARE(bar->windowTitle(), QStringLiteral("Remember Tape"));
        if (!cancel) SaveScreenshot(*bar, QStringLiteral("remember_restore_progress"));
        if (cancel) bar->cancel();
      });
      watch.start();
      W().ShowAtStart();
      if (cancel) {
        QTRY_COMPARE(W().Status()->Notice(),
                     QStringLiteral("The remembered tape was not put back; it is kept for the next start."));
        QCOMPARE(T().Count(), std::size_t{0});
      } else {
        QTRY_COMPARE(T().Count(), std::size_t{30003});
        QCOMPARE(Display(), QStringLiteral("3,690,000"));
      }
      watch.stop();
      QVERIFY(seen.bar);
      QVERIFY(seen.windowShown);
      QVERIFY(seen.tapeEmpty);
      QTRY_VERIFY(!W().findChild<QProgressDialog*>(QStringLiteral("RestoreTapeProgress")));
      if (cancel) {
        // That window goes on as one that does not remember its tape; the next one takes it.
        cancelledSession = std::move(session_);
        cancelled = std::move(window_);
      }
    }
    QCOMPARE(cancelled->Remembered().KeepAtClose([] { return false; }), RememberTape::Closing::Ask);
    QFile file(RememberTape::FilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == kept);
  }
};

QTEST_MAIN(RememberStartTest)
#include "remember_start_test.moc"
