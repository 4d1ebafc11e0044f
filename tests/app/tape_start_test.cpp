// The tape file roads: a file given on the command line is loaded as File > Load Tape loads
// it, with the same messages when it cannot be; Save Tape, Load Tape and printing to a file
// start in the folder last used.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/engine/command_id.h"
#include "core/settings/settings.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/text_codec.h"
#include "main_window_fixture.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class TapeStartTest : public MainWindowFixture {
  Q_OBJECT

 private:


  // Loads the file as a start does; the message shown ("objectName|title|text"), or empty
  // when none was. The answering timer ends with the load, so it cannot outlive this test.
  QString LoadAtStart(const QString& path) {
    QString message;
    const ExpectModal answeredHere;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
        message = box->objectName() + QLatin1Char('|') + box->windowTitle() + QLatin1Char('|') + box->text();
        box->accept();
      }
    });
    poll.start(10);
    W().LoadTapeFile(path);
    return message;
  }

  QString LastFolder() {
    return QString::fromStdString(session_->ini.ReadValue(kMainSection, kLastFolderKey, "(none)"));
  }

  // Opens File > Save Tape or Load Tape; returns the folder its dialog starts in, and, when
  // `file` is given, enters it and accepts (answering the message a save ends with).
  QString RunFileDialog(CommandId command, const QString& file = {}) {
    QString folder;
    auto done = AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return;
      folder = QDir(dialog->directory()).canonicalPath();
      if (file.isEmpty()) {
        dialog->reject();
        return;
      }
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
      if (command == CommandId::MenuSaveTape) {
        AnswerNextModal([](QWidget* box) { qobject_cast<QDialog*>(box)->accept(); }, dialog);
      }
      static_cast<QDialog*>(dialog)->accept();
    });
    W().Run(command);
    if (!*done) qWarning("no file dialog");
    return folder;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    Open(Activate::kNo);
  }
  void cleanup() {
    Close();
    dir_.reset();
  }

  void aGoodFileIsLoaded() {
    const QString path = dir_->File(QStringLiteral("monday.txt"));
    Write(path, "                              Tape Report (12-21-2026 at 10:00:00)\r\n\r\n\r\n"
                "                           12  \r\n                           3 +\r\n"
                "    --------------------------\r\n                          15 =\r\n"
                "                              \r\n\r\n** 15\r\n***  15\r\n");
    QCOMPARE(LoadAtStart(path), QString());
    QCOMPARE(Lines(T()), (QStringList{"12  ", "3 +", QString(26, QLatin1Char('-')), "15 =", "", ""}));
    QCOMPARE(W().Display()->text(), QStringLiteral("15"));
    QVERIFY(!T().HasUnsavedLines());
    // The calculator goes on from the loaded tape: = totals the last total again.
    TypeScript(W().Input(), QStringLiteral("+ 5 Enter"));
    QCOMPARE(W().Display()->text(), QStringLiteral("20"));
  }

  void aFileThatCannotBeReadGivesTheLoadMessageAndAnEmptyTape_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing.txt" << "No such file or directory";
    QTest::newRow("a folder") << "a folder.txt" << "";
  }
  void aFileThatCannotBeReadGivesTheLoadMessageAndAnEmptyTape() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QDir().mkdir(dir_->File(QStringLiteral("a folder.txt")));
    const QString path = dir_->File(name);
    const QString message = LoadAtStart(path);
    const QString expected = QStringLiteral("LoadTapeFailed|Load Tape|The tape could not be loaded from %1:\n").arg(path);
    QVERIFY2(message.startsWith(expected), qPrintable(message));
    QVERIFY2(message.size() > expected.size(), "the message gives the reason");
    if (!reason.isEmpty()) QVERIFY2(message.endsWith(reason), qPrintable(message));
    QCOMPARE(T().Count(), std::size_t{0});
    QCOMPARE(W().Display()->text(), QStringLiteral("0"));
    // The calculator works on.
    TypeScript(W().Input(), QStringLiteral("2 + 2 Enter"));
    QCOMPARE(W().Display()->text(), QStringLiteral("4"));
  }

  void theDialogsStartInTheFolderLastUsed() {
    const QString here = QDir::current().canonicalPath();
    QDir().mkpath(QStringLiteral("tapes/march"));
    const QString tapes = QDir(QStringLiteral("tapes")).canonicalPath();
    const QString march = QDir(QStringLiteral("tapes/march")).canonicalPath();
    // A settings file from before knows no last folder: the current folder, and no key yet.
    QCOMPARE(RunFileDialog(CommandId::MenuSaveTape), here);
    QCOMPARE(LastFolder(), QStringLiteral("(none)"));

    TypeScript(W().Input(), QStringLiteral("5 + 3 Enter"));
    RunFileDialog(CommandId::MenuSaveTape, tapes + QStringLiteral("/monday.txt"));
    QVERIFY(QFile::exists(tapes + QStringLiteral("/monday.txt")));
    QCOMPARE(LastFolder(), tapes);
    QCOMPARE(RunFileDialog(CommandId::MenuLoadTape), tapes);
    QCOMPARE(RunFileDialog(CommandId::MenuSaveTape), tapes);

    // Loading from elsewhere moves it; a failed load does not.
    QFile::copy(tapes + QStringLiteral("/monday.txt"), march + QStringLiteral("/tuesday.txt"));
    RunFileDialog(CommandId::MenuLoadTape, march + QStringLiteral("/tuesday.txt"));
    QCOMPARE(LastFolder(), march);
    QCOMPARE(LoadAtStart(tapes + QStringLiteral("/nothing.txt")).section(QLatin1Char('|'), 0, 0),
             QStringLiteral("LoadTapeFailed"));
    QCOMPARE(LastFolder(), march);
    // So does a file given at start.
    QCOMPARE(LoadAtStart(tapes + QStringLiteral("/monday.txt")), QString());
    QCOMPARE(LastFolder(), tapes);

    // The next run starts there too; once the folder is gone, in the current folder again.
    window_.reset();
    session_.reset();
    Open(Activate::kNo);
    QCOMPARE(RunFileDialog(CommandId::MenuLoadTape), tapes);
    QDir(tapes).removeRecursively();
    QCOMPARE(RunFileDialog(CommandId::MenuLoadTape), here);
  }

  void printingToAFileStartsThereAndIsRemembered() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed; the test prints to a file");
    QDir().mkpath(QStringLiteral("prints"));
    const QString prints = QDir(QStringLiteral("prints")).canonicalPath();
    session_->ini.WriteValue(kMainSection, kLastFolderKey, prints.toStdString());
    TypeScript(W().Input(), QStringLiteral("1 2 + 3 Enter"));
    QString offered;
    auto done = AnswerNextModal([&](QWidget* modal) {
      if (auto* file = modal->findChild<QLineEdit*>(QStringLiteral("filename"))) offered = file->text();
      qobject_cast<QDialog*>(modal)->accept();
    });
    W().Run(CommandId::MenuPrintTape);
    QVERIFY(*done);
    QCOMPARE(offered, prints + QStringLiteral("/Quorix tape.pdf"));
    QVERIFY(QFile::exists(prints + QStringLiteral("/Quorix tape.pdf")));
    QVERIFY(!QFile::exists(QStringLiteral("Quorix tape.pdf")));
    QCOMPARE(LastFolder(), prints);
  }
};

QTEST_MAIN(TapeStartTest)
#include "tape_start_test.moc"
