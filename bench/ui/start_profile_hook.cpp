// Preloaded into a Qt program by start_profile.sh: ends the process as soon as the first frame
// of its first window is out (the first expose handled), so callgrind counts the start alone.
// With START_PROFILE_SHOT=file.png it first saves what the screen shows of that window, and with
// START_PROFILE_DARK=1 as well the program runs on a dark palette. START_PROFILE_SETTLE=1 lets the
// program run on as for a shot, and takes none.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

class FirstFrame : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !dark_ && Set("START_PROFILE_DARK") &&
        qobject_cast<QWidget*>(watched) && static_cast<QWidget*>(watched)->isWindow()) {
      dark_ = true;
      QPalette dark(QColor(53, 53, 53), QColor(40, 40, 40));
      dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
      dark.setColor(QPalette::Text, QColor(230, 230, 230));
      dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
      dark.setColor(QPalette::Base, QColor(25, 25, 25));
      QApplication::setPalette(dark);
    }
    auto* window = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && !seen_ && window && window->isExposed()) {
      seen_ = true;
      QMetaObject::invokeMethod(this, [window] { Done(window); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  static void Done(QWindow* window) {
    const char* shot = std::getenv("START_PROFILE_SHOT");
    if ((!shot || !*shot) && !Set("START_PROFILE_SETTLE")) _exit(0);
    // Let everything the start queued run (what it writes after its first frame too), then take
    // the window as the screen shows it.
    QTimer::singleShot(1500, [window, shot] {
      const QPixmap pixels = shot && *shot ? window->screen()->grabWindow(window->winId()) : QPixmap();
      if (shot && *shot && !pixels.toImage().save(QString::fromLocal8Bit(shot), "PNG")) std::fprintf(stderr, "cannot save %s\n", shot);
      _exit(0);
    });
  }
  bool seen_ = false;
  bool dark_ = false;
};

void Install() { QCoreApplication::instance()->installEventFilter(new FirstFrame); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
