// Every rule that turns a number into text or text into a number.
// Texts are Windows-1252 byte strings; numbers are 80-bit extended floats.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace quorix {

using Real = long double;
static_assert(std::numeric_limits<Real>::digits == 64,
              "Quorix computes in 80-bit extended precision (64-bit significand)");

// The stored display states (read and written through core/number/display_state.h):
// below 11 the decimal modes, 0..4 fixed decimals and 10 floating; 11, 12, 13 hexadecimal,
// binary, octal.
inline constexpr int kFloatingDecimals = 10;
inline constexpr int kStateHex = 11;
inline constexpr int kStateBin = 12;
inline constexpr int kStateOct = 13;

// Texts shown instead of a number that cannot be shown. Both read back as 0.
inline constexpr std::string_view kDivideByZeroText = "Div0 Error";
inline constexpr std::string_view kOverflowText = "Overflow Error";
inline constexpr std::string_view kNotANumberText = "Math Error";

// The 18 significant decimal digits of a finite, non-zero magnitude:
// value = 0.d1d2...d18 x 10^pointPos (pointPos digits stand before the point).
struct Decimal18 {
  char digits[18];
  int pointPos;
};
Decimal18 ToDecimal18(Real magnitude);

// Significant digits of a number text: as a 32-bit float prints (tax rate, loan interest,
// settings values), as a 64-bit double prints (counts, amounts, colours), or all that the
// calculator carries.
inline constexpr int kFloatDigits = 7;
inline constexpr int kDoubleDigits = 15;
inline constexpr int kAllDigits = 18;

// What stands before a number that is not negative: nothing, or one space where a minus
// would stand.
enum class PositiveSign : bool { None, Space };

// Number to text with `digits` significant digits (0 or >= 18 means 18). Infinities give
// kOverflowText, NaN gives kNotANumberText.
std::string NumberText(Real v, int digits, PositiveSign positive = PositiveSign::None);

// Text to number: leading blanks skipped, "&H"/"&B"/"&O" bases, decimal with exponent;
// stops at the first character that does not fit; no number gives 0.
Real TextToNumber(std::string_view text);
// How many bytes of the text TextToNumber reads as its number (leading blanks included), or 0
// when it reads none: the text is a number and nothing else when this is its whole size.
std::size_t NumberLength(std::string_view text);

// Formatting with one of the program's masks ("###,###,###,###.####", "$#,###,###.00",
// "0.00%", "###########0.00", ...).
std::string FormatMask(Real v, std::string_view mask);

// The text with every character c removed.
std::string RemoveChars(std::string_view text, std::string_view chars);

// The calculator's display steps, as pure functions of the display text.
// FormatDisplay: decimals of the display state (only commas removed in the other systems).
std::string FormatDisplay(std::string_view display, int displayState);
// GroupDisplay: thousands separators in the integer part; the error texts above stay as they are.
std::string GroupDisplay(std::string_view display);
// AutoDecimalDisplay: the automatic decimal point for 1..4 fixed decimals (then FormatDisplay).
std::string AutoDecimalDisplay(std::string_view display, int displayState);

// The display mask of a decimal mode, empty for modes without one.
std::string_view DisplayMask(int displayState);

// The separators a locale writes numbers with, as Windows-1252 bytes; by default the
// program's own ("1,234.56"), which every file keeps.
struct NumberSeparators {
  std::string decimal = ".";
  std::string group = ",";
  bool IsOwn() const { return decimal == "." && group == ","; }
};
// A display text or a tape line, written in the program's own form, with the numbers in it
// written with `local`'s separators ("1,234.56 +" as "1.234,56 +"): a comma between two digits
// is a group separator, a point next to a digit (or a point alone) the decimal one. The rest
// of the text stays as it is.
std::string LocalNumberText(std::string_view text, const NumberSeparators& local);
// The program's own form ("1,234.56", grouped as it was) of a text that reads as a number
// written with `local`'s separators ("1.234,56", "-0,5", "1.234" for 1234 where the point
// groups thousands): an
// optional sign, digits grouped in threes or not grouped, and a decimal part. Blanks around it
// are ignored. None for any other text, and for every text when `local` is the program's own.
std::optional<std::string> FromLocalNumberText(std::string_view text, const NumberSeparators& local);

}  // namespace quorix
