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

  // Qt's print support comes with the printing module, loaded when the tape is first printed.
  void printSupportIsLoadedOnlyToPrint() {
    if (qEnvironmentVariableIsEmpty("QUORIX_PRINT_MODULE")) QSKIP("QUORIX_PRINT_MODULE does not name the module");
    StartedWindow started;
    started.window.ShowAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(&started.window));
    QCOMPARE(Mapped("libQt6PrintSupport"), QByteArray());
    QString dialogName;
    auto done = AnswerNextModal([&](QWidget* dialog) {
      dialogName = dialog->objectName();
      qobject_cast<QDialog*>(dialog)->reject();
    });
    started.window.MenuAction(CommandId::MenuPrintTape)->trigger();
    QVERIFY(*done);
    QCOMPARE(dialogName, QStringLiteral("PrintTapeDialog"));
    QVERIFY(!Mapped("libQt6PrintSupport").isEmpty());
  }

  // Without the module the user is told so, and the calculator goes on.
  void aMissingPrintModuleIsSaid() {
    qputenv("QUORIX_PRINT_MODULE", QDir::temp().filePath(QStringLiteral("no-such-folder/quorix-print.so")).toLocal8Bit());
    StartedWindow started;
    started.window.ShowAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(&started.window));
    QString text, name;
    auto done = AnswerNextModal([&](QWidget* dialog) {
      name = dialog->objectName();
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) text = box->text();
      qobject_cast<QDialog*>(dialog)->accept();
    });
    started.window.MenuAction(CommandId::MenuPrintTape)->trigger();
    QVERIFY(*done);
    QCOMPARE(name, QStringLiteral("PrintModuleMissing"));
    QVERIFY2(text.contains(QLatin1String("no-such-folder/quorix-print.so")), qPrintable(text));
    QCOMPARE(Mapped("libQt6PrintSupport"), QByteArray());
  }

  // The secondary windows come with the windows module, loaded when the first of them opens:
  // a modal one over the main window, then a help window from the same module.
  void windowsModuleIsLoadedOnlyWhenAWindowOpens() {
    if (qEnvironmentVariableIsEmpty("QUORIX_WINDOWS_MODULE")) QSKIP("QUORIX_WINDOWS_MODULE does not name the module");
    StartedWindow started;
    started.window.ShowAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(&started.window));
    QCOMPARE(Mapped("quorix-windows"), QByteArray());
    QString dialogName;
    auto done = AnswerNextModal([&](QWidget* dialog) {
      dialogName = dialog->objectName();
      qobject_cast<QDialog*>(dialog)->reject();
    });
    started.window.MenuAction(CommandId::MenuOptions)->trigger();
    QVERIFY(*done);
    QCOMPARE(dialogName, QStringLiteral("QUORIX_FORM2"));
    QVERIFY(!Mapped("quorix-windows").isEmpty());
    started.window.MenuAction(CommandId::MenuKeyboardEquivalents)->trigger();
    QWidget* help = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->objectName() == QLatin1String("QUORIX_FORM8")) help = top;
      }
      return help != nullptr;
    }, 5000));
  }

  // Without it the user is told so, and the calculator goes on.
  void aMissingWindowsModuleIsSaid() {
    qputenv("QUORIX_WINDOWS_MODULE",
            QDir::temp().filePath(QStringLiteral("no-such-folder/quorix-windows.so")).toLocal8Bit());
    StartedWindow started;
    started.window.ShowAtStart();
    QVERIFY(QTest::qWaitForWindowExposed(&started.window));
    QString text, name;
    auto done = AnswerNextModal([&](QWidget* dialog) {
      name = dialog->objectName();
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) text = box->text();
      qobject_cast<QDialog*>(dialog)->accept();
    });
    started.window.MenuAction(CommandId::MenuOptions)->trigger();
    QVERIFY(*done);
    QCOMPARE(name, QStringLiteral("WindowsModuleMissing"));
    QVERIFY2(text.contains(QLatin1String("no-such-folder/quorix-windows.so")), qPrintable(text));
    QCOMPARE(Mapped("quorix-windows"), QByteArray());
  }
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
