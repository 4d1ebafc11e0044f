// Shared helpers of the UI tests: a private working folder, answering modal windows,
// screenshots and key scripts.
#pragma once

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace quorix::test {

// Runs the test in its own temporary current directory, so Quorix.ini lands there.
class TemporaryCurrentDir {
 public:
  TemporaryCurrentDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
  ~TemporaryCurrentDir() { QDir::setCurrent(previous_); }
  QString Path() const { return dir_.path(); }
  QString File(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
  QString previous_;
};

// How many answers for modal windows are waiting (AnswerNextModal, ModalCatcher, ExpectModal).
// While one is, a message box is the test's to answer; while none is, a message box is one
// nobody expected.
inline int& ModalAnswersWaiting() {
  static int waiting = 0;
  return waiting;
}

// Declares, while it lives, that message boxes may come and that the test answers them itself.
class ExpectModal {
 public:
  ExpectModal() { ++ModalAnswersWaiting(); }
  ~ExpectModal() { --ModalAnswersWaiting(); }
  ExpectModal(const ExpectModal&) = delete;
  ExpectModal& operator=(const ExpectModal&) = delete;
};

// The watchdog of every UI test: a modal message box that no answer waits for fails the
// running test at once with its text, and is closed, so that wrong code never leaves a test
// hanging in a box nobody answers. It starts with the application object.
inline void WatchForUnexpectedMessageBoxes() {
  auto* timer = new QTimer(QCoreApplication::instance());
  QObject::connect(timer, &QTimer::timeout, timer, [] {
    if (ModalAnswersWaiting() > 0) return;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    const QByteArray what = QStringLiteral("a message box nobody expected (%1, \"%2\"): %3")
                                .arg(box->objectName(), box->windowTitle(), box->text())
                                .toUtf8();
    box->close();  // its Cancel, No or Ok
    if (box->isVisible()) box->reject();
    if (QTest::currentTestFunction()) {
      QTest::qFail(what.constData(), __FILE__, __LINE__);
    } else {
      qCritical("%s", what.constData());
    }
  });
  timer->start(50);
}
Q_COREAPP_STARTUP_FUNCTION(WatchForUnexpectedMessageBoxes)

// The running test function and data row, to tell when a test has ended.
inline QByteArray CurrentTest() {
  return QByteArray(QTest::currentTestFunction()) + '/' + QByteArray(QTest::currentDataTag());
}

// Waits (from inside the event loop of whatever modal window comes next) for a modal window
// other than `except` and hands it to `action` once. The returned flag turns true when done.
// A message box the action leaves open is closed afterwards, so that a check that failed
// inside the action never leaves the test hanging. The wait ends with the test that began it.
inline std::shared_ptr<bool> AnswerNextModal(std::function<void(QWidget*)> action, QWidget* except = nullptr) {
  auto done = std::make_shared<bool>(false);
  auto* timer = new QTimer(qApp);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  ++ModalAnswersWaiting();
  const QByteArray test = CurrentTest();
  auto seen = std::make_shared<QElapsedTimer>();
  QObject::connect(timer, &QTimer::timeout, timer, [=] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != except && modal->isVisible()) {
      // The window system makes it the active window (and gives its focus) a little later; on
      // a loaded machine later than the first look. Two seconds at most, for a window that
      // never becomes active.
      if (!seen->isValid()) seen->start();
      if (!modal->isActiveWindow() && seen->elapsed() < 2000) return;
      timer->stop();
      timer->deleteLater();
      QPointer<QWidget> answered = modal;
      action(modal);
      *done = true;
      --ModalAnswersWaiting();
      // A failed check inside the answer returns early; a window left open would hold the test
      // in its event loop until the time limit, so it is closed and the failure is seen at once.
      const bool failed = QTest::currentTestFailed();
      if (answered && answered->isVisible() && (failed || qobject_cast<QMessageBox*>(answered.data()))) {
        if (!failed) qWarning("the answer left the message box \"%s\" open", qPrintable(answered->objectName()));
        if (auto* dialog = qobject_cast<QDialog*>(answered.data())) {
          dialog->reject();
        } else {
          answered->close();
        }
      }
    } else if (clock->elapsed() > 10000 || CurrentTest() != test) {
      timer->stop();
      timer->deleteLater();
      --ModalAnswersWaiting();
    }
  });
  timer->start(10);
  return done;
}

// Records and closes every modal window that opens while it lives: for checks that a key opens
// nothing (a modal window opens, and runs its loop, within the handling of the key that opens
// it, so once the key has been handled there is nothing left to wait for).
class ModalCatcher {
 public:
  ModalCatcher() {
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      caught_ << (modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                 : modal->objectName());
      modal->close();
    });
    timer_.start(10);
  }
  QStringList Caught() const { return caught_; }

 private:
  ExpectModal expected_;
  QTimer timer_;
  QStringList caught_;
};

