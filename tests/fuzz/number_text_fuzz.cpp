// Any byte string through the number readers and writers: no crash, no undefined behaviour,
// and whatever is read is written back as text that reads again.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/number/number_base.h"
#include "core/number/number_text.h"

using namespace quorix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Real v = TextToNumber(text);
  for (int digits : {7, 15, 18}) {
    std::string t = NumberText(v, digits, PositiveSign::Space);
    Real back = TextToNumber(t);
    if (std::isfinite(v) && !std::isfinite(back)) __builtin_trap();
  }
  for (std::string_view mask : {"###,###,###,###.####", "$#,###,###.00", "0.00%", "###########0.##########"}) {
    (void)FormatMask(v, mask);
  }
  for (int state : {0, 2, 4, 7, 10, 11, 12, 13}) {
    std::string shown = FormatDisplay(text, state);
    (void)GroupDisplay(shown);
    (void)AutoDecimalDisplay(shown, state);
  }
  for (NumberBase base : {NumberBase::Hex, NumberBase::Bin, NumberBase::Oct}) {
    (void)WriteInBase(ReadInBase(text, base), base);
  }
  if (size >= sizeof(Real)) {
    Real raw;
    std::memcpy(&raw, data, sizeof raw);
    (void)NumberText(raw, kAllDigits);
    (void)FormatMask(raw, "###,###,###,###.####");
    (void)WriteInBase(raw, NumberBase::Hex);
  }
  return 0;
}
