/*
 * Rewrites a decimal-comma number with a decimal point, and returns nothing whenever the text is
 * malformed or could be read another way. FromDecimalComma strips blanks and sign, splits at the
 * single comma and checks the fraction, while IntegerDigits validates and removes the grouping
 * before the comma.
 */
#include "core/number/decimal_comma.h"

namespace quorix {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The digits of an integer part that is plain ("1234") or grouped in threes ("1.234"), else
// empty with ok false.
std::string IntegerDigits(std::string_view part, std::string_view separators, bool& ok) {
  ok = true;
  std::string digits;
  std::size_t group = 0;  // digits since the last separator
  bool grouped = false;
  for (const char c : part) {
    if (IsDigit(c)) {
      digits += c;
      ++group;
      continue;
    }
    // The first group may have one to three digits and later ones exactly three. With "." as
    // separator, "1.234" passes, but "1234.567" and ".123" fail here; "12.34" fails at the check
    // after the loop.
    if (separators.find(c) == std::string_view::npos || group == 0 || (grouped && group != 3) ||
        (!grouped && group > 3)) {
      ok = false;
      return {};
    }
    grouped = true;
    group = 0;
  }
  if (grouped && group != 3) ok = false;
  // An empty part is valid and also yields no digits, so callers must test ok rather than the
  // string.
  return digits;
}

}  // namespace

std::optional<std::string> FromDecimalComma(std::string_view text, const NumberConvention& convention) {
  if (!convention.decimalComma) return std::nullopt;
  std::string_view t = Trimmed(text);
  const bool negative = !t.empty() && t.front() == '-';
  if (negative) t.remove_prefix(1);
  const std::size_t comma = t.find(',');
  if (comma == std::string_view::npos || t.find(',', comma + 1) != std::string_view::npos) return std::nullopt;
  const std::string_view whole = t.substr(0, comma);
  const std::string_view fraction = t.substr(comma + 1);
  if (fraction.empty()) return std::nullopt;
  for (const char c : fraction) {
    if (!IsDigit(c)) return std::nullopt;
  }
  // "1,234" and "12,345" could be thousands: they keep the classic reading.
  const bool plainWhole = whole.find_first_not_of("0123456789") == std::string_view::npos;
  // Only a nonzero-leading whole part of one to three digits is ambiguous: "1,234" is refused,
  // while "0,125" gives "0.125" and "1234,567" gives "1234.567". The sign is already off, so
  // "-1,234" is refused too.
  if (plainWhole && !whole.empty() && whole.size() <= 3 && whole.front() != '0' && fraction.size() == 3) {
    return std::nullopt;
  }
  bool ok = false;
  const std::string digits = IntegerDigits(whole, convention.groupSeparators, ok);
  if (!ok) return std::nullopt;
  std::string result = negative ? "-" : "";
  result += digits;
  result += '.';
  result.append(fraction);
  return result;
}

}  // namespace quorix
