#include "ui/main_window/window_commands.h"

#include <QMessageBox>

#include "ui/main_window/calculator_session.h"
#include "ui/main_window/windows_loader.h"
#include "ui/toolkit/modal.h"

namespace quorix {

// The windows module, or nullptr once the user has been told it is missing.
const SecondaryWindows* WindowCommands::Windows() {
  QString error;
  if (const SecondaryWindows* windows = LoadWindows(error)) return windows;
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorix"),
                  QStringLiteral("The window cannot be opened: Quorix's windows module (%1) was not found or "
                                 "could not be loaded. Reinstalling Quorix puts it back.\n\n%2")
                      .arg(QString::fromLatin1(kWindowsModuleName), error),
                  QMessageBox::Ok, &owner_);
  box.setObjectName(QStringLiteral("WindowsModuleMissing"));
  RunModal(box, &focusAfter_);
  return nullptr;
}

void WindowCommands::OpenConversion() {
  const SecondaryWindows* windows = Windows();
  if (!windows) return;
  std::optional<QRect> key;
  if (const QWidget* cnv = conversionKey_) key = QRect(cnv->mapToGlobal(QPoint(0, 0)), cnv->size());
  // The number just converted is finished: the next digit starts a new one.
  if (windows->conversion(session_.tape, session_.calculator.DisplayText(), key, &owner_, &focusAfter_)) {
    session_.calculator.EndEntry();
  }
}

void WindowCommands::OpenArea() {
  if (const SecondaryWindows* windows = Windows()) windows->measure(false, session_.ini, session_.tape, &owner_, &focusAfter_);
}

void WindowCommands::OpenVolume() {
  if (const SecondaryWindows* windows = Windows()) windows->measure(true, session_.ini, session_.tape, &owner_, &focusAfter_);
}

void WindowCommands::OpenLoan() {
  if (const SecondaryWindows* windows = Windows()) {
    windows->loan(session_.ini, session_.tape, session_.calculator.DisplayText(), &owner_, &focusAfter_);
  }
}

void WindowCommands::OpenOptions() {
  const SecondaryWindows* windows = Windows();
  if (!windows) return;
  // The rate Ok stored is the one +Tax adds from now on.
  if (const std::optional<float> rate = windows->options(session_.ini, session_.calculator.State().taxRate, &owner_,
                                                         &focusAfter_)) {
    session_.calculator.SetTaxRate(*rate);
  }
}

void WindowCommands::OpenAbout() {
  if (const SecondaryWindows* windows = Windows()) windows->about([this] { OpenHelp(HelpStart::Licence); }, &owner_, &focusAfter_);
}

// Modeless, owned by the main window: several can be open, and they close with it.
void WindowCommands::OpenHelp(HelpStart start) {
  const SecondaryWindows* windows = Windows();
  if (!windows) return;
  std::erase_if(helpWindows_, [](const QPointer<QWidget>& window) { return window.isNull(); });
  QWidget* help = windows->help(static_cast<int>(start), &owner_);
  helpWindows_.emplace_back(help);
  help->show();
  CentreOnScreen(*help);
  help->activateWindow();
}

WindowCommands::~WindowCommands() {
  for (const QPointer<QWidget>& window : helpWindows_) delete window.data();
}

}  // namespace quorix
