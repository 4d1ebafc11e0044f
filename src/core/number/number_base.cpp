/*
 * Reads, checks and writes numbers in the four number systems; a non-decimal text goes through the
 * number reader behind a prefix, and writing keeps the low 32 bits of the rounded value.
 */
#include "core/number/number_base.h"

#include <cmath>
#include <cstdint>

namespace quorix {

Real ReadInBase(std::string_view text, NumberBase base) {
  if (base == NumberBase::Decimal) return TextToNumber(text);
  // The zero in the prefix keeps a set top bit from meaning a negative number: FFFF becomes 65535,
  // not -1.
  std::string prefixed(SystemOf(base).readingPrefix);
  prefixed.append(text);
  return TextToNumber(prefixed);
}

bool IsNumberInBase(std::string_view text, NumberBase base) {
  // An empty text would otherwise pass on the zero of the prefix alone.
  if (text.empty() || text.front() == ' ' || text.front() == '\t' || text.front() == '\n') return false;
  if (base == NumberBase::Decimal) return text.front() != '&' && NumberLength(text) == text.size();
  static constexpr std::string_view kPrefix[] = {"", "&H0", "&B0", "&Q0"};
  const std::string_view prefix = kPrefix[static_cast<int>(base)];
  std::string prefixed(prefix);
  prefixed.append(text);
  return NumberLength(prefixed) == prefixed.size();
}

std::string WriteInBase(Real v, NumberBase base) {
  if (base == NumberBase::Decimal) return NumberText(v, kAllDigits);
  std::uint64_t pattern = 0x8000000000000000ULL;
  constexpr Real kTwo63 = 9223372036854775808.0L;
  if (std::isfinite(v) && v < kTwo63 && v >= -kTwo63) {
    pattern = static_cast<std::uint64_t>(std::llrint(v));
  }
  std::uint32_t low = static_cast<std::uint32_t>(pattern);
  const int shift = SystemOf(base).bitsPerDigit;
  // The digit loop writes nothing for zero.
  if (low == 0) return "0";
  const std::uint32_t maskBits = (1u << shift) - 1;
  char buf[40];
  int n = 0;
  while (low != 0) {
    buf[n++] = "0123456789ABCDEF"[low & maskBits];
    low >>= shift;
  }
  std::string out;
  while (n > 0) out += buf[--n];
  return out;
}

}  // namespace quorix
