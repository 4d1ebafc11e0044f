// The windows module: the secondary windows behind one table of entries. Built as a library of
// its own (quorix-windows.so) so that the program carries only its main window; the tests link
// the same entries into their programs (QUORIX_WINDOWS_LINKED), where the windows they open
// through the main window are the classes they look at.
#include "ui/main_window/secondary_windows.h"
#include "ui/main_window/windows_loader.h"
#include "ui/toolkit/modal.h"
#include "ui/windows/about_window.h"
#include "ui/windows/conversion_window.h"
#include "ui/windows/help_window.h"
#include "ui/windows/loan_window.h"
#include "ui/windows/measure_window.h"
#include "ui/windows/options_window.h"

namespace quorix {

#if !defined(QUORIX_WINDOWS_LINKED)
// The program's fonts (ui/toolkit/font_cache.h is answered by windows_module_fonts.cpp).
WindowServices programServices;
#endif

namespace {

bool OpenConversion(Tape& tape, std::string_view displayText, std::optional<QRect> key, QWidget* owner,
                    QWidget* focusAfter) {
  ConversionWindow window(tape, displayText, owner);
  if (key) window.PlaceAt(ConversionWindow::BesideKey(*key));
  RunModal(window, focusAfter);
  return window.Converted();
}

void OpenMeasure(bool volume, IniFile& ini, Tape& tape, QWidget* owner, QWidget* focusAfter) {
  MeasureWindow window(volume ? MeasureKind::Volume : MeasureKind::Area, ini, tape, owner);
  RunModal(window, focusAfter);
}

void OpenLoan(IniFile& ini, Tape& tape, std::string displayText, QWidget* owner, QWidget* focusAfter) {
  LoanWindow window(ini, tape, std::move(displayText), owner);
  RunModal(window, focusAfter);
}

std::optional<float> OpenOptions(IniFile& ini, float shownRate, QWidget* owner, QWidget* focusAfter) {
  OptionsWindow window(ini, shownRate, owner);
  RunModal(window, focusAfter);
  return window.ChosenRate();
}

void OpenAbout(std::function<void()> openLicence, QWidget* owner, QWidget* focusAfter) {
  AboutWindow window(std::move(openLicence), owner);
  RunModal(window, focusAfter);
}

QWidget* NewHelp(int startTopic, QWidget* owner) { return new HelpWindow(startTopic, owner); }

constexpr SecondaryWindows kWindows{OpenConversion, OpenMeasure, OpenLoan, OpenOptions, OpenAbout, NewHelp};

#if defined(QUORIX_WINDOWS_LINKED)
[[maybe_unused]] const bool linked = (LinkWindowsIn(&kWindows), true);
#endif

}  // namespace
}  // namespace quorix

#if !defined(QUORIX_WINDOWS_LINKED)
extern "C" Q_DECL_EXPORT const quorix::SecondaryWindows* QuorixSecondaryWindows(const quorix::WindowServices& services) {
  quorix::programServices = services;
  return &quorix::kWindows;
}
#endif
