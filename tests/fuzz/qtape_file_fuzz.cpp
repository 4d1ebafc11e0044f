// Any Quorix tape file: reading never crashes; a tape that was read (after a line already on the
// tape) gives, written again and read into a fresh calculator, the same lines and state. The
// input goes in after the format's first line, so that nearly every input reaches the items.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/calculator.h"
#include "core/engine/qtape_file.h"

using namespace quorix;

namespace {

void ReadBack(std::string_view text) {
  Tape tape;
  Calculator calc(tape);
  tape.AddLineKeepCurrent("before");
  if (!AppendQuorixTape(text, calc).ok) {
    if (tape.Count() != 1 || tape.Line(0) != "before") __builtin_trap();  // a refusal changes nothing
    return;
  }
  const std::string again = QuorixTapeText(calc);
  Tape tape2;
  Calculator calc2(tape2);
  if (!AppendQuorixTape(again, calc2).ok || QuorixTapeText(calc2) != again) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  ReadBack(input);
  std::string text(kQuorixTapeHeader);
  text += '\n';
  text.append(input);
  ReadBack(text);
  return 0;
}
