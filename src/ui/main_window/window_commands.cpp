#include "ui/main_window/window_commands.h"

#include "ui/main_window/calculator_session.h"
#include "ui/toolkit/modal.h"
#include "ui/windows/about_window.h"
#include "ui/windows/conversion_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/loan_window.h"
#include "ui/windows/measure_window.h"
#include "ui/windows/options_window.h"

namespace quorix {

void WindowCommands::OpenConversion() {
  ConversionWindow window(session_.tape, session_.calculator.DisplayText(), &owner_);
  if (const QWidget* key = conversionKey_) {
    window.PlaceAt(ConversionWindow::BesideKey(QRect(key->mapToGlobal(QPoint(0, 0)), key->size())));
  }
  RunModal(window, &focusAfter_);
  // The number just converted is finished: the next digit starts a new one.
  if (window.Converted()) session_.calculator.EndEntry();
}

void WindowCommands::OpenArea() {
  MeasureWindow window(MeasureKind::Area, session_.ini, session_.tape, &owner_);
  RunModal(window, &focusAfter_);
}

void WindowCommands::OpenVolume() {
  MeasureWindow window(MeasureKind::Volume, session_.ini, session_.tape, &owner_);
  RunModal(window, &focusAfter_);
}

void WindowCommands::OpenLoan() {
  LoanWindow window(session_.ini, session_.tape, session_.calculator.DisplayText(), &owner_);
  RunModal(window, &focusAfter_);
}

void WindowCommands::OpenOptions() {
  OptionsWindow window(session_.ini, session_.calculator.State().taxRate, &owner_);
  RunModal(window, &focusAfter_);
  // The rate Ok stored is the one +Tax adds from now on.
  if (const std::optional<float> rate = window.ChosenRate()) session_.calculator.SetTaxRate(*rate);
}

void WindowCommands::OpenAbout() {
  AboutWindow window([this] { OpenHelp(HelpStart::Licence); }, &owner_);
  RunModal(window, &focusAfter_);
}

// Modeless, owned by the main window: several can be open, and they close with it.
void WindowCommands::OpenHelp(HelpStart start) {
  std::erase_if(helpWindows_, [](const QPointer<QWidget>& window) { return window.isNull(); });
  auto* help = new HelpWindow(static_cast<int>(start), &owner_);
  helpWindows_.emplace_back(help);
  help->show();
  CentreOnScreen(*help);
  help->activateWindow();
}

WindowCommands::~WindowCommands() {
  for (const QPointer<QWidget>& window : helpWindows_) delete window.data();
}

}  // namespace quorix
