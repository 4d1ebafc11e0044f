// Numbers written the decimal-comma way ("7,25", "1.234,56"), as countries that use the comma
// for the decimal point write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorix {

// How the desktop's locale writes numbers.
struct NumberConvention {
  bool decimalComma = false;   // the decimal separator is ","
  std::string groupSeparators;  // Windows-1252 bytes that may group the thousands (".", " ", "\xA0")
};

// The program's own form ("7.25", "1234.56", "-0.5") of a text that reads as a number in the
// decimal-comma convention and whose comma cannot be a thousands separator: one comma with
// digits after it, an optional "-", digits before it that are plain or grouped in threes by a
// group separator, and not of the form "1,234" (which stays a thousands-grouped number).
// Blanks around the text are ignored. Empty for every other text, and for every text when
// the convention has no decimal comma.
std::optional<std::string> FromDecimalComma(std::string_view text, const NumberConvention& convention);

}  // namespace quorix
