/*
 * Turns 80-bit numbers into text and text back into numbers, and builds the display's formatting
 * on top of that. Both number writers start from the same 18 rounded digits and a point position,
 * then round again to the places they need. Reading gathers up to 18 digits in an integer and
 * scales it by a power of ten; the length check runs the same reader, so both agree on where a
 * number ends. The display steps drop the commas first and work from text to text. A last pair of
 * functions converts to and from a locale's separators.
 */
#include "core/number/number_text.h"

#include "core/number/display_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace quorix {
namespace {

// Powers of ten that are exact in the 64-bit significand.
constexpr Real kPow10[28] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
                             1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
                             1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
// The last index of kPow10. 5^27 still fits in 64 bits and 5^28 does not, so a longer table would
// hold rounded powers.
constexpr int kMaxExactPow10 = 27;
constexpr std::uint64_t kTen17 = 100000000000000000ULL;
constexpr std::uint64_t kTen18 = 1000000000000000000ULL;

// The double nearest 0.00000000001, added by FormatDisplay to numbers that are not whole.
constexpr Real kNudge = static_cast<Real>(1e-11);

// "00" to "99", for writing two digits at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Writes the nine decimal digits of v (below 10^9), with leading zeros.
void WriteNineDigits(char* out, std::uint32_t v) {
  out[0] = static_cast<char>('0' + v / 100000000);
  v %= 100000000;
  const std::uint32_t high = v / 10000;
  const std::uint32_t low = v % 10000;
  std::memcpy(out + 1, &kDigitPairs[2 * (high / 100)], 2);
  std::memcpy(out + 3, &kDigitPairs[2 * (high % 100)], 2);
  std::memcpy(out + 5, &kDigitPairs[2 * (low / 100)], 2);
  std::memcpy(out + 7, &kDigitPairs[2 * (low % 100)], 2);
}

// k must lie in -27..27, since it indexes the table. A negative k divides by the exact power,
// which rounds once; multiplying by 10^-n would bring in a factor that is itself rounded.
Real ScaleByPow10(Real m, int k) { return k >= 0 ? m * kPow10[k] : m / kPow10[-k]; }

// Exact decimal digits for magnitudes whose scaling power is not exact.
Decimal18 ExactDecimal18(Real magnitude) {
  char buf[64];
  // One digit before the point and 17 after it make the 18 digits. The loop below picks out digits
  // only, so it does not matter which point character the locale prints.
  std::snprintf(buf, sizeof buf, "%.17Le", magnitude);
  Decimal18 d{};
  int n = 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9' && n < 18) d.digits[n++] = *p;
  }
  int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
  // The printed form has one digit before the point and Decimal18 has none: 1.5e+30 has exponent
  // 30 and pointPos 31.
  d.pointPos = exponent + 1;
  return d;
}

std::string_view NonFiniteText(Real v) { return std::isnan(v) ? kNotANumberText : kOverflowText; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Adds one unit in the last place of a digit string; returns true when it carried out.
bool IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it == '9') {
      *it = '0';
    } else {
      ++*it;
      return false;
    }
  }
  // Reached when every digit was a nine, or when there was no digit: 99 has become 00 and turns
  // into 100, an empty string into 1. The string is one longer now, so the caller has to move its
  // point.
  digits.insert(digits.begin(), '1');
  return true;
}

}  // namespace

