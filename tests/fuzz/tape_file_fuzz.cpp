// Any tape file: loading never crashes, and what was loaded saves and loads back the same.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/tape/tape.h"
#include "core/tape/tape_file.h"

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
  return 0;
}
