// Reading and writing numbers in hexadecimal, binary and octal.
#pragma once

#include <string>
#include <string_view>

#include "core/number/number_text.h"

namespace quorix {

// NumberBase: 0 decimal, 1 hexadecimal, 2 binary, 3 octal.
enum class NumberBase : int { Decimal = 0, Hex = 1, Bin = 2, Oct = 3 };

// Reads a display text in a non-decimal base: TextToNumber of "&H0", "&B0" or "&Q0" + text.
Real ReadInBase(std::string_view text, NumberBase base);

// Whether the whole text is a number of the system, as ReadInBase reads it: decimal digits
// with an optional sign, point and exponent; or the system's digits, no more than 64 bits.
bool IsNumberInBase(std::string_view text, NumberBase base);

// Writes v rounded to the nearest 64-bit integer (ties to even; out of range, infinite or
// NaN gives the pattern with only the top bit set), low 32 bits unsigned, upper-case digits.
std::string WriteInBase(Real v, NumberBase base);

}  // namespace quorix
