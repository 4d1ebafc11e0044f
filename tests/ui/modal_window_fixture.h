// Shared by the tests of the secondary windows: a main window in a private working folder,
// acting on a modal window while its exec() runs, and the tape and settings as text.
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/settings/settings.h"
#include "ui/main_window/keyboard_input.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/text_codec.h"
#include "ui_test_support.h"

namespace quorix::test {

// What assistive technology hears of a radio button: the role, checkable and checked, and
// its place. QTest::qVerify, because QVERIFY returns from a void function only.
inline bool IsRadioButtonToAssistiveTechnology(QAbstractButton* button, QSize size) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
  if (!face) return false;
  const QAccessible::State state = face->state();
  const bool ok = face->role() == QAccessible::RadioButton && state.checkable &&
                  bool(state.checked) == button->isChecked() && face->rect().size() == size &&
                  face->text(QAccessible::Name) == button->text();
  if (!ok) {
    qWarning("%s: role %d, checkable %d, checked %d, rect %dx%d", qPrintable(button->objectName()),
             int(face->role()), int(state.checkable), int(state.checked), face->rect().width(), face->rect().height());
  }
  return ok;
}

// One run of the program: its own folder (so Quorix.ini lands there), session and main window.
class Rig {
 public:
  Rig()
      : dir_(std::make_unique<TemporaryCurrentDir>()),
        session_(std::make_unique<CalculatorSession>(LocateSettings(QDir::currentPath().toStdString()))),
        window_(std::make_unique<MainWindow>(*session_)) {
    window_->show();
    window_->activateWindow();
  }
  ~Rig() {
    window_.reset();
    session_.reset();
    dir_.reset();
  }

  bool Ready() {
    return QTest::qWaitFor([this] { return window_->isActiveWindow(); }, 5000);
  }
  MainWindow& Main() { return *window_; }
  CalculatorSession& Session() { return *session_; }
  Tape& TapeModel() { return session_->tape; }
  QString SettingsPath() const { return QString::fromStdString(session_->ini.Path()); }
  // The settings file as it stands, empty when there is none.
  QString SettingsText() const {
    QFile file(SettingsPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return ToQString(file.readAll().toStdString());
  }
  QString Setting(std::string_view section, std::string_view key) const {
    return ToQString(session_->ini.ReadValue(section, key, "(missing)"));
  }
  QStringList TapeLines(std::size_t from = 0) const {
    QStringList lines;
    for (std::size_t i = from; i < session_->tape.Count(); ++i) lines << ToQString(session_->tape.Line(i));
    return lines;
  }
  // The keyboard input control has the focus (the main window being active again).
  bool InputHasFocus() {
    if (!QTest::qWaitFor([this] { return window_->isActiveWindow(); }, 5000)) return false;
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == window_->Input(); }, 2000);
  }

 private:
  std::unique_ptr<TemporaryCurrentDir> dir_;
  std::unique_ptr<CalculatorSession> session_;
  std::unique_ptr<MainWindow> window_;
};

// A click as the window system delivers it, so that a window blocked by a modal one ignores it.
inline void ClickThroughWindowSystem(QWidget& target) {
  QWidget* top = target.window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, target.mapTo(top, target.rect().center()));
}

// The visible top-level window of that object name, the last one shown when there are several.
template <typename Window = QWidget>
Window* FindWindow(const QString& objectName) {
  Window* found = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == objectName && widget->isVisible()) {
      if (auto* window = qobject_cast<Window*>(widget)) found = window;
    }
  }
  return found;
}

template <typename Window = QWidget>
QList<Window*> FindWindows(const QString& objectName) {
  QList<Window*> found;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == objectName && widget->isVisible()) {
      if (auto* window = qobject_cast<Window*>(widget)) found << window;
    }
  }
  return found;
}

// Once the modal window `objectName` runs its loop, hands it (active) to `action`; a window
// the action left open is closed afterwards, so a failed check never hangs the test. The
// returned flag turns true when the action ran.
template <typename Window>
std::shared_ptr<bool> DuringModal(const QString& objectName, std::function<void(Window&)> action) {
  auto ran = std::make_shared<bool>(false);
  QTimer::singleShot(0, qApp, [=] {
    Window* window = FindWindow<Window>(objectName);
    if (!window) return;
    // Offscreen, activation arrives as an event after the window is shown.
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 5000))
      qWarning("modal window %s not active", qPrintable(objectName));
    *ran = true;
    action(*window);
    if (FindWindow<Window>(objectName) == window) window->close();
  });
  return ran;
}

}  // namespace quorix::test