// A dark desktop palette of a window face and a base (text field) colour.
inline QPalette DarkPalette(const QColor& window, const QColor& base) {
  QPalette p;
  const QColor text(235, 235, 235);
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::Base, base);
    p.setColor(group, QPalette::AlternateBase, window);
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Button, window);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Light, window.lighter(150));
    p.setColor(group, QPalette::Midlight, window.lighter(125));
    p.setColor(group, QPalette::Mid, window.darker(120));
    p.setColor(group, QPalette::Dark, window.darker(150));
    p.setColor(group, QPalette::Shadow, Qt::black);
    p.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  p.setColor(QPalette::Disabled, QPalette::Button, window);
  p.setColor(QPalette::Disabled, QPalette::Window, window);
  p.setColor(QPalette::Disabled, QPalette::Light, window.lighter(150));
  p.setColor(QPalette::Disabled, QPalette::Dark, window.darker(150));
  return p;
}

inline QString ScreenshotPath(const QString& name) {
  QDir().mkpath(QStringLiteral(QUORIX_SCREENSHOT_DIR));
  return QDir(QStringLiteral(QUORIX_SCREENSHOT_DIR)).filePath(name + QStringLiteral(".png"));
}

inline bool SaveScreenshot(QWidget& widget, const QString& name) {
  return widget.grab().save(ScreenshotPath(name));
}

// Sends one key press and release as an X server delivers them (Shift+5 is Key_Percent with
// Shift, the numeric pad carries KeypadModifier).
inline void PressKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

inline void ModifierKey(QWidget* target, Qt::Key key, bool down, Qt::KeyboardModifiers modifiers) {
  QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &event);
}

// A key script: tokens separated by blanks. "0".."9", "A".."Z", ".", "-", "/", "=" type that key;
// "+", "*", "%" are Shift with Key_Plus, Key_Asterisk, Key_Percent; "KP<c>" is the numeric pad key
// of c (0-9 . + - * / and "KPEnter"); "Enter", "Esc", "Del", "Back", "Up", "F1", "F9" the named
// keys; "Shift+Esc", "Ctrl+C", "Ctrl+V" hold the modifier around the key.
inline void TypeScript(QWidget* target, const QString& script) {
  const auto shifted = [&](Qt::Key key, const QString& text) {
    ModifierKey(target, Qt::Key_Shift, true, Qt::ShiftModifier);
    PressKey(target, key, Qt::ShiftModifier, text);
    ModifierKey(target, Qt::Key_Shift, false, Qt::NoModifier);
  };
  for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    if (token == QLatin1String("+")) {
      shifted(Qt::Key_Plus, token);
    } else if (token == QLatin1String("*")) {
      shifted(Qt::Key_Asterisk, token);
    } else if (token == QLatin1String("%")) {
      shifted(Qt::Key_Percent, token);
    } else if (token == QLatin1String("Shift+Esc")) {
      shifted(Qt::Key_Escape, QString());
    } else if (token.startsWith(QLatin1String("Ctrl+"))) {
      const Qt::Key key = static_cast<Qt::Key>(Qt::Key_A + (token.at(5).unicode() - 'A'));
      ModifierKey(target, Qt::Key_Control, true, Qt::ControlModifier);
      PressKey(target, key, Qt::ControlModifier);
      ModifierKey(target, Qt::Key_Control, false, Qt::NoModifier);
    } else if (token == QLatin1String("KPEnter")) {
      PressKey(target, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (token.startsWith(QLatin1String("KP"))) {
      const QChar c = token.at(2);
      Qt::Key key = static_cast<Qt::Key>(c.unicode());
      if (c.isDigit()) key = static_cast<Qt::Key>(Qt::Key_0 + c.digitValue());
      PressKey(target, key, Qt::KeypadModifier, QString(c));
    } else if (token == QLatin1String("Enter")) {
      PressKey(target, Qt::Key_Return);
    } else if (token == QLatin1String("Esc")) {
      PressKey(target, Qt::Key_Escape);
    } else if (token == QLatin1String("Del")) {
      PressKey(target, Qt::Key_Delete);
    } else if (token == QLatin1String("Back")) {
      PressKey(target, Qt::Key_Backspace);
    } else if (token == QLatin1String("Up")) {
      PressKey(target, Qt::Key_Up);
    } else if (token == QLatin1String("Tab")) {
      PressKey(target, Qt::Key_Tab);
    } else if (token.size() > 1 && token.startsWith(QLatin1Char('F'))) {
      PressKey(target, static_cast<Qt::Key>(Qt::Key_F1 + token.mid(1).toInt() - 1));
    } else {
      const QChar c = token.at(0);
      Qt::Key key = static_cast<Qt::Key>(c.toUpper().unicode());
      PressKey(target, key, Qt::NoModifier, QString(c));
    }
  }
}

}  // namespace quorix::test
