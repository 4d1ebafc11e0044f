#include "core/settings/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace quorix {
namespace {

constexpr std::array<std::string_view, 4> kPlaces{"/Quorix.ini", "/Quorix/Quorix.ini",
                                                  "/Program Files/Quorix/Quorix.ini",
                                                  "/PortableApps/Quorix/Quorix.ini"};

// Nearest whole number, halves to the even neighbour, whatever the rounding mode.
Real RoundHalfEven(Real v) {
  const Real down = std::floor(v);
  const Real rest = v - down;
  if (rest > 0.5L) return down + 1;
  if (rest < 0.5L) return down;
  return std::fmod(down, 2.0L) == 0 ? down : down + 1;
}

// The whole number's low bits, as a two's complement conversion would keep them. fmod is
// exact, so this holds for every finite value; infinities and NaN give 0.
Real LowBits(Real v, Real modulus) {
  if (!std::isfinite(v)) return 0;
  Real r = std::fmod(RoundHalfEven(v), modulus);
  if (r < 0) r += modulus;
  return r;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool SameFolder(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return a == b;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
  return {};
}

// Creates the folder and any missing parents, each with the given mode.
void MakeFolders(const std::string& path, mode_t mode) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), mode) != 0 && errno != EEXIST) return;
    if (slash == std::string::npos) return;
  }
}

// The corrected values a start writes back, in the order of the file, all in one write.
struct WriteBack {
  std::vector<std::pair<std::string_view, std::string>> values;
  void Add(std::string_view key, std::string text) { values.emplace_back(key, std::move(text)); }
  void WriteTo(IniFile& ini) const {
    std::vector<IniFile::KeyValue> entries;
    entries.reserve(values.size());
    for (const auto& [key, text] : values) entries.push_back({key, text});
    ini.WriteValues(kMainSection, entries);
  }
};

std::uint32_t ReadColour(const IniFile& ini, std::string_view key, std::uint32_t fallback, WriteBack& back) {
  const std::string text = ini.ReadValue(kMainSection, key, SettingNumberText(fallback, SettingKind::Colour));
  const auto colour = static_cast<std::uint32_t>(LowBits(TextToNumber(text), 4294967296.0L));
  back.Add(key, SettingNumberText(colour, SettingKind::Colour));
  return colour;
}

// The values a byte-sized key keeps, and what replaces a larger one.
struct ByteRange {
  std::uint8_t highest;
  std::uint8_t replacement;
};

// Reads a byte-sized key (fallback when it is missing) and corrects it to its range.
std::uint8_t ReadByte(const IniFile& ini, std::string_view key, std::uint8_t fallback, ByteRange range,
                      WriteBack& back) {
  const std::string text = ini.ReadValue(kMainSection, key, SettingNumberText(fallback));
  auto value = static_cast<std::uint8_t>(LowBits(TextToNumber(text), 256.0L));
  if (value > range.highest) value = range.replacement;
  back.Add(key, SettingNumberText(value));
  return value;
}

}  // namespace

std::string CurrentWorkingDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) return std::string(buffer.data());
    if (errno != ERANGE || buffer.size() >= (std::size_t{1} << 20)) return {};
    buffer.resize(buffer.size() * 2);
  }
}

std::string LocateSettings(const std::string& workingDirectory) {
  for (std::string_view place : kPlaces) {
    std::string path = workingDirectory;
    path += place;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return path;
  }
  return workingDirectory + std::string(kPlaces.front());
}

std::optional<float> TaxRateFromText(std::string_view text) {
  const Real value = TextToNumber(text);
  constexpr float kMax = std::numeric_limits<float>::max();
  // Numbers less than half a unit in the last place above kMax still round to it; from there
  // on they round to infinity.
  constexpr Real kRoundsToInfinity = Real{kMax} + 0x1p103L;
  if (!std::isfinite(value) || std::fabs(value) >= kRoundsToInfinity) return std::nullopt;
  if (std::fabs(value) > kMax) return value > 0 ? kMax : -kMax;
  return static_cast<float>(value);
}

std::string SettingNumberText(Real value, SettingKind kind) {
  return NumberText(value, kind == SettingKind::Colour ? kDoubleDigits : kFloatDigits);
}

SettingsStart SettingsStartFromEnvironment() {
  SettingsStart start;
  start.workingDirectory = CurrentWorkingDirectory();
  const std::string home = HomeFolder();
  // A relative $XDG_CONFIG_HOME is ignored, as the XDG base directory rules say.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
    start.configHome = config;
  } else if (!home.empty()) {
    start.configHome = home + "/.config";
  }
  start.workingDirectoryIsHome = !home.empty() && !start.workingDirectory.empty() &&
                                 SameFolder(start.workingDirectory, home);
  start.workingDirectoryWritable =
      !start.workingDirectory.empty() &&
      ::faccessat(AT_FDCWD, start.workingDirectory.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
  return start;
}

std::string LocateSettingsFile(const SettingsStart& start) {
  const bool haveFolder = !start.workingDirectory.empty();
  if (haveFolder) {
    const std::string found = LocateSettings(start.workingDirectory);
    if (Exists(found)) return found;
  }
  if (start.configHome.empty()) {
    return haveFolder ? start.workingDirectory + std::string(kPlaces.front()) : std::string(kPlaces.front().substr(1));
  }
  const std::string folder = start.configHome + "/Quorix";
  const std::string perUser = folder + std::string(kPlaces.front());
  if (Exists(perUser)) return perUser;
  if (haveFolder && start.workingDirectoryWritable && !start.workingDirectoryIsHome) {
    return start.workingDirectory + std::string(kPlaces.front());
  }
  MakeFolders(folder, 0700);
  return perUser;
}


MainSettings LoadMainSettings(IniFile& ini) {
  // What writers killed in the middle of a write left goes at the start (a start may write nothing).
  ini.RemoveLeftTemporaries();
  MainSettings s;
  const MainSettings defaults;
  WriteBack back;
  for (std::size_t i = 0; i < kGroupColorKeys.size(); ++i) {
    s.groupColor[i] = ReadColour(ini, kGroupColorKeys[i], defaults.groupColor[i], back);
  }
  s.digitGrouping = ReadByte(ini, kDigitGroupingKey, defaults.digitGrouping, {.highest = 1, .replacement = 1}, back);
  s.decimalSetting1 = ReadByte(ini, kDecimalSetting1Key, defaults.decimalSetting1,
                               {.highest = kStateOct, .replacement = kFloatingDecimals}, back);
  s.decimalSetting2 =
      ReadByte(ini, kDecimalSetting2Key, defaults.decimalSetting2,
               {.highest = kFloatingDecimals, .replacement = kFloatingDecimals}, back);
  s.autoDecimal = ReadByte(ini, kAutoDecimalKey, defaults.autoDecimal, {.highest = 1, .replacement = 0}, back);

  const std::string rateText = ini.ReadValue(kMainSection, kTaxRateKey, SettingNumberText(defaults.taxRate));
  s.taxRate = TaxRateFromText(rateText).value_or(0.0f);
  back.Add(kTaxRateKey, SettingNumberText(s.taxRate));
  back.WriteTo(ini);
  return s;
}

}  // namespace quorix
