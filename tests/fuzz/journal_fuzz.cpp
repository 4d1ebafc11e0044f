// Any session journal: reading never crashes, and a journal that was put back gives, written
// afresh and read again, the same calculator. The input is cut at zero bytes into entries whose
// lengths and checksums are made right (else nearly every input would stop at the first
// checksum); an odd first byte starts it with a real first entry, so the later ones are read
// as changes of real work. The input as it is is read too.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/calculator.h"
#include "core/engine/corrections.h"
#include "core/engine/journal.h"
#include "core/engine/remembered_tape.h"

using namespace quorix;

namespace {

// The first entry's body of a little work: a remembered tape with a mark, a note and a current line.
std::string RealStart() {
  static const std::string start = [] {
    Tape tape;
    Calculator calc(tape);
    calc.ApplySettings({1, kFloatingDecimals, kFloatingDecimals, 0, 8.25f});
    for (const int d : {1, 2}) calc.PressDigit(d);
    calc.PressAdd();
    calc.PressDigit(7);
    calc.PressAdd();
    calc.PressEquals();
    Corrections(calc).CorrectEntry(0, "13");
    tape.SetNote(1, "Rent");
    JournalWriter writer;
    const std::string text = writer.Start(calc);
    return text.substr(text.find('\n', text.find('\n') + 1) + 1);  // after the header and the length line
  }();
  return start;
}

void ReadBack(std::string_view journal) {
  Tape tape;
  Calculator calc(tape);
  if (RestoreJournal(journal, calc).outcome != JournalRead::Outcome::Restored) return;
  // Written afresh as the work it is: a journal of more than its start entry was worked on.
  JournalWriter writer;
  const std::string again = writer.Start(calc, true);
  Tape tape2;
  Calculator calc2(tape2);
  if (RestoreJournal(again, calc2).outcome != JournalRead::Outcome::Restored ||
      RememberedTapeText(calc2) != RememberedTapeText(calc)) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  ReadBack(input);
  std::string journal(kJournalHeader);
  journal += '\n';
  if (size > 0 && (data[0] & 1) != 0) journal += JournalEntry(RealStart());
  std::size_t begin = size > 0 ? 1 : 0;
  while (begin <= size) {
    std::size_t end = input.find('\0', begin);
    if (end == std::string_view::npos) end = size;
    journal += JournalEntry(input.substr(begin, end - begin));
    begin = end + 1;
  }
  ReadBack(journal);
  return 0;
}
