// Where Quorix.ini lives and the "Main Settings" section.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/number/number_text.h"
#include "core/settings/ini_file.h"

namespace quorix {

inline constexpr std::string_view kMainSection = "Main Settings";
inline constexpr std::string_view kLoanSection = "Loan Settings";
inline constexpr std::string_view kAreaSection = "Area Settings";
inline constexpr std::string_view kVolumeSection = "Volume Settings";

// The keys of "Main Settings", in the order of the file.
inline constexpr std::array<std::string_view, 3> kGroupColorKeys{"Group 1 Color", "Group 2 Color",
                                                                 "Group 3 Color"};
inline constexpr std::string_view kDigitGroupingKey = "Digit Grouping";
inline constexpr std::string_view kDecimalSetting1Key = "Decimal Setting1";
inline constexpr std::string_view kDecimalSetting2Key = "Decimal Setting2";
inline constexpr std::string_view kAutoDecimalKey = "Auto Decimal";
inline constexpr std::string_view kTaxRateKey = "TaxRate";
// The folder Save Tape, Load Tape and printing to a file last used. Not read at start-up, so
// files that never used it lack it.
inline constexpr std::string_view kLastFolderKey = "Last Folder";
// File > Remember Tape: "1" keeps the tape from one run to the next. Written only when the
// menu item is used, so files that never used it lack it (and it is off).
inline constexpr std::string_view kRememberTapeKey = "Remember Tape";
// "1" when the display and the tape show numbers in the locale's separators.
inline constexpr std::string_view kLocalNumberFormatKey = "Local Number Format";

// The process's working directory as the system reports it (empty when it cannot be read).
std::string CurrentWorkingDirectory();

// The settings path for a working directory: the first of "/Quorix.ini",
// "/Quorix/Quorix.ini", "/Program Files/Quorix/Quorix.ini" and
// "/PortableApps/Quorix/Quorix.ini" below it that exists, else "<cwd>/Quorix.ini".
std::string LocateSettings(const std::string& workingDirectory);

// Where the settings search starts and the per-user folder it falls back to.
struct SettingsStart {
  std::string workingDirectory;  // as the system reports it; empty when it cannot be read
  std::string configHome;        // $XDG_CONFIG_HOME, else <home>/.config; empty without a home
  bool workingDirectoryIsHome = false;
  bool workingDirectoryWritable = true;
};

// The start of this process: its working directory, $HOME (or the password entry's home) and
// $XDG_CONFIG_HOME (ignored unless absolute).
SettingsStart SettingsStartFromEnvironment();

// The settings path: the first existing file of LocateSettings's four places, else
// <configHome>/Quorix/Quorix.ini when that exists. With neither, <cwd>/Quorix.ini, unless the
// working directory is the home folder or cannot be written: then the per-user file, whose
// folder is created here (mode 0700), so that nothing lands at the top of home and no setting
// is lost.
std::string LocateSettingsFile(const SettingsStart& start);

// The corrected values of "Main Settings".
struct MainSettings {
  std::array<std::uint32_t, 3> groupColor{16711680u, 255u, 16711935u};  // red in the lowest byte
  std::uint8_t digitGrouping = 1;
  std::uint8_t decimalSetting1 = 10;  // displayState
  std::uint8_t decimalSetting2 = 10;  // decimalSetting
  std::uint8_t autoDecimal = 0;
  float taxRate = 0;
};

// Reads every key of "Main Settings" with its default, corrects it and writes it back at
// once, in the order of the file (colours, grouping, the two decimal settings, auto decimal,
// tax rate). Selecting the number system is the caller's last step.
MainSettings LoadMainSettings(IniFile& ini);

// A tax rate read from text (a number, else 0) as the 32-bit float +Tax uses, or nothing when
// the number is not a finite float (beyond about 3.4e38 either way): one rule for the file and
// the options window, so that no rate turns every +Tax into an overflow.
std::optional<float> TaxRateFromText(std::string_view text);

// A settings value as plain number text: 15 significant digits for colours, 7 otherwise.
enum class SettingKind : bool { Number, Colour };
std::string SettingNumberText(Real value, SettingKind kind = SettingKind::Number);

}  // namespace quorix