// Looks for the k that puts magnitude x 10^k into 10^17..10^18, where the rounded integer is the
// 18 digits. For 1234.5 the binary exponent 10 gives e = 3 and k = 14; the product
// 123450000000000000 is in range, and pointPos is 18 - 14 = 4. Zero, infinity and NaN must be
// handled by the caller, as they have no usable exponent.
Decimal18 ToDecimal18(Real magnitude) {
  // The decimal exponent from the binary one; at most one too low, which the loop corrects.
  // The guess is brought into the exact range first: a guess of 28 (magnitudes from 1e-10 up
  // to 2^-33) is often one too high, and the loop leaves the range when the right k lies
  // outside it.
  constexpr double kLog10Of2 = 0.30102999566398119521;
  int e = static_cast<int>(std::floor(std::ilogb(magnitude) * kLog10Of2));
  int k = std::clamp(17 - e, -kMaxExactPow10, kMaxExactPow10);
  // For 1e50 the guess is clamped to k = -27, the quotient 1e23 is too large, and k = -28 ends the
  // loop, so the digits come from ExactDecimal18.
  for (int attempt = 0; attempt < 3 && k >= -kMaxExactPow10 && k <= kMaxExactPow10; ++attempt) {
    Real scaled = ScaleByPow10(magnitude, k);
    if (scaled < static_cast<Real>(kTen17)) {
      ++k;
      continue;
    }
    if (scaled >= static_cast<Real>(kTen18)) {
      --k;
      continue;
    }
    // The product is rounded to 80 bits already; now to an integer, ties to even.
    std::uint64_t r = static_cast<std::uint64_t>(std::llrint(scaled));
    int pointPos = 18 - k;
    // Rounding can carry 999999999999999999.5 up to 10^18, which has 19 digits. Its last digit is
    // a zero, so dividing by ten loses nothing and the point moves one place right.
    if (r >= kTen18) {
      r /= 10;
      ++pointPos;
    }
    Decimal18 d{};
    // r is below 10^18 here, so both halves are below 10^9, as WriteNineDigits requires.
    WriteNineDigits(d.digits, static_cast<std::uint32_t>(r / 1000000000u));
    WriteNineDigits(d.digits + 9, static_cast<std::uint32_t>(r % 1000000000u));
    d.pointPos = pointPos;
    return d;
  }
  return ExactDecimal18(magnitude);
}

// Cuts the 18 digits of ToDecimal18 down to `digits`, strips trailing zeros, and then chooses
// plain or exponent form from p, the digits before the point, and s, the digits kept.
std::string NumberText(Real v, int digits, PositiveSign positive) {
  const bool signSpace = positive == PositiveSign::Space;
  if (digits <= 0 || digits >= 18) digits = 18;
  if (!std::isfinite(v)) return std::string(NonFiniteText(v));
  // ToDecimal18 takes no zero. A negative zero also ends here and gets no minus.
  if (v == 0) return signSpace ? " 0" : "0";

  Decimal18 d = ToDecimal18(std::fabs(v));
  char buffer[18];
  std::memcpy(buffer, d.digits, sizeof buffer);
  int s = digits;
  int p = d.pointPos;
  if (digits < 18) {
    char dropped = d.digits[digits];
    bool lastOdd = ((buffer[s - 1] - '0') & 1) != 0;
    if (dropped > '5' || (dropped == '5' && lastOdd)) {
      int i = s - 1;
      while (i >= 0 && buffer[i] == '9') buffer[i--] = '0';
      if (i >= 0) {
        ++buffer[i];
      } else {
        buffer[0] = '1';  // 99...9 became 100...0: one more digit before the point
        ++p;
      }
    }
  }
  while (s > 1 && buffer[s - 1] == '0') --s;
  const std::string_view kept(buffer, static_cast<size_t>(s));

  std::string out;
  if (v < 0) {
    out += '-';
  } else if (signSpace) {
    out += ' ';
  }
  bool exponentForm = false;
  if (p >= s) {
    // A whole number stays plain while it has no more than `digits` places. With 18 digits, 10^17
    // has p = 18 and is written out; 10^18 has p = 19 and becomes 1E+18.
    if (p <= digits) {
      out += kept;
      out.append(static_cast<size_t>(p - s), '0');
    } else {
      exponentForm = true;
    }
  } else if (s - p <= digits + 1) {
    // A fraction is plain while it needs at most digits + 1 places after the point. No zero is
    // written before the point: 0.001 has s = 1 and p = -2, which gives ".001".
    if (p <= 0) {
      out += '.';
      out.append(static_cast<size_t>(-p), '0');
      out += kept;
    } else {
      out.append(kept.substr(0, static_cast<size_t>(p)));
      out += '.';
      out.append(kept.substr(static_cast<size_t>(p)));
    }
  } else {
    exponentForm = true;
  }
  if (exponentForm) {
    out += kept[0];
    if (s > 1) {
      out += '.';
      out.append(kept.substr(1));
    }
    // The exponent form puts one digit before the point, whereas p counts from a point before the
    // first digit.
    int exponent = p - 1;
    out += exponent < 0 ? "E-" : "E+";
    out += std::to_string(exponent < 0 ? -exponent : exponent);
  }
  return out;
}

