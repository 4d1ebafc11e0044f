// What a start of the program costs outside what it shows: the images it reads and the
// settings writes it makes. Each function runs in a process of its own, as a start does.
#include <QApplication>
#include <QFile>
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

// The image-format plug-ins mapped into this process.
QByteArray ImagePlugins() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return QByteArrayLiteral("unreadable");
  QByteArray found;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (line.contains("/imageformats/")) found += line + '\n';
  }
  return found;
}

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
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
