// A capture probe preloaded (LD_PRELOAD) into Quorix: it uses nothing of the program but what a
// user reaches (keys, menu items), so any two builds can be captured the same way and their
// windows compared pixel by pixel (compare_windows.sh builds it and runs it).
//
// QUORIX_SHOTS=<folder>     after the first frame types QUORIX_SHOTS_KEYS (a comma-separated
//                           list of 0-9, +, -, *, /, =; "1,+,2,+,3,=" when not set) and writes
//                           what each window shows, as the screen has it, to <folder>/<name>.png:
//                           main, converter (Alt+1), area (Alt+2), volume (Alt+3), loan (Alt+4),
//                           options, about, main_tab and main_tab_key (the Tab mark on the first
//                           place Tab reaches, and on the first key), main_held (5 held down),
//                           main_second (2nd on), main_hot (the pointer over the first key),
//                           main_hex (F5), main_picked (Ctrl+Up), main_long (60 more
//                           lines), correction (Correct Entry of
//                           the last line Ctrl+Up picks that can be corrected); then quits
// QUORIX_SHOTS_PALETTE      dark (a plain dark grey palette) or darker (qt6ct's "darker"
//                           scheme), set before the window is made; else the style's own
// Each window is closed again as Esc would close it; one that does not open within five seconds
// is written down as missing in <folder>/missing.txt.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace {

QString Env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

void Settle() {
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

void Save(QWidget& window, const QString& name) {
  Settle();
  QWindow* handle = window.windowHandle();
  handle->screen()->grabWindow(handle->winId()).save(Env("QUORIX_SHOTS") + QLatin1Char('/') + name + ".png", "PNG");
}

void Missing(const QString& name) {
  QFile file(Env("QUORIX_SHOTS") + "/missing.txt");
  if (file.open(QIODevice::Append)) file.write((name + QLatin1Char('\n')).toUtf8());
}

void Key(QWindow* window, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(window, &press);
  Settle();
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(window, &release);
  Settle();
}

// The menu item of this caption (with its mnemonic mark), or the action of these shortcut keys.
QAction* ActionOf(QWidget& window, const QString& caption, const QKeySequence& keys = {}) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (!caption.isEmpty() && action->text() == caption) return action;
    if (!keys.isEmpty() && action->shortcut() == keys) return action;
  }
  return nullptr;
}

