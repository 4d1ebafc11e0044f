// View > Local Number Format: off by default and kept in Quorix.ini; when on, the display, the
// tape and the status bar show numbers in the locale's separators, Copy and Copy Line copy them
// as shown, and a paste reads both forms; every file keeps the program's own form.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QStyle>
#include <QTest>

#include "core/engine/remembered_tape.h"
#include "core/tape/tape_csv.h"
#include "core/tape/tape_file.h"
#include "main_window_fixture.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/tape_commands.h"
#include "ui/main_window/tape_view.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

class LocalNumberFormatTest : public MainWindowFixture {
  Q_OBJECT

 private:
  void Type(const QString& script) { TypeScript(W().Input(), script); }
  QAction* Item() { return W().MenuAction(CommandId::MenuLocalNumberFormat); }
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    W().Run(CommandId::MenuPaste);
  }

 private slots:
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    QApplication::setPalette(QApplication::style()->standardPalette());
  }
  void cleanup() {
    Close();
    QGuiApplication::clipboard()->clear();
    dir_.reset();
    QLocale::setDefault(QLocale::c());
    QApplication::setPalette(QApplication::style()->standardPalette());
  }

  void showsCopiesAndPastesAsTheLocaleWrites_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("display");   // after "1234.56 +"
    QTest::addColumn<QString>("line");      // its tape line as shown
    QTest::addColumn<QString>("pasteOne");  // what the engine reads of a paste of "1.234"
    QTest::newRow("de on") << "de_DE" << true << "1.234,56" << "1.234,56  " << "1,234";
    QTest::newRow("de off") << "de_DE" << false << "1,234.56" << "1,234.56  " << "1.234";
    QTest::newRow("en on") << "en_US" << true << "1,234.56" << "1,234.56  " << "1.234";
    QTest::newRow("en off") << "en_US" << false << "1,234.56" << "1,234.56  " << "1.234";
  }
  void showsCopiesAndPastesAsTheLocaleWrites() {
    QFETCH(QString, locale);
    QFETCH(bool, on);
    QFETCH(QString, display);
    QFETCH(QString, line);
    QFETCH(QString, pasteOne);
    QLocale::setDefault(QLocale(locale));
    Open();
    QVERIFY(Item() && Item()->isCheckable());
    QVERIFY(!Item()->isChecked());  // off until chosen
    if (on) Item()->trigger();
    QCOMPARE(Item()->isChecked(), on);
    Type(QStringLiteral("1 2 3 4 . 5 6 +"));
    QCOMPARE(Display(), display);
    // The tape keeps the program's own form; the view shows the locale's.
    QCOMPARE(ToQString(T().Line(0)), QStringLiteral("1,234.56  "));
    QCOMPARE(ToQString(W().TapeList()->Shown(T().Line(0))), line);
    // Copy: the text as shown; the tape's Copy line is written as every line is.
    W().Run(CommandId::MenuCopy);
    QCOMPARE(QGuiApplication::clipboard()->text(), display);
    QCOMPARE(ToQString(T().Line(T().Count() - 1)), QStringLiteral("Copy (1,234.56)"));
    W().TapeList()->SelectRow(0);
    W().Run(CommandId::MenuCopyLine);
    QCOMPARE(QGuiApplication::clipboard()->text(), display);
    // A paste reads what Copy put there, and the program's own form.
    for (const QString& text : {display, QStringLiteral("1,234.56")}) {
      Paste(text);
      QCOMPARE(ToQString(session_->calculator.DisplayText()), QStringLiteral("1,234.56"));
      QCOMPARE(Display(), display);
    }
    // Where the point groups thousands, a grouped number reads so when shown that way.
    Paste(QStringLiteral("1.234"));
    QCOMPARE(ToQString(session_->calculator.DisplayText()), pasteOne);
    if (locale == QLatin1String("de_DE") && on) {
      SaveScreenshot(W(), QStringLiteral("local_number_format_de"));
      QApplication::setPalette(DarkPalette(QColor(53, 53, 53), QColor(42, 42, 42)));
      QTRY_COMPARE(W().Display()->palette().color(QPalette::Base), QColor(42, 42, 42));
      SaveScreenshot(W(), QStringLiteral("local_number_format_de_dark"));
    }
  }

  void keptInTheSettingsAndNeverInTheFiles() {
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    // The same keys typed with the option off and on: the tape file, the remembered tape (the
    // tape, the state and the record: what the journal writes too) and the CSV are the same bytes.
    std::string saved[2], csv[2];
    std::string remembered[2];
    for (int on = 0; on < 2; ++on) {
      Open();
      if (on) Item()->trigger();
      Type(QStringLiteral("1 2 3 4 . 5 + 7 . 2 5 = Ctrl+C"));
      const Calculator& calc = session_->calculator;
      saved[on] = TapeFileText(T(), calc.DisplayText(), calc.State().lastTotal, {2026, 12, 21, 10, 30, 0}).value();
      const QString file = dir_->File(QStringLiteral("tape%1.csv").arg(on));
      QVERIFY(ExportTapeCsv(QFile::encodeName(file).toStdString(), T(), calc.NumberSystemRuns()).ok);
      csv[on] = Bytes(file).toStdString();
      remembered[on] = RememberedTapeText(calc);
      Close();
    }
    QVERIFY(saved[0].find("1,234.5  ") != std::string::npos);
    QVERIFY(csv[0].find("1234.5") != std::string::npos);
    QVERIFY(saved[1] == saved[0]);
    QVERIFY(csv[1] == csv[0]);
    QVERIFY(remembered[1] == remembered[0]);
    // Kept in Quorix.ini: the next start shows it on.
    QVERIFY(Bytes(dir_->File(QStringLiteral("Quorix.ini"))).contains("Local Number Format=1"));
    Open();
    QVERIFY(Item()->isChecked());
    Type(QStringLiteral("2 . 5 +"));
    QCOMPARE(Display(), QStringLiteral("2,5"));
    Item()->trigger();
    QCOMPARE(Display(), QStringLiteral("2.5"));
    QVERIFY(Bytes(dir_->File(QStringLiteral("Quorix.ini"))).contains("Local Number Format=0"));
  }
};

QTEST_MAIN(LocalNumberFormatTest)
#include "local_number_format_test.moc"
