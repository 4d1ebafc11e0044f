#include "core/convert/convert.h"

#include "core/convert/factor_table.h"
#include "core/convert/unit_tables.h"
#include "core/number/number_text.h"

namespace quorix {
namespace {

// The temperature constants are single-precision values; their exact float values take part.
constexpr float kKelvinOffset = 273.15f;
constexpr float kFahrenheitScale = 1.8f;

// A result kept as a double: the product of two doubles taken in extended precision.
double StoredProduct(double a, double b) { return static_cast<double>(static_cast<Real>(a) * static_cast<Real>(b)); }

void AppendResult(Tape& tape, const std::string& unit, std::string text) {
  tape.AppendTapeLine(unit + ": " + text, "");
}

void AppendMultiplied(Tape& tape, const UnitCategory& category, int rowStart, double v) {
  const int count = static_cast<int>(category.units.size());
  for (int j = 1; j <= count; ++j) {
    const double f = static_cast<double>(TextToNumber(FactorText(rowStart + j - 1)));
    if (f == 1) continue;  // the from-unit itself
    const double r = StoredProduct(f, v);
    std::string s = FormatMask(r, kConversionMask);
    if (!s.empty() && s.back() == '.') s.pop_back();
    AppendResult(tape, category.units[static_cast<std::size_t>(j - 1)], std::move(s));
  }
}

bool IsTemperatureUnit(const std::string& name) {
  for (const std::string& unit : CategoryByCode(kTemperatureCode)->units) {
    if (unit == name) return true;
  }
  return false;
}

void AppendTemperatures(Tape& tape, const std::string& unitName, double v) {
  const Real kelvinOffset = kKelvinOffset;
  double celsius = v;
  if (unitName == "Fahrenheit") {
    celsius = static_cast<double>((static_cast<Real>(v) - 32) * (Real{5} / Real{9}));
  } else if (unitName == "Kelvin") {
    celsius = static_cast<double>(static_cast<Real>(v) - kelvinOffset);
  }
  const Real t = celsius;
  // These lines keep the mask's trailing point ("100.").
  if (unitName != "Fahrenheit") {
    AppendResult(tape, "Fahrenheit", FormatMask(32 + t * static_cast<Real>(kFahrenheitScale), kConversionMask));
  }
  if (unitName != "Celsius") AppendResult(tape, "Celsius", FormatMask(t, kConversionMask));
  if (unitName != "Kelvin") AppendResult(tape, "Kelvin", FormatMask(t + kelvinOffset, kConversionMask));
}

}  // namespace

std::string ConversionFromText(std::string_view display) {
  if (!display.empty() && display.back() == '.') display.remove_suffix(1);
  return std::string(display);
}

void ConvertToAllUnits(Tape& tape, std::uint32_t unitTag, const std::string& unitName, const std::string& fromText) {
  const std::uint16_t rowStart = UnitTagRowStart(unitTag);
  const UnitCategory* category = CategoryByCode(UnitTagCode(unitTag));
  if (category == nullptr) return;
  const bool temperature = category->code == kTemperatureCode;
  if (temperature && !IsTemperatureUnit(unitName)) return;

  const double v = static_cast<double>(TextToNumber(RemoveChars(fromText, ",")));
  const std::size_t header = tape.Count();
  tape.AppendTapeLine("(" + category->name + ") " + unitName + ": " + fromText, "");
  tape.AppendTapeLine(kTapeRule, "");
  if (temperature) {
    AppendTemperatures(tape, unitName, v);
  } else {
    AppendMultiplied(tape, *category, rowStart, v);
  }
  tape.AppendTapeLine("", "");
  if (category->code == kVolumeCode) tape.SetCurrentLine(header);
}

std::uint32_t UnitTag(std::uint16_t code, std::uint16_t rowStart) {
  return static_cast<std::uint32_t>(code) | (static_cast<std::uint32_t>(rowStart) << 16);
}

std::vector<std::vector<std::uint32_t>> UnitTags() {
  std::vector<std::vector<std::uint32_t>> tags;
  std::uint16_t counter = 1;  // the running row start, 16 bits wide like the tag's half
  for (const UnitCategory& category : UnitCategories()) {
    std::vector<std::uint32_t>& categoryTags = tags.emplace_back();
    const auto count = static_cast<std::uint16_t>(category.units.size());
    for (std::size_t i = 0; i < category.units.size(); ++i) {
      if (category.code == kTemperatureCode) {
        categoryTags.push_back(UnitTag(category.code, 1));
      } else {
        categoryTags.push_back(UnitTag(category.code, counter));
        counter = static_cast<std::uint16_t>(counter + count);
      }
    }
  }
  return tags;
}

ConversionTree BuildConversionTree(std::string_view display) {
  ConversionTree tree;
  tree.fromText = ConversionFromText(display);
  tree.rootText = "Convert from " + tree.fromText;
  const std::vector<std::vector<std::uint32_t>> tags = UnitTags();
  const std::vector<UnitCategory>& categories = UnitCategories();
  for (std::size_t c = 0; c < categories.size(); ++c) {
    ConversionCategoryItem& item = tree.categories.emplace_back();
    item.name = categories[c].name;
    for (std::size_t u = 0; u < categories[c].units.size(); ++u) {
      item.units.push_back({categories[c].units[u], tags[c][u]});
    }
  }
  return tree;
}

}  // namespace quorix