namespace {

// Reads "&H...", "&B...", "&O..." from t[i] (just after the "&"); `end` becomes the index just
// past the digits, or 0 when no number was read.
Real ReadBasedNumber(std::string_view t, size_t i, size_t& end) {
  end = 0;
  // An "&" without a letter reads as octal, so "&17" gives 15.
  int shift = 3;
  if (i < t.size()) {
    switch (t[i]) {
      case 'H': case 'h': shift = 4; ++i; break;
      case 'B': case 'b': shift = 1; ++i; break;
      case 'O': case 'o': case 'Q': case 'q': shift = 3; ++i; break;
      default: break;
    }
  }
  const int base = 1 << shift;
  auto digitValue = [base](char c) -> int {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    return v < base ? v : -1;
  };
  const bool leadingZero = i < t.size() && t[i] == '0';
  std::uint64_t pattern = 0;
  bool tooWide = false;
  bool any = false;
  for (; i < t.size(); ++i) {
    int dv = digitValue(t[i]);
    if (dv < 0) break;
    any = true;
    if (tooWide) continue;
    // These are the bits the next shift would push out, so the test has to come before it. In
    // octal, 21 digits fill 63 bits, and a 22nd fits only if the first was 0 or 1.
    if ((pattern >> (64 - shift)) != 0) {
      tooWide = true;
      continue;
    }
    pattern = (pattern << shift) | static_cast<std::uint64_t>(dv);
  }
  // A pattern wider than 64 bits counts as no number: `end` is still 0, so NumberLength reports 0
  // as well.
  if (!any || tooWide) return 0;
  end = i;
  // Without a leading zero, a pattern that fits 16 or 32 bits and has the top bit of that width
  // set is negative: "&HFFFF" is -1 and "&H0FFFF" is 65535. With one, only bit 63 makes a number
  // negative.
  if (!leadingZero) {
    if (pattern <= 0xFFFFu && (pattern & 0x8000u)) return static_cast<Real>(static_cast<std::int64_t>(pattern) - 0x10000);
    if (pattern <= 0xFFFFFFFFu && (pattern & 0x80000000u))
      return static_cast<Real>(static_cast<std::int64_t>(pattern) - 0x100000000LL);
  }
  return static_cast<Real>(static_cast<std::int64_t>(pattern));
}

// TextToNumber, telling also where the number ends: `end` becomes the index just past the
// last byte read as part of it, or 0 when the text holds no number.
Real ReadNumber(std::string_view t, size_t& end) {
  end = 0;
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n')) ++i;
  if (i < t.size() && t[i] == '&') return ReadBasedNumber(t, i + 1, end);

  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  std::uint64_t mantissa = 0;
  int significant = 0;
  long long exponent = 0;
  bool anyDigit = false;
  for (; i < t.size() && IsDigit(t[i]); ++i) {
    anyDigit = true;
    int d = t[i] - '0';
    // Leading zeros do not use up any of the 18 significant digits. That limit keeps the mantissa
    // below 10^18, so it cannot overflow 64 bits.
    if (mantissa == 0 && d == 0) continue;
    if (significant < 18) {
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(d);
      ++significant;
    } else {
      // Further whole digits are cut off, not rounded, but each still makes the number ten times
      // larger.
      ++exponent;
    }
  }
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && IsDigit(t[i]); ++i) {
      anyDigit = true;
      int d = t[i] - '0';
      // Zeros right after the point only lower the exponent: ".05" ends with mantissa 5 and
      // exponent -2. Fraction digits beyond the 18th change neither value.
      if (mantissa == 0 && d == 0) {
        --exponent;
      } else if (significant < 18) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(d);
        ++significant;
        --exponent;
      }
    }
  }
  if (anyDigit && i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    // The exponent is scanned with its own index, and i moves only once a digit was found. In
    // "5E+" the number therefore ends after the 5.
    size_t j = i + 1;
    bool expNegative = false;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
      expNegative = t[j] == '-';
      ++j;
    }
    if (j < t.size() && IsDigit(t[j])) {
      long long e = 0;
      for (; j < t.size() && IsDigit(t[j]); ++j) {
        // Stops growing past a million so that a long run of digits cannot overflow e, while the
        // loop still consumes them all.
        if (e < 1000000) e = e * 10 + (t[j] - '0');
      }
      exponent += expNegative ? -e : e;
      i = j;
    }
  }
  if (anyDigit) end = i;
  if (mantissa == 0) return 0;

  Real value;
  // Mantissa and power are both exact here, so the result is rounded once: "12.5" is 125 / 10.
  if (exponent >= -kMaxExactPow10 && exponent <= kMaxExactPow10) {
    value = ScaleByPow10(static_cast<Real>(mantissa), static_cast<int>(exponent));
  } else {
    // Either limit is already far outside the range of Real, even with an 18-digit mantissa, so
    // clamping does not change the outcome. The text built below has no decimal point, so the
    // locale cannot affect how strtold reads it.
    if (exponent > 100000) exponent = 100000;
    if (exponent < -100000) exponent = -100000;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%llue%lld", static_cast<unsigned long long>(mantissa), exponent);
    value = std::strtold(buf, nullptr);
  }
  return negative ? -value : value;
}

}  // namespace

