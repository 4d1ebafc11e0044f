// The secondary windows opened from the main window: converter, area, volume, loan,
// options, about and help.
//
// Each function below is the one place where its window is opened. A modal window is shown
// with RunModal (ui/toolkit/modal.h) over MainWindow(); when a command returns, the main window
// puts the keyboard focus back on its keyboard input control by itself. Help windows are
// modeless and live until they are closed or the main window goes.
#pragma once

#include <QPointer>
#include <vector>

#include "core/engine/dispatcher.h"

class QWidget;

namespace quorix {

class MainWindow;
struct CalculatorSession;

class WindowCommands {
 public:
  WindowCommands(MainWindow& mainWindow, CalculatorSession& session) : mainWindow_(mainWindow), session_(session) {}
  ~WindowCommands();  // the help windows still open go with the main window
  WindowCommands(const WindowCommands&) = delete;
  WindowCommands& operator=(const WindowCommands&) = delete;

  void OpenConversion();
  void OpenArea();
  void OpenVolume();
  void OpenLoan();
  void OpenOptions();
  void OpenAbout();
  void OpenHelp(HelpStart start);

  MainWindow& Owner() { return mainWindow_; }
  CalculatorSession& Session() { return session_; }

 private:
  MainWindow& mainWindow_;
  CalculatorSession& session_;
  std::vector<QPointer<QWidget>> helpWindows_;
};

}  // namespace quorix
