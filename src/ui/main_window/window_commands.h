// The secondary windows opened from the main window: converter, area, volume, loan,
// options, about and help, which come from the windows module (windows_loader.h).
//
// Each function below is the one place where its window is opened. A modal window is shown
// with RunModal (ui/toolkit/modal.h) over the owner, and the keyboard focus goes back to
// `focusAfter` (the main window's keyboard input control) when it closes. Help windows are
// modeless and live until they are closed or the owner goes.
#pragma once

#include <QPointer>
#include <vector>

#include "core/engine/dispatcher.h"

class QWidget;

namespace quorix {

struct CalculatorSession;
struct SecondaryWindows;

class WindowCommands {
 public:
  // conversionKey: the Cnv key, which the conversion window opens beside (none: where it
  // places itself).
  WindowCommands(QWidget& owner, CalculatorSession& session, QWidget& focusAfter, const QWidget* conversionKey)
      : owner_(owner), session_(session), focusAfter_(focusAfter), conversionKey_(conversionKey) {}
  ~WindowCommands();  // the help windows still open go with it
  WindowCommands(const WindowCommands&) = delete;
  WindowCommands& operator=(const WindowCommands&) = delete;

  void OpenConversion();
  void OpenArea();
  void OpenVolume();
  void OpenLoan();
  void OpenOptions();
  void OpenAbout();
  void OpenHelp(HelpStart start);

 private:
  const SecondaryWindows* Windows();

  QWidget& owner_;
  CalculatorSession& session_;
  QWidget& focusAfter_;
  const QWidget* conversionKey_;
  std::vector<QPointer<QWidget>> helpWindows_;
};

}  // namespace quorix
