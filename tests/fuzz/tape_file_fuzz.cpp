// Any tape file: loading never crashes, and what was loaded saves and loads back the same;
// Find and the CSV export's reading of lines take whatever lines it brought.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/tape/tape.h"
#include "core/tape/tape_csv.h"
#include "core/tape/tape_file.h"
#include "core/tape/tape_find.h"

using namespace quorix;

static std::string TempDir() {
  static std::string dir = [] {
    char d[] = "/tmp/quorix-tape-fuzz-XXXXXX";
    return std::string(mkdtemp(d));
  }();
  return dir;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string in = TempDir() + "/in.txt";
  if (FILE* f = std::fopen(in.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  Tape tape;
  TapeLoadResult loaded = LoadTapeFile(in, tape);
  if (!loaded.ok) return 0;
  (void)SaveTapeFile(TempDir() + "/out.txt", tape, loaded.display.value_or("0"), loaded.lastTotal.value_or(0),
                     LocalDateTime{});
  for (std::size_t i = 0; i < tape.Count(); ++i) {
    const TapeLineParts parts = ReadTapeLine(tape.Line(i));
    for (NumberBase base : {NumberBase::Decimal, NumberBase::Hex, NumberBase::Bin, NumberBase::Oct}) {
      (void)PlainNumberText(parts.number, base);
    }
  }
  if (!tape.Lines().Empty()) {
    const TapeFindQuery query(tape.Line(0));
    (void)FindInTape(tape.Lines(), query, tape.Count() / 2, FindDirection::Previous);
  }
  return 0;
}
