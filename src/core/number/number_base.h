// The four number systems: what sets each apart (one table), and reading and writing numbers
// in hexadecimal, binary and octal.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number/number_text.h"

namespace quorix {

// NumberBase: 0 decimal, 1 hexadecimal, 2 binary, 3 octal.
enum class NumberBase : int { Decimal = 0, Hex = 1, Bin = 2, Oct = 3 };

// Everything that differs from one number system to the next.
struct NumberSystem {
  NumberBase base;
  std::string_view name;           // its option button: "Hex"
  std::string_view fullName;       // as a screen reader says it: "Hexadecimal"
  int radix;                       // digits 0 .. radix - 1 (10..15 written A..F)
  int bitsPerDigit;                // written digit by digit from the low bits (decimal: 0, a number text)
  std::int32_t entryLimit;         // the entry length up to which a digit is taken (see EntryTakesDigit)
  std::uint8_t displayState;       // its display state; the decimal system shows its decimal setting instead
  std::string_view selectionLine;  // the tape line that selecting it writes: "(Hex)"
  std::string_view totalPrefix;    // before a total on the tape: "(Hex) "
  std::string_view readingPrefix;  // a display text reads as TextToNumber of this + the text: "&H0"
};

inline constexpr std::array<NumberSystem, 4> kNumberSystems{{
    {NumberBase::Decimal, "Dec", "Decimal", 10, 0, 18, kFloatingDecimals, "(Dec)", "", ""},
    {NumberBase::Hex, "Hex", "Hexadecimal", 16, 4, 8, kStateHex, "(Hex)", "(Hex) ", "&H0"},
    {NumberBase::Bin, "Bin", "Binary", 2, 1, 32, kStateBin, "(Bin)", "(Bin) ", "&B0"},
    {NumberBase::Oct, "Oct", "Octal", 8, 3, 11, kStateOct, "(Oct)", "(Oct) ", "&Q0"},
}};

constexpr const NumberSystem& SystemOf(NumberBase base) { return kNumberSystems[static_cast<std::size_t>(base)]; }

// The value of a digit character (0-9, A-F or a-f), or -1.
constexpr int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
// Whether c is a digit of the number system.
constexpr bool IsDigitOf(char c, NumberBase base) {
  const int value = DigitValue(c);
  return value >= 0 && value < SystemOf(base).radix;
}

// Whether an entry of `length` characters takes one more digit of value `digit` (0..15) under
// the entry limit: a digit 0-9 only while the entry is shorter than the limit, a letter A-F
// also when it is as long (so a hexadecimal entry can end in a ninth character, a letter).
constexpr bool EntryTakesDigit(std::int64_t length, int digit, std::int32_t entryLimit) {
  return digit >= 10 ? length <= entryLimit : length < entryLimit;
}

// Reads a display text in a non-decimal base: TextToNumber of the reading prefix + text.
Real ReadInBase(std::string_view text, NumberBase base);

// Whether the whole text is a number of the system, as ReadInBase reads it: decimal digits
// with an optional sign, point and exponent; or the system's digits, no more than 64 bits.
bool IsNumberInBase(std::string_view text, NumberBase base);

// Writes v rounded to the nearest 64-bit integer (ties to even; out of range, infinite or
// NaN gives the pattern with only the top bit set), low 32 bits unsigned, upper-case digits.
std::string WriteInBase(Real v, NumberBase base);

}  // namespace quorix
