// The tape file roads of a start: a file given on the command line is loaded as File > Load
// Tape loads it, with the same messages when it cannot be.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

#include "core/settings/settings.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/text_codec.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

QStringList Lines(const Tape& tape) {
  QStringList lines;
  for (std::size_t i = 0; i < tape.Count(); ++i) lines << ToQString(tape.Line(i));
  return lines;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class TapeStartTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TemporaryCurrentDir> dir_;
  std::unique_ptr<CalculatorSession> session_;
  std::unique_ptr<MainWindow> window_;

  void Open() {
    session_ = std::make_unique<CalculatorSession>(LocateSettings(QDir::currentPath().toStdString()));
    window_ = std::make_unique<MainWindow>(*session_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  MainWindow& W() { return *window_; }
  Tape& T() { return session_->tape; }

  // Loads the file as a start does; the message shown ("objectName|title|text"), or empty
  // when none was. The answering timer ends with the load, so it cannot outlive this test.
  QString LoadAtStart(const QString& path) {
    QString message;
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

 private slots:
  void init() {
    dir_ = std::make_unique<TemporaryCurrentDir>();
    Open();
  }
  void cleanup() {
    window_.reset();
    session_.reset();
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
};

QTEST_MAIN(TapeStartTest)
#include "tape_start_test.moc"