Real TextToNumber(std::string_view t) {
  size_t end = 0;
  return ReadNumber(t, end);
}

std::size_t NumberLength(std::string_view t) {
  size_t end = 0;
  (void)ReadNumber(t, end);
  return end;
}

// Splits the mask into its parts, rounds the number to the mask's decimals and puts it together
// again. 1234.5 with "$#,###,###.00" gives "$1,234.50". Commas in the mask only switch grouping
// on; their positions do not matter.
std::string FormatMask(Real v, std::string_view mask) {
  // Read the mask: literal prefix, integer positions, point, decimal positions, suffix.
  size_t i = 0;
  while (i < mask.size() && mask[i] != '#' && mask[i] != '0' && mask[i] != '.') ++i;
  const std::string_view prefix = mask.substr(0, i);
  int minIntDigits = 0;
  bool grouping = false;
  for (; i < mask.size() && (mask[i] == '#' || mask[i] == '0' || mask[i] == ','); ++i) {
    if (mask[i] == '0') ++minIntDigits;
    if (mask[i] == ',') grouping = true;
  }
  bool hasPoint = false;
  int decimals = 0;
  int droppable = 0;
  if (i < mask.size() && mask[i] == '.') {
    hasPoint = true;
    for (++i; i < mask.size() && (mask[i] == '#' || mask[i] == '0'); ++i) {
      ++decimals;
      // Counts the "#" places after the last "0", the ones that may vanish when they hold a zero:
      // ".0##" has three decimals, two of them droppable.
      droppable = mask[i] == '#' ? droppable + 1 : 0;
    }
  }
  const std::string_view suffix = mask.substr(i);
  const bool percent = suffix.find('%') != std::string_view::npos;

  if (percent) v = v * 100;
  // Tested after the percent step, because multiplying by 100 can overflow a finite value.
  if (!std::isfinite(v)) return std::string(NonFiniteText(v));
  const bool negative = v < 0;

  // The magnitude as a digit string `digits` with `pointPos` digits before the point,
  // rounded to `decimals` places.
  std::string digits;
  int pointPos = 0;
  if (v != 0) {
    Decimal18 d = ToDecimal18(std::fabs(v));
    pointPos = d.pointPos;
    // How many of the 18 digits survive: 12.345 with two decimals keeps 2 + 2 = 4. From 18 up
    // there is nothing to round; below 0 the number is less than half of the last place, so
    // `digits` stays empty and zero is shown.
    const int keep = d.pointPos + decimals;
    if (keep >= 18) {
      digits.assign(d.digits, 18);
    } else if (keep >= 0) {
      digits.assign(d.digits, static_cast<size_t>(keep));
      char first = d.digits[keep];
      bool restNonZero = false;
      for (int j = keep + 1; j < 18; ++j) restNonZero |= d.digits[j] != '0';
      // With no digit kept the last one counts as even, so 0.5 without decimals becomes 0.
      bool lastOdd = !digits.empty() && ((digits.back() - '0') & 1) != 0;
      bool up = first > '5' || (first == '5' && (restNonZero || lastOdd));
      // A carry out adds a digit in front: 9.996 with two decimals goes from 999 to 1000, and
      // moving the point makes it 10.00.
      if (up && IncrementDigits(digits)) ++pointPos;
    }
  }
  std::string intPart;
  std::string fracPart;
  if (!digits.empty()) {
    if (pointPos > 0) {
      intPart.assign(digits, 0, static_cast<size_t>(pointPos));
      // A number with more than 18 whole digits is filled up with zeros.
      if (static_cast<int>(intPart.size()) < pointPos) intPart.append(static_cast<size_t>(pointPos) - intPart.size(), '0');
      if (static_cast<int>(digits.size()) > pointPos) fracPart.assign(digits, static_cast<size_t>(pointPos));
    } else {
      fracPart.assign(static_cast<size_t>(-pointPos), '0');
      fracPart += digits;
    }
  }
  size_t firstNonZero = intPart.find_first_not_of('0');
  intPart.erase(0, firstNonZero == std::string::npos ? intPart.size() : firstNonZero);
  // At least one whole digit is written, even when the mask has only "#" before its point.
  const size_t minDigits = static_cast<size_t>(std::max(1, minIntDigits));
  if (intPart.size() < minDigits) intPart.insert(0, minDigits - intPart.size(), '0');
  fracPart.resize(static_cast<size_t>(decimals), '0');
  for (int dropped = 0; dropped < droppable && !fracPart.empty() && fracPart.back() == '0'; ++dropped) fracPart.pop_back();

  std::string out;
  out.reserve(prefix.size() + intPart.size() + intPart.size() / 3 + fracPart.size() + suffix.size() + 2);
  out.append(prefix);
  if (negative) out += '-';
  if (grouping) {
    const size_t n = intPart.size();
    for (size_t j = 0; j < n; ++j) {
      if (j > 0 && (n - j) % 3 == 0) out += ',';
      out += intPart[j];
    }
  } else {
    out += intPart;
  }
  // The point stays even when all decimals were dropped: 2 with the floating mask gives "2.", and
  // FormatDisplay takes that point off.
  if (hasPoint) {
    out += '.';
    out += fracPart;
  }
  out.append(suffix);
  return out;
}

