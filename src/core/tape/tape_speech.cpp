#include "core/tape/tape_speech.h"

#include <array>
#include <optional>
#include <utility>

#include "core/number/number_base.h"
#include "core/tape/tape_line.h"

namespace quorix {
namespace {

// A mark after the number, in words.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kMarkWords = {{
    {"+", "plus"},
    {"-", "minus"},
    {"\xD7", "times"},
    {"\xF7", "divided by"},
    {"%", "percent"},
    {"%+", "percent plus"},
    {"%-", "percent minus"},
    {"%\xD7", "percent times"},
    {"%\xF7", "percent divided by"},
    {"Tx", "tax"},
    {"MS", "memory store"},
    {"M+", "memory add"},
    {"Copy", "copied"},
}};

std::string_view WordsOfMark(std::string_view mark) {
  for (const auto& [shown, words] : kMarkWords) {
    if (shown == mark) return words;
  }
  return mark;
}

std::string_view SystemWord(NumberBase system) {
  switch (system) {
    case NumberBase::Hex: return "hex";
    case NumberBase::Bin: return "binary";
    case NumberBase::Oct: return "octal";
    case NumberBase::Decimal: break;
  }
  return "decimal";
}

std::string Join(std::string_view a, std::string_view b) {
  std::string text(a);
  if (!a.empty() && !b.empty()) text += ' ';
  text += b;
  return text;
}

}  // namespace

std::string SpokenTapeLine(std::string_view line) {
  const TapeLineParts parts = ReadTapeLine(line);
  switch (parts.kind) {
    case TapeLineKind::Empty: return "blank";
    case TapeLineKind::Rule: return "rule";
    case TapeLineKind::Text: break;
    case TapeLineKind::Number: {
      // An error stands where the number would.
      const std::string_view number = parts.number.empty() ? line.substr(0, line.rfind(' ')) : parts.number;
      if (parts.mark == "=") {
        // "(Hex) FF =" names its system; a decimal total goes without.
        const std::string total = parts.system ? Join("total", SystemWord(*parts.system)) : std::string("total");
        return Join(total, number);
      }
      if (parts.mark == "CH") return Join("change", number);
      // The amount tendered, less the last total.
      if (parts.mark == "Chg") return Join(Join(number, "tendered, less"), line.substr(line.find(" - ") + 3));
      if (parts.mark == "Copy") return Join("copied", number);
      // A report's line ("Total Cost: $1,234.00") reads as it stands.
      if (parts.mark.empty() && parts.number.data() != line.data()) return std::string(line);
      return Join(number, WordsOfMark(parts.mark));
    }
  }
  // The lines of words the calculator writes itself.
  if (line.starts_with("Mem ") && line.ends_with(" Clear")) {
    return Join("memory", line.substr(4, line.size() - 10)) + " clear";
  }
  if (const std::optional<NumberBase> system = SwitchLineSystem(line)) return std::string(SystemWord(*system));
  if (line == "Clear") return "clear";
  if (line == "No Change") return "no change";
  return std::string(line);
}

}  // namespace quorix
