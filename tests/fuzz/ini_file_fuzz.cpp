// Any settings file: reading and rewriting it never crashes and keeps it readable.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/settings/ini_file.h"
#include "core/settings/settings.h"

using namespace quorix;

static std::string TempPath() {
  // Made once, on the first call, so all inputs of a run share one folder. mkdtemp writes the name
  // into dir, which therefore has to be a writable array.
  static std::string path = [] {
    char dir[] = "/tmp/quorix-ini-fuzz-XXXXXX";
    return std::string(mkdtemp(dir)) + "/Quorix.ini";
  }();
  return path;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = TempPath();
  // "wb" empties the file first, so nothing of the previous input remains.
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  IniFile ini(path);
  (void)ini.ReadValue("Main Settings", "TaxRate", "0");
  (void)ini.ReadValue("", "", "");
  (void)LoadMainSettings(ini);
  ini.WriteValue("Area Settings", "Length", "12");
  if (ini.ReadValue("Area Settings", "Length", "") != "12") __builtin_trap();
  ini.DeleteSection("Area Settings");
  // A deleted section must give the caller's default again.
  if (ini.ReadValue("Area Settings", "Length", "gone") != "gone") __builtin_trap();
  return 0;
}
