#include "core/tape/tape_line.h"

#include <array>

#include "core/number/number_text.h"
#include "core/tape/tape.h"

namespace quorix {
namespace {

// The operator column: the marks that stand one space after a number.
constexpr std::array<std::string_view, 10> kMarks = {"+", "-", "\xD7", "\xF7", "=", "%", "Tx", "MS", "M+", "CH"};
// A percentage taken into a pending operation ("10% +") is marked by both.
constexpr std::array<std::string_view, 4> kPercentMarks = {"%+", "%-", "%\xD7", "%\xF7"};

// What each byte can be in a number as shown: a digit of some system, or a point, grouping comma
// or sign beside them.
constexpr unsigned char kDigit = 1, kBeside = 2;
constexpr auto kNumberBytes = [] {
  std::array<unsigned char, 256> bytes{};
  for (char c = '0'; c <= '9'; ++c) bytes[static_cast<unsigned char>(c)] = kDigit;
  for (char c = 'A'; c <= 'F'; ++c) bytes[static_cast<unsigned char>(c)] = kDigit;
  for (const char c : {'.', ',', '-', '+'}) bytes[static_cast<unsigned char>(c)] = kBeside;
  return bytes;
}();

bool IsErrorText(std::string_view text) {
  return text == kDivideByZeroText || text == kOverflowText || text == kNotANumberText;
}

// A line of a number (or an error text) and its mark.
TapeLineParts NumberLine(std::string_view number, std::string_view mark) {
  TapeLineParts parts;
  if (ShowsNumber(number)) {
    parts.kind = TapeLineKind::Number;
    parts.number = number;
  } else if (IsErrorText(number)) {
    parts.kind = TapeLineKind::Number;
  }
  if (parts.kind == TapeLineKind::Number) parts.mark = mark;
  return parts;
}

// The figure of a report line, after its label: "$" before it, "%" or a unit after it.
TapeLineParts ReportLine(std::string_view line) {
  TapeLineParts parts;
  std::size_t at = line.find(": ");
  std::size_t width = 2;
  if (at == std::string_view::npos) {
    at = line.find(" = ");
    width = 3;
  }
  if (at == std::string_view::npos || at == 0) return parts;
  std::string_view figure = line.substr(at + width);
  if (!figure.empty() && figure.front() == '$') figure.remove_prefix(1);
  figure = figure.substr(0, figure.find(' '));
  if (!figure.empty() && figure.back() == '%') figure.remove_suffix(1);
  if (!ShowsNumber(figure)) return parts;
  parts.kind = TapeLineKind::Number;
  parts.number = figure;
  parts.system = NumberBase::Decimal;
  return parts;
}

}  // namespace

bool ShowsNumber(std::string_view text) {
  // Looked at whole, without a branch a byte: the texts are short, and most are numbers.
  unsigned char all = kDigit | kBeside, any = 0;
  for (const char c : text) {
    const unsigned char kind = kNumberBytes[static_cast<unsigned char>(c)];
    all &= kind != 0 ? (kDigit | kBeside) : 0;
    any |= kind;
  }
  return all != 0 && (any & kDigit) != 0;
}

std::optional<NumberBase> SwitchLineSystem(std::string_view line) {
  if (line == "(Dec)") return NumberBase::Decimal;
  if (line == "(Hex)") return NumberBase::Hex;
  if (line == "(Bin)") return NumberBase::Bin;
  if (line == "(Oct)") return NumberBase::Oct;
  return std::nullopt;
}

TapeLineParts ReadTapeLine(std::string_view line) {
  TapeLineParts parts;
  if (line.empty()) {
    parts.kind = TapeLineKind::Empty;
    return parts;
  }
  if (line == kTapeRule) {
    parts.kind = TapeLineKind::Rule;
    return parts;
  }
  // The first number of a calculation stands before two spaces.
  if (line.size() > 2 && line.ends_with("  ")) {
    parts = NumberLine(line.substr(0, line.size() - 2), {});
    if (parts.kind == TapeLineKind::Number) return parts;
  }
  // A number, a space and its mark.
  if (const std::size_t space = line.rfind(' '); space != std::string_view::npos && space > 0) {
    const std::string_view mark = line.substr(space + 1);
    std::string_view number = line.substr(0, space);
    for (std::size_t m = 0; m < kMarks.size(); ++m) {
      if (mark != kMarks[m]) continue;
      std::string_view shownMark = kMarks[m];
      std::optional<NumberBase> system;
      if (mark == "=") {
        static constexpr std::array<std::string_view, 3> kPrefixes = {"(Hex) ", "(Bin) ", "(Oct) "};
        for (std::size_t p = 0; p < kPrefixes.size(); ++p) {
          if (number.starts_with(kPrefixes[p])) {
            number.remove_prefix(kPrefixes[p].size());
            system = static_cast<NumberBase>(p + 1);
          }
        }
      } else if (m < kPercentMarks.size() && number.ends_with('%')) {
        number.remove_suffix(1);
        shownMark = kPercentMarks[m];
      }
      parts = NumberLine(number, shownMark);
      parts.system = system;
      if (parts.kind == TapeLineKind::Number) return parts;
      break;
    }
  }
  // Change: the amount tendered, " - ", the last total.
  if (const std::size_t minus = line.find(" - "); minus != std::string_view::npos) {
    const std::string_view tendered = line.substr(0, minus);
    if (ShowsNumber(tendered) && ShowsNumber(line.substr(minus + 3))) return NumberLine(tendered, "Chg");
  }
  if (line.starts_with("Copy (") && line.ends_with(')')) {
    parts = NumberLine(line.substr(6, line.size() - 7), "Copy");
    if (parts.kind != TapeLineKind::Number) {
      parts = {};
      parts.mark = "Copy";
    }
    return parts;
  }
  return ReportLine(line);
}

}  // namespace quorix