std::string RemoveChars(std::string_view text, std::string_view chars) {
  std::string out;
  out.reserve(text.size());
  // Copies the runs between removed characters whole.
  size_t start = 0;
  auto next = [&](size_t from) { return chars.size() == 1 ? text.find(chars[0], from) : text.find_first_of(chars, from); };
  for (size_t hit = next(0); hit != std::string_view::npos; hit = next(start)) {
    out.append(text, start, hit - start);
    start = hit + 1;
  }
  out.append(text, start, std::string_view::npos);
  return out;
}

std::string_view DisplayMask(int displayState) {
  const std::optional<DecimalMode> mode = DecimalModeOf(displayState);
  if (!mode) return {};
  switch (*mode) {
    case DecimalMode::Fixed0: return "###########0.";
    case DecimalMode::Fixed1: return "###########0.0";
    case DecimalMode::Fixed2: return "###########0.00";
    case DecimalMode::Fixed3: return "###########0.000";
    case DecimalMode::Fixed4: return "###########0.0000";
    case DecimalMode::Floating: return "###########0.##########";
  }
  return {};
}

std::string FormatDisplay(std::string_view display, int displayState) {
  std::string t = RemoveChars(display, ",");
  std::string_view mask = DisplayMask(displayState);
  if (!mask.empty()) {
    Real x = TextToNumber(t);
    // Lifts an exact half over the tie, which FormatMask would round to even: 2.665 with two
    // decimals shows 2.67 instead of 2.66. The nudge is added to negative numbers too, so -2.665
    // shows -2.66.
    if (x != std::floor(x)) x = x + kNudge;
    t = FormatMask(x, mask);
  }
  if (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

std::string GroupDisplay(std::string_view display) {
  // Dropping old commas first means a text that is already grouped can be passed in again.
  const std::string plain = RemoveChars(display, ",");
  // An error text is shown as it is, wherever it goes from the display (tape, memory, Copy).
  if (plain == kOverflowText || plain == kDivideByZeroText || plain == kNotANumberText) return plain;
  std::string_view t = plain;
  std::string out;
  out.reserve(t.size() + 7);
  if (!t.empty() && t[0] == '-') {
    out += '-';
    t.remove_prefix(1);
  }
  const size_t point = t.find('.');
  const std::string_view integer = t.substr(0, point);
  const size_t n = integer.size();
  for (size_t j = 0; j < n; ++j) {
    const size_t fromRight = n - j;
    if (j > 0 && fromRight % 3 == 0 && fromRight <= 18) out += ',';
    out += integer[j];
  }
  if (point != std::string_view::npos) out.append(t.substr(point));
  return out;
}

std::string AutoDecimalDisplay(std::string_view display, int displayState) {
  std::string t = RemoveChars(display, ",");
  // A point that was typed wins: the text goes back as it came, commas included, without
  // FormatDisplay.
  if (t.find('.') != std::string::npos) return std::string(display);
  const std::optional<DecimalMode> mode = DecimalModeOf(displayState);
  if (mode && FixedDecimals(*mode) >= 1) {
    // The digits are taken as counted in the smallest place: 1234 with two fixed decimals is
    // divided by 100 and becomes 12.34.
    t = NumberText(TextToNumber(t) / kPow10[FixedDecimals(*mode)], kAllDigits);
  } else {
    t = std::string(display);
  }
  return FormatDisplay(t, displayState);
}

// ---------------------------------------------------------------------------------------
// Numbers in a locale's separators

namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string LocalNumberText(std::string_view text, const NumberSeparators& local) {
  if (local.IsOwn()) return std::string(text);
  std::string out;
  out.reserve(text.size() + 4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Neighbours are looked up in the original text, not in `out`, so separators already replaced
    // do not affect the decision.
    const bool digitBefore = i > 0 && IsDigitChar(text[i - 1]);
    const bool digitAfter = i + 1 < text.size() && IsDigitChar(text[i + 1]);
    if (c == ',' && digitBefore && digitAfter) {
      out += local.group;
    } else if (c == '.' && (digitBefore || digitAfter || text == "." || text == "-.")) {
      // One digit beside the point is enough, as in ".5" and "5."; a point between other
      // characters is copied.
      out += local.decimal;
    } else {
      out += c;
    }
  }
  return out;
}

// Goes through the text once and accepts it only if every byte is used. With a point as group and
// a comma as decimal, "1.234,56" becomes "1,234.56". A leading plus is accepted but not copied.
std::optional<std::string> FromLocalNumberText(std::string_view text, const NumberSeparators& local) {
  if (local.IsOwn() || local.decimal.empty()) return std::nullopt;
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::string out;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  // The whole part: digits, or groups of three after a first of one to three.
  std::size_t digits = 0, run = 0;
  bool grouped = false;
  while (i < text.size()) {
    if (IsDigitChar(text[i])) {
      out += text[i++];
      ++digits;
      ++run;
    } else if (!local.group.empty() && text.substr(i).starts_with(local.group) && run > 0 &&
               (grouped ? run == 3 : run <= 3) && i + local.group.size() < text.size() &&
               IsDigitChar(text[i + local.group.size()])) {
      // A group separator is taken only after one to three digits, or exactly three once grouping
      // has begun, and only with a digit behind it. Anything else ends the whole part.
      i += local.group.size();
      out += ',';
      grouped = true;
      run = 0;
    } else {
      break;
    }
  }
  // The last group must be full too: "1.23" is refused where the point groups thousands.
  if (grouped && run != 3) return std::nullopt;
  if (i < text.size() && text.substr(i).starts_with(local.decimal)) {
    i += local.decimal.size();
    out += '.';
    while (i < text.size() && IsDigitChar(text[i])) {
      out += text[i++];
      ++digits;
    }
  }
  // Refuses leftover characters, and a sign or decimal separator without any digit.
  if (i != text.size() || digits == 0) return std::nullopt;
  return out;
}

}  // namespace quorix
