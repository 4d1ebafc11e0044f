// The command line: the parser's answers, and the real program's output and exit codes with no
// display at all.
#include <QProcess>
#include <QTest>

#include "app/command_line.h"
#include "core/version.h"

using quorix::CommandLine;
using Ask = quorix::CommandLine::Ask;

// Checks the command line from two sides: the parser is called in this process, and the built
// program is started as a child whose exit code and two output streams are compared. The parser
// test needs nothing but its table of rows. The other tests go through Start, which gives the
// child an environment without a display, so their results do not hang on the desktop they run in.
// Ask is declared a metatype because the table columns hold it as a QVariant-style value, fetched
// again by type and column name.
Q_DECLARE_METATYPE(quorix::CommandLine::Ask)

namespace {

struct Run {
  // Stays -1 when the program did not end normally, so no comparison with 0, 1 or 2 can pass by
  // accident.
  int exitCode = -1;
  QString out;
  QString err;
};

// The program with no display: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM removed, unless
// `platform` names one.
Run Start(const QStringList& arguments, const QString& platform = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  // Inserted after the removal above; the other way round the loop would take the chosen platform
  // out again.
  if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUORIX_PROGRAM), arguments);
  // False after 30 seconds, and also when the program could not be started; both give an empty Run
  // with exit code -1. The second wait lets the killed child end before QProcess is destroyed.
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  Run run;
  // After a crash exitCode() means nothing, so it is not passed on.
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest pairs this with parser() by the _data suffix and runs parser() once a row. The values
  // of a row must follow the order and types of the columns.
  void parser_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Ask>("ask");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("mistake");
    QTest::newRow("nothing") << QStringList{} << Ask::kRun << QString() << QString();
    QTest::newRow("--help") << QStringList{"--help"} << Ask::kHelp << QString() << QString();
    QTest::newRow("-h") << QStringList{"-h"} << Ask::kHelp << QString() << QString();
    QTest::newRow("--version") << QStringList{"--version"} << Ask::kVersion << QString() << QString();
    QTest::newRow("-v") << QStringList{"-v"} << Ask::kVersion << QString() << QString();
    QTest::newRow("a file") << QStringList{"monday.txt"} << Ask::kRun << "monday.txt" << QString();
    QTest::newRow("a file with blanks") << QStringList{"my tapes/monday 2.txt"} << Ask::kRun
                                        << "my tapes/monday 2.txt" << QString();
    // After "--" nothing is read as an option, so "-v.txt" is a file here and not a use of -v.
    QTest::newRow("a file that looks like an option") << QStringList{"--", "-v.txt"} << Ask::kRun << "-v.txt"
                                                      << QString();
    // The expected file is empty: the name given before --help is dropped, not kept beside the
    // answer.
    QTest::newRow("help wins over a file") << QStringList{"a.txt", "--help"} << Ask::kHelp << QString() << QString();
    QTest::newRow("unknown long") << QStringList{"--bogus"} << Ask::kMistake << QString()
                                  << "Unknown option 'bogus'.";
    QTest::newRow("unknown short") << QStringList{"-x"} << Ask::kMistake << QString() << "Unknown option 'x'.";
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << Ask::kMistake << QString()
                               << "Only one tape file can be loaded; 2 were given.";
  }
  void parser() {
    QFETCH(QStringList, arguments);
    QFETCH(Ask, ask);
    QFETCH(QString, file);
    QFETCH(QString, mistake);
    // The program's name goes first, as in argv, and is not counted as a file: "two files" passes
    // three strings and the message still says 2.
    const CommandLine line = quorix::ReadCommandLine(QStringList{QStringLiteral("quorix")} + arguments);
    QCOMPARE(line.ask, ask);
    QCOMPARE(line.tapeFile, file);
    QCOMPARE(line.mistake, mistake);
  }

  void helpAndVersionNeedNoDisplay() {
    const Run version = Start({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("Quorix " QUORIX_VERSION_TEXT "\n"));
    // The line above follows the version macro; this one pins the number itself, so a new version
    // has to be entered here and in qtOptionsAreNotMistakes.
    QCOMPARE(version.out, QStringLiteral("Quorix 2.2.0.834\n"));
    QCOMPARE(version.err, QString());

    const Run help = Start({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    // UsageText() is called in the test's own process, so the child must print exactly that text
    // with nothing around it.
    QCOMPARE(help.out, quorix::UsageText());
    QVERIFY2(help.out.startsWith(QStringLiteral("Usage: quorix [options] [file]\n")), qPrintable(help.out));
    for (const char* part : {"-h, --help", "-v, --version", "Quorix.ini", "XDG_CONFIG_HOME"}) {
      QVERIFY2(help.out.contains(QLatin1String(part)), part);
    }
    // Where a Linux user finds the settings, and the folders looked in named for what they are:
    // folders below the current one, not places of the system.
    QVERIFY(help.out.contains(QLatin1String("~/.config/Quorix/Quorix.ini")));
    QVERIFY(help.out.contains(QLatin1String("below it in the folders")));
    QVERIFY2(!help.out.contains(QLatin1String("./Program Files")) && !help.out.contains(QLatin1String("./PortableApps")),
             qPrintable(help.out));
    QCOMPARE(help.err, QString());
    QCOMPARE(Start({QStringLiteral("-h")}).out, help.out);
  }

  void mistakesPrintTheUsageToStandardError_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("message");
    // The same mistake with and without a platform must give the same answer, so reporting it does
    // not depend on a display.
    QTest::newRow("unknown option, no display") << QStringList{"--bogus"} << QString() << "Unknown option 'bogus'.";
    QTest::newRow("unknown option, offscreen") << QStringList{"--bogus"} << "offscreen" << "Unknown option 'bogus'.";
    QTest::newRow("unknown short option") << QStringList{"-q"} << QString() << "Unknown option 'q'.";
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << "offscreen" << "Only one tape file";
  }
  void mistakesPrintTheUsageToStandardError() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, message);
    const Run run = Start(arguments, platform);
    // Mistakes end with 2, while a missing display ends with 1.
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    // Only the beginning is compared, which lets the "two files" row give just the first words of
    // its message.
    QVERIFY2(run.err.startsWith(QStringLiteral("quorix: ") + message), qPrintable(run.err));
    QVERIFY2(run.err.endsWith(quorix::UsageText()), qPrintable(run.err));
  }

  void qtOptionsAreNotMistakes() {
    // QApplication takes its own options out before Quorix reads the rest.
    const Run run = Start({QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("Quorix 2.2.0.834\n"));
  }

  // The installed program speaks of itself; how to get a display is the scripts' business.
  void withoutADisplayItSaysSoAndEnds() {
    // A single file name is a valid command line (kRun in the parser's table), so the run gets as
    // far as needing a display.
    const Run run = Start({QStringLiteral("monday.txt")});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("quorix: cannot open a display (DISPLAY is not set)\n"));
  }
};

// The guiless main creates no QApplication, so the test program itself also runs without a
// display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
