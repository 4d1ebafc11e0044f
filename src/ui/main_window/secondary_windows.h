// What the program hands its windows module (quorix-windows.so, loaded the first time one of
// the secondary windows opens): the converter, area, volume, loan, options, about and help
// windows, with their pictures and the calculators only they use.
//
// Each entry opens one window over `owner`; a modal one runs to its end, with the keyboard
// focus going back to `focusAfter` when it closes. The module works on the program's own tape
// and settings file, and draws with the program's fonts (`fonts`), so that nothing the program
// keeps is kept twice.
#pragma once

#include <QFont>
#include <QRect>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace quorix {

class IniFile;
class Tape;

struct WindowServices {
  const QFont& (*font)(std::string_view descriptor) = nullptr;  // FontFromDescriptor
};

struct SecondaryWindows {
  // Returns whether a number was converted onto the tape; `key`: the key (on the screen) the
  // window opens beside (none: where it places itself).
  bool (*conversion)(Tape& tape, std::string_view displayText, std::optional<QRect> key, QWidget* owner,
                     QWidget* focusAfter) = nullptr;
  void (*measure)(bool volume, IniFile& ini, Tape& tape, QWidget* owner, QWidget* focusAfter) = nullptr;
  void (*loan)(IniFile& ini, Tape& tape, std::string displayText, QWidget* owner, QWidget* focusAfter) = nullptr;
  // The tax rate Ok stored, if any.
  std::optional<float> (*options)(IniFile& ini, float shownRate, QWidget* owner, QWidget* focusAfter) = nullptr;
  void (*about)(std::function<void()> openLicence, QWidget* owner, QWidget* focusAfter) = nullptr;
  // A new modeless help window owned by `owner`, not shown yet.
  QWidget* (*help)(int startTopic, QWidget* owner) = nullptr;
};

// The module's entry.
using SecondaryWindowsEntry = const SecondaryWindows* (*)(const WindowServices& services);
inline constexpr const char* kSecondaryWindowsEntryName = "QuorixSecondaryWindows";
inline constexpr const char* kWindowsModuleName = "quorix-windows.so";

}  // namespace quorix
