// What a start of the program costs outside what it shows: the images it reads and the
// settings writes it makes. Each function runs in a process of its own, as a start does.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "core/engine/command_id.h"
#include "core/settings/settings.h"
#include "ui/main_window/main_window.h"
#include "ui/themed_button/themed_button.h"
#include "ui/toolkit/program_style.h"
#include "ui_test_support.h"

using namespace quorix;
using namespace quorix::test;

namespace {

// The libraries mapped into this process whose path holds `part`.
QByteArray Mapped(const char* part) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return QByteArrayLiteral("unreadable");
  QByteArray found;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (line.contains(part)) found += line + '\n';
  }
  return found;
}
QByteArray ImagePlugins() { return Mapped("/imageformats/"); }

// A window as a start shows it.
struct StartedWindow {
  TemporaryCurrentDir dir;
  CalculatorSession session{LocateSettings(QDir::currentPath().toStdString())};
  MainWindow window{session};
};

}  // namespace

class StartTest : public QObject {
  Q_OBJECT

 private slots:
  // A start reads no image before its first frame: the first image read with its format left
  // to be found loads every image-format plug-in (and the libraries they need). The window's
  // icon comes once the window is up, through the PNG reader Qt has built in.
  void startLoadsNoImagePlugin() {
    TemporaryCurrentDir dir;
    InstallProgramStyle();
    CalculatorSession session(LocateSettings(QDir::currentPath().toStdString()));
    MainWindow window(session);
    window.ShowAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(ImagePlugins(), QByteArray());
    QTRY_VERIFY(!window.windowIcon().pixmap(32, 32).isNull());
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(ImagePlugins(), QByteArray());
    QVERIFY(window.Key(CommandId::KeyDivide)->Themed());  // the look follows the style it wraps
  }

  // What a module brings is loaded when it is first used: Qt's print support with the printing
  // module, the secondary windows with the windows module (a modal one over the main window,
  // then a help window from the same module).
  void moduleIsLoadedOnlyWhenUsed_data() { ModuleRows(); }
  void moduleIsLoadedOnlyWhenUsed() {
    QFETCH(QByteArray, variable);
    QFETCH(int, command);
    QFETCH(QString, dialog);
    QFETCH(QByteArray, mapped);
    if (qEnvironmentVariableIsEmpty(variable.constData())) QSKIP("the module's variable does not name it");
    StartedWindow started;
    started.window.ShowAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(&started.window));
    QCOMPARE(Mapped(mapped.constData()), QByteArray());
    QString dialogName;
    auto done = AnswerNextModal([&](QWidget* shown) {
      dialogName = shown->objectName();
      qobject_cast<QDialog*>(shown)->reject();
    });
    started.window.MenuAction(static_cast<CommandId>(command))->trigger();
    QVERIFY(*done);
    QCOMPARE(dialogName, dialog);
    QVERIFY(!Mapped(mapped.constData()).isEmpty());
    if (variable != "QUORIX_WINDOWS_MODULE") return;
    started.window.MenuAction(CommandId::MenuKeyboardEquivalents)->trigger();
    QWidget* help = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == QLatin1String("QUORIX_FORM8")) help = top;
      }
      return help != nullptr;
    }, 5000));
  }

  // Without the module the user is told so, and the calculator goes on.
  void aMissingModuleIsSaid_data() { ModuleRows(); }
  void aMissingModuleIsSaid() {
    QFETCH(QByteArray, variable);
    QFETCH(int, command);
    QFETCH(QByteArray, mapped);
    QFETCH(QString, file);
    QFETCH(QString, missing);
    const QString path = QDir::temp().filePath(QStringLiteral("no-such-folder/") + file);
    qputenv(variable.constData(), path.toLocal8Bit());
    StartedWindow started;
    started.window.ShowAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(&started.window));
    QString text, name;
    auto done = AnswerNextModal([&](QWidget* dialog) {
      name = dialog->objectName();
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) text = box->text();
      qobject_cast<QDialog*>(dialog)->accept();
    });
    started.window.MenuAction(static_cast<CommandId>(command))->trigger();
    QVERIFY(*done);
    QCOMPARE(name, missing);
    QVERIFY2(text.contains(QStringLiteral("no-such-folder/") + file), qPrintable(text));
    QCOMPARE(Mapped(mapped.constData()), QByteArray());
  }

 private:
  static void ModuleRows() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QByteArray>("mapped");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("missing");
    QTest::newRow("printing") << QByteArray("QUORIX_PRINT_MODULE") << static_cast<int>(CommandId::MenuPrintTape)
                              << QStringLiteral("PrintTapeDialog") << QByteArray("libQt6PrintSupport")
                              << QStringLiteral("quorix-print.so") << QStringLiteral("PrintModuleMissing");
    QTest::newRow("windows") << QByteArray("QUORIX_WINDOWS_MODULE") << static_cast<int>(CommandId::MenuOptions)
                             << QStringLiteral("QUORIX_FORM2") << QByteArray("quorix-windows")
                             << QStringLiteral("quorix-windows.so") << QStringLiteral("WindowsModuleMissing");
  }
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
