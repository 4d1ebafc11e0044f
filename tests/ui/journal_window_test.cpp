// The restore question at start: what it says, Restore putting the tape back with its marks, and
// Discard keeping the journal aside for one more start; screenshots on a light and a dark
// palette (build/screenshots/journal_restore_question_*.png).
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <sys/time.h>

#include "core/engine/corrections.h"
#include "core/engine/journal.h"
#include "core/engine/session_journal.h"
#include "main_window_fixture.h"
#include "ui/main_window/window_journal.h"

using namespace quorix;
using namespace quorix::test;

namespace {

// A journal left by a window that died after "12.5 + 7 =" and a correction of 7 to 8, last
// written at 10:42 (UTC, as the tests run).
QString PlantJournal() {
  Tape tape;
  Calculator calc(tape);
  calc.ApplySettings({1, kFloatingDecimals, kFloatingDecimals, 0, 0});
  JournalWriter writer;
  std::string text = writer.Start(calc);
  for (const int d : {1, 2}) calc.PressDigit(d);
  calc.PressPoint();
  calc.PressDigit(5);
  calc.PressAdd();
  calc.PressDigit(7);
  calc.PressAdd();
  calc.PressEquals();
  text += writer.Next(calc);
  Corrections(calc).CorrectEntry(1, "8");
  text += writer.Next(calc);
  const QString folder = WindowJournal::Folder();
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/journal-1-1.qrj");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(text.data(), static_cast<qint64>(text.size()));
  file.close();
  const timeval when[2] = {{1781606520, 0}, {1781606520, 0}};  // 2026-06-16 10:42 UTC
  ::utimes(QFile::encodeName(path).constData(), when);
  return path;
}

}  // namespace

class JournalWindowTest : public MainWindowFixture {
  Q_OBJECT

 private:
  // Opens the window; the restore question is answered with `button`, after a screenshot.
  QString OpenAnswering(const QString& button, const QString& screenshot) {
    QString text;
    auto answered = AnswerNextModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) return;
      text = box->text();
      if (!screenshot.isEmpty()) SaveScreenshot(*box, screenshot);
      if (auto* pick = box->findChild<QPushButton*>(button)) pick->click();
    });
    Open();
    if (!*answered) return QStringLiteral("(no question)");
    return text;
  }

 private slots:
  void init() { dir_ = std::make_unique<TemporaryCurrentDir>(); }
  void cleanup() {
    Close();
    QApplication::setPalette(QPalette());
    QDir(WindowJournal::Folder()).removeRecursively();
  }

  void restoreBringsTheTapeBackWithItsMarks() {
    const QString left = PlantJournal();
    QVERIFY(!left.isEmpty());
    const QString text = OpenAnswering(QStringLiteral("Restore"), QStringLiteral("journal_restore_question_light"));
    QCOMPARE(text, QStringLiteral("Quorix did not close properly. Restore the tape it had (5 lines, last change at "
                                  "10:42 on Jun 16, 2026)?"));
    QCOMPARE(Lines(T()), (QStringList{QStringLiteral("12.5  "), QStringLiteral("8 +"), QString(26, QLatin1Char('-')),
                                      QStringLiteral("20.5 ="), QString()}));
    QCOMPARE(T().LineFlags(0), std::uint8_t{0});
    QCOMPARE(T().LineFlags(1), std::uint8_t{kLineCorrected});
    QCOMPARE(Display(), QStringLiteral("20.5"));
    // Corrections go on from it.
    QVERIFY(W().Session().corrections.CorrectEntry(0, "2.5").ok);
    QCOMPARE(Display(), QStringLiteral("10.5"));
    // The journal left behind is gone; this window's own holds the tape now.
    QVERIFY(!QFile::exists(left));
    QCOMPARE(QDir(WindowJournal::Folder()).entryList(QDir::Files).size(), 1);
  }

  void discardKeepsItAsideForOneMoreStart() {
    QApplication::setPalette(DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42)));
    const QString left = PlantJournal();
    OpenAnswering(QStringLiteral("Discard"), QStringLiteral("journal_restore_question_dark"));
    QVERIFY(T().Count() == 0 || Lines(T()) != QStringList{QStringLiteral("12.5  ")});
    QVERIFY(QFile::exists(left + QStringLiteral(".discarded")));
    // The next start removes it without a word.
    Close();
    Open();
    QVERIFY(!QFile::exists(left + QStringLiteral(".discarded")));
    QCOMPARE(T().Count(), std::size_t{0});
  }

  // A journal that cannot be read is set aside, and the message names where: the path alone on
  // its last line, never broken.
  void anUnreadableJournalNamesWhereItIsKept() {
    const QString folder = WindowJournal::Folder();
    QDir().mkpath(folder);
    const QString left = folder + QStringLiteral("/journal-1-1.qrj");
    QFile file(left);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is no journal of a tape\n");
    file.close();
    QString shown, lastLine;
    int pathWidth = 0, labelWidth = 0;
    auto answered = AnswerNextModal([&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QTextDocument text;
        text.setHtml(box->text());
        shown = text.toPlainText();
        lastLine = shown.section(QLatin1Char('\n'), -1);
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        pathWidth = label->fontMetrics().horizontalAdvance(lastLine);
        labelWidth = label->contentsRect().width();
        SaveScreenshot(*box, QStringLiteral("journal_unreadable_message"));
      }
      modal->close();
    });
    Open();
    QVERIFY(*answered);
    QVERIFY2(shown.startsWith(QStringLiteral("Quorix did not close properly, but the journal of its tape cannot be read")),
             qPrintable(shown));
    QCOMPARE(shown.count(QLatin1Char('\n')), 1);
    QVERIFY2(lastLine.startsWith(left), qPrintable(shown));
    QVERIFY2(pathWidth <= labelWidth, qPrintable(QStringLiteral("%1 > %2").arg(pathWidth).arg(labelWidth)));
  }
};

QTEST_MAIN(JournalWindowTest)
#include "journal_window_test.moc"