class Shots : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_ == nullptr && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
      window_ = static_cast<QWindow*>(watched);
      QTimer::singleShot(0, this, [this] { Run(); });
    }
    return false;
  }

 private:
  // Opens a window with `open` (which returns when it is closed) and captures it once shown;
  // `wanted` (an object name), when given, is the only window captured: another one is closed
  // and false returned.
  bool Capture(const QString& name, const std::function<void()>& open, const QString& wanted = {}) {
    bool taken = false;
    bool other = false;
    int ticks = 0;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      QWidget* shown = QApplication::activeModalWidget();
      if (shown != nullptr && shown->windowHandle() != nullptr && shown->windowHandle()->isExposed()) {
        watch.stop();
        if (wanted.isEmpty() || shown->objectName() == wanted) {
          taken = true;
          Save(*shown, name);
        } else {
          other = true;
        }
        shown->close();
      } else if (++ticks > 1000) {
        watch.stop();
      }
    });
    watch.start();
    open();
    watch.stop();
    Settle();
    if (!taken && !other) Missing(name);
    return taken;
  }

  void Run() {
    for (int i = 0; i < 1000 && !window_->isActive(); ++i) {
      window_->requestActivate();
      QApplication::processEvents();
    }
    QWidget* main = QApplication::activeWindow();
    if (main == nullptr) {
      Missing(QStringLiteral("main"));
      _exit(1);
    }
    QString keys = Env("QUORIX_SHOTS_KEYS");
    if (keys.isEmpty()) keys = QStringLiteral("1,+,2,+,3,=");
    for (const QString& k : keys.split(QLatin1Char(','))) {
      const int code = k == QLatin1String("=") ? Qt::Key_Equal
                       : k == QLatin1String("+") ? Qt::Key_Plus
                       : k == QLatin1String("-") ? Qt::Key_Minus
                       : k == QLatin1String("*") ? Qt::Key_Asterisk
                       : k == QLatin1String("/") ? Qt::Key_Slash
                                                 : Qt::Key_0 + k.toInt();
      Key(window_, code, Qt::NoModifier, k);
    }
    Save(*main, QStringLiteral("main"));
    const struct {
      const char* name;
      char digit;
    } keyed[] = {{"converter", '1'}, {"area", '2'}, {"volume", '3'}, {"loan", '4'}};
    for (const auto& window : keyed) {
      Capture(QString::fromLatin1(window.name), [&] {
        Key(window_, Qt::Key_0 + (window.digit - '0'), Qt::AltModifier, QString(QLatin1Char(window.digit)));
      });
    }
    for (const auto& [name, caption] : {std::pair{"options", "&Options"}, std::pair{"about", "&About"}}) {
      Capture(QString::fromLatin1(name), [&, caption = caption] {
        if (QAction* action = ActionOf(*main, QString::fromLatin1(caption))) action->trigger();
      });
    }
    // A key held down (drawn pressed), the 2nd key latched, a picked line, a long tape scrolled
    // to its end.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCoreApplication::sendEvent(window_, &held);
    Save(*main, QStringLiteral("main_held"));
    QKeyEvent up5(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCoreApplication::sendEvent(window_, &up5);
    Key(window_, Qt::Key_N, Qt::ControlModifier, QString(QChar(14)));
    Save(*main, QStringLiteral("main_second"));
    Key(window_, Qt::Key_N, Qt::ControlModifier, QString(QChar(14)));
    // The pointer over the first key (as the window system would say it), then Hex (F5) and back.
    for (QWidget* key : main->findChildren<QWidget*>()) {
      if (!key->inherits("quorix::ThemedButton") || !key->isEnabled()) continue;
      QEnterEvent enter(QPointF(2, 2), key->mapTo(main, QPointF(2, 2)), key->mapToGlobal(QPointF(2, 2)));
      QCoreApplication::sendEvent(key, &enter);
      Save(*main, QStringLiteral("main_hot"));
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(key, &leave);
      break;
    }
    Key(window_, Qt::Key_F5, Qt::NoModifier, QString());
    Save(*main, QStringLiteral("main_hex"));
    Key(window_, Qt::Key_F6, Qt::NoModifier, QString());
    if (QAction* pick = ActionOf(*main, QString(), QKeySequence(QStringLiteral("Ctrl+Up")))) pick->trigger();
    Save(*main, QStringLiteral("main_picked"));
    for (int i = 0; i < 30; ++i) {
      Key(window_, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
      Key(window_, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    }
    Save(*main, QStringLiteral("main_long"));
    // The Tab mark: on the first place Tab reaches, then on the first key it reaches.
    Key(window_, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    Save(*main, QStringLiteral("main_tab"));
    const auto onKey = [] { return QApplication::focusWidget() && QApplication::focusWidget()->inherits("quorix::ThemedButton"); };
    for (int i = 0; i < 20 && !onKey(); ++i) {
      Key(window_, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    }
    Save(*main, QStringLiteral("main_tab_key"));
    // Ctrl+Up picks a line further up each time, until it is one that can be corrected.
    QAction* up = ActionOf(*main, QString(), QKeySequence(QStringLiteral("Ctrl+Up")));
    QAction* correct = ActionOf(*main, QStringLiteral("Correct &Entry..."));
    bool corrected = false;
    for (int tries = 0; up != nullptr && correct != nullptr && tries < 6 && !corrected; ++tries) {
      up->trigger();
      Settle();
      corrected = Capture(QStringLiteral("correction"), [&] { correct->trigger(); }, QStringLiteral("QUORIX_CORRECT"));
    }
    if (!corrected) Missing(QStringLiteral("correction"));
    _exit(0);
  }

  QWindow* window_ = nullptr;
};

// A palette as qt6ct keeps one: the colours of the roles in their order, for all three groups.
QPalette QtctPalette(const QString& colours, const QString& disabled) {
  QPalette palette;
  const QStringList active = colours.split(QStringLiteral(", "));
  const QStringList off = disabled.split(QStringLiteral(", "));
  for (int role = 0; role < active.size(); ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    if (r == QPalette::NoRole) continue;
    palette.setColor(QPalette::Active, r, QColor(active[role]));
    palette.setColor(QPalette::Inactive, r, QColor(active[role]));
    palette.setColor(QPalette::Disabled, r, QColor(off[role]));
  }
  return palette;
}

void Install() {
  if (Env("QUORIX_SHOTS").isEmpty()) return;
  // Preloaded into every process the program starts too; only the first one captures.
  unsetenv("LD_PRELOAD");
  qApp->installEventFilter(new Shots);
  const QString palette = Env("QUORIX_SHOTS_PALETTE");
  if (palette == QLatin1String("dark")) {
    QPalette dark;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase}) {
        dark.setColor(group, role, QColor(53, 53, 53));
      }
      dark.setColor(group, QPalette::Base, QColor(42, 42, 42));
      for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(group, role, QColor(235, 235, 235));
      }
    }
    QApplication::setPalette(dark);
  } else if (palette == QLatin1String("darker")) {
    QApplication::setPalette(QtctPalette(
        QStringLiteral("#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, "
                       "#ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, "
                       "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff"),
        QStringLiteral("#ff808080, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ff808080, #ffffffff, "
                       "#ff808080, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #ff808080, #ff0986d3, #ffa70b06, "
                       "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff")));
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
