// The secondary windows opened from the main window: converter, area, volume, loan,
// options, about and help.
//
// NOT BUILT YET: each function below is the one place where its window will be opened. Until
// then they do nothing. A modal window is shown with RunModal (ui/toolkit/modal.h) over
// MainWindow(); when a command returns, the main window puts the keyboard focus back on its
// keyboard input control by itself.
#pragma once

namespace quorix {

class MainWindow;
struct CalculatorSession;

class WindowCommands {
 public:
  WindowCommands(MainWindow& mainWindow, CalculatorSession& session) : mainWindow_(mainWindow), session_(session) {}

  void OpenConversion();
  void OpenArea();
  void OpenVolume();
  void OpenLoan();
  void OpenOptions();
  void OpenAbout();
  void OpenHelp(int startTopic);  // 0 overview, 500 keyboard equivalents, 900 licence

  MainWindow& Owner() { return mainWindow_; }
  CalculatorSession& Session() { return session_; }

 private:
  MainWindow& mainWindow_;
  CalculatorSession& session_;
};

}  // namespace quorix
