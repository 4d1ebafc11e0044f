#include "core/settings/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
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

std::uint32_t ReadColour(IniFile& ini, std::string_view key, std::uint32_t fallback) {
  const std::string text = ini.ReadValue(kMainSection, key, SettingNumberText(fallback, true));
  const auto colour = static_cast<std::uint32_t>(LowBits(TextToNumber(text), 4294967296.0L));
  ini.WriteValue(kMainSection, key, SettingNumberText(colour, true));
  return colour;
}

// The values a byte-sized key keeps, and what replaces a larger one.
struct ByteRange {
  std::uint8_t highest;
  std::uint8_t replacement;
};

// Reads a byte-sized key (fallback when it is missing) and corrects it to its range.
std::uint8_t ReadByte(IniFile& ini, std::string_view key, std::uint8_t fallback, ByteRange range) {
  const std::string text = ini.ReadValue(kMainSection, key, SettingNumberText(fallback));
  auto value = static_cast<std::uint8_t>(LowBits(TextToNumber(text), 256.0L));
  if (value > range.highest) value = range.replacement;
  ini.WriteValue(kMainSection, key, SettingNumberText(value));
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

std::string SettingNumberText(Real value, bool colour) { return NumberText(value, colour ? kDoubleDigits : kFloatDigits); }

MainSettings LoadMainSettings(IniFile& ini) {
  MainSettings s;
  const MainSettings defaults;
  for (std::size_t i = 0; i < kGroupColorKeys.size(); ++i) {
    s.groupColor[i] = ReadColour(ini, kGroupColorKeys[i], defaults.groupColor[i]);
  }
  s.digitGrouping = ReadByte(ini, kDigitGroupingKey, defaults.digitGrouping, {.highest = 1, .replacement = 1});
  s.decimalSetting1 = ReadByte(ini, kDecimalSetting1Key, defaults.decimalSetting1,
                               {.highest = kStateOct, .replacement = kFloatingDecimals});
  s.decimalSetting2 =
      ReadByte(ini, kDecimalSetting2Key, defaults.decimalSetting2,
               {.highest = kFloatingDecimals, .replacement = kFloatingDecimals});
  s.autoDecimal = ReadByte(ini, kAutoDecimalKey, defaults.autoDecimal, {.highest = 1, .replacement = 0});

  const std::string rateText = ini.ReadValue(kMainSection, kTaxRateKey, SettingNumberText(defaults.taxRate));
  s.taxRate = TaxRateFromText(rateText).value_or(0.0f);
  ini.WriteValue(kMainSection, kTaxRateKey, SettingNumberText(s.taxRate));
  return s;
}

}  // namespace quorix
