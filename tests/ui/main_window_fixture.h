// For the tests that drive the whole main window: a temporary current folder (set up by each
// test's init), a session over the settings found there, and the window over that session.
#pragma once

#include <QDir>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <memory>

#include "core/settings/settings.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/text_codec.h"
#include "ui_test_support.h"

namespace quorix::test {

// The tape's lines from `from` on, as the window shows them.
inline QStringList Lines(const Tape& tape, std::size_t from = 0) {
  QStringList lines;
  for (std::size_t i = from; i < tape.Count(); ++i) lines << ToQString(tape.Line(i));
  return lines;
}

class MainWindowFixture : public QObject {
 protected:
  enum class Activate { kNo, kYes };

  std::unique_ptr<TemporaryCurrentDir> dir_;
  std::unique_ptr<CalculatorSession> session_;
  std::unique_ptr<MainWindow> window_;

  // Opens a new window on the settings found in the current folder, as a start does; the window
  // that was open goes first, since it works on the session being replaced.
  void Open(Activate activate = Activate::kYes) {
    window_.reset();
    session_ = std::make_unique<CalculatorSession>(LocateSettings(QDir::currentPath().toStdString()));
    window_ = std::make_unique<MainWindow>(*session_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // What a start does once the window is on the screen (the remembered tape comes back).
    window_->Start();
    if (activate == Activate::kNo) return;
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }
  void Close() {
    window_.reset();
    session_.reset();
  }
  MainWindow& W() { return *window_; }
  Tape& T() { return session_->tape; }
  QString Display() { return W().Display()->text(); }
};

}  // namespace quorix::test
