// Load Tape and Save Tape of a 1,000,000-line tape (about 32 MB), each against a floor measured
// in the same run, rounds interleaved, medians of the per-round ratios:
//   - Load Tape through the program (the file-road class, the tape, the view's update and the
//     repainted window) against a C++ getline loop into a std::vector<std::string>;
//   - reading and parsing alone (the core loader into an unshown tape), same floor;
//   - Save Tape (the core writer, flushed to disk) against `dd conv=fsync` of the same bytes;
//   - memory per tape line after a load (RSS growth / lines, and the peak), in a fresh process
//     each, against the 32 bytes of file per line.
// Usage: load_save_bench [lines]   (default 1000000)
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/settings/settings.h"
#include "core/tape/tape_file.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/tape_commands.h"

using namespace quorix;

namespace {

constexpr int kRounds = 7;

double Milliseconds(const QElapsedTimer& clock) { return static_cast<double>(clock.nsecsElapsed()) / 1e6; }

// A tape as the calculator writes it: sums with rules and totals, some red, some blue.
void FillTape(Tape& tape, std::size_t lines) {
  for (std::size_t i = 0; i < lines; ++i) {
    switch (i % 8) {
      case 0: tape.AddLineKeepCurrent("1,234.56  "); break;
      case 5: tape.AddLineKeepCurrent("--------------------------"); break;
      case 6: tape.AddLineKeepCurrent(std::to_string(i * 37) + ".25 ="); break;
      case 7: tape.AddLineKeepCurrent(""); break;
      default: tape.AddLineKeepCurrent(std::to_string(i % 1000) + ".5 " + (i % 3 ? "+" : "-"));
    }
  }
}

// The floor: the plainest C++ that reads a file's lines into memory.
std::size_t GetlineLoop(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
  return lines.size();
}

// kB of a field of /proc/self/status ("VmRSS:", "VmHWM:").
long StatusKilobytes(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
  }
  return 0;
}

// In a fresh process: the program's memory growth for one Load Tape (kB before, after, peak).
int MemoryChild(int argc, char** argv, const std::string& path) {
  QApplication app(argc, argv);
  CalculatorSession session(LocateSettings(QDir::currentPath().toStdString()));
  MainWindow window(session);
  window.show();
  QApplication::processEvents();
  const long before = StatusKilobytes("VmRSS:");
  window.TapeFiles().LoadFrom(QString::fromStdString(path));
  QApplication::processEvents();
  std::printf("%ld %ld %ld %zu\n", before, StatusKilobytes("VmRSS:"), StatusKilobytes("VmHWM:"), session.tape.Count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bench::PrepareEnvironment();
  if (argc == 3 && std::strcmp(argv[1], "--memory-child") == 0) return MemoryChild(argc, argv, argv[2]);
  const std::size_t lines = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1'000'000;

  QApplication app(argc, argv);
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  const std::string path = dir.filePath(QStringLiteral("tape.txt")).toStdString();
  const std::string saved = dir.filePath(QStringLiteral("saved.txt")).toStdString();
  const std::string copied = dir.filePath(QStringLiteral("copied.txt")).toStdString();
  {
    Tape tape;
    FillTape(tape, lines);
    if (!SaveTapeFile(path, tape, "1,234.56", 1234.56L, LocalDateTime{}).ok) return 1;
  }
  const auto fileBytes = static_cast<double>(QFileInfo(QString::fromStdString(path)).size());

  CalculatorSession session(LocateSettings(dir.path().toStdString()));
  MainWindow window(session);
  window.show();
  QApplication::processEvents();

  std::vector<double> loadRatio, parseRatio, saveRatio, floorMs, loadMs, parseMs, saveMs, ddMs;
  for (int round = 0; round < kRounds; ++round) {
    QElapsedTimer clock;
    clock.start();
    const std::size_t floorLines = GetlineLoop(path);
    floorMs.push_back(Milliseconds(clock));

    {
      Tape tape;
      clock.start();
      LoadTapeFile(path, tape);
      parseMs.push_back(Milliseconds(clock));
      if (tape.Count() + 5 != floorLines) std::fprintf(stderr, "line counts differ\n");
    }

    session.tape.Clear();
    QApplication::processEvents();
    clock.start();
    window.TapeFiles().LoadFrom(QString::fromStdString(path));
    QApplication::processEvents();  // the window repainted
    loadMs.push_back(Milliseconds(clock));

    clock.start();
    SaveTapeFile(saved, session.tape, "1,234.56", 1234.56L, LocalDateTime{});
    saveMs.push_back(Milliseconds(clock));

    QProcess dd;
    clock.start();
    dd.start(QStringLiteral("dd"), {QStringLiteral("if=") + QString::fromStdString(saved),
                                    QStringLiteral("of=") + QString::fromStdString(copied), QStringLiteral("bs=64K"),
                                    QStringLiteral("conv=fsync"), QStringLiteral("status=none")});
    dd.waitForFinished(-1);
    ddMs.push_back(Milliseconds(clock));

    loadRatio.push_back(loadMs.back() / floorMs.back());
    parseRatio.push_back(parseMs.back() / floorMs.back());
    saveRatio.push_back(saveMs.back() / ddMs.back());
  }

  // Memory, in fresh processes (the median of three).
  std::vector<double> perLine, peakPerLine;
  for (int round = 0; round < 3; ++round) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--memory-child"), QString::fromStdString(path)});
    child.waitForFinished(-1);
    long before = 0, after = 0, peak = 0;
    std::size_t count = 0;
    if (std::sscanf(child.readAllStandardOutput().constData(), "%ld %ld %ld %zu", &before, &after, &peak, &count) ==
            4 &&
        count > 0) {
      perLine.push_back(static_cast<double>(after - before) * 1024 / static_cast<double>(count));
      peakPerLine.push_back(static_cast<double>(peak - before) * 1024 / static_cast<double>(count));
    }
  }

  const double filePerLine = fileBytes / static_cast<double>(lines + 6);
  std::printf("tape file: %zu lines, %.1f MB; %d rounds, medians (ratios are medians of per-round ratios)\n",
              lines, fileBytes / 1e6, kRounds);
  std::printf("  floor, getline loop:        %8.1f ms\n", bench::Median(floorMs));
  std::printf("  Load Tape, window repainted:%8.1f ms   ratio %.2f  (aim <= 2)\n", bench::Median(loadMs),
              bench::Median(loadRatio));
  std::printf("  reading + parsing alone:    %8.1f ms   ratio %.2f  (aim <= 1.2)\n", bench::Median(parseMs),
              bench::Median(parseRatio));
  std::printf("  floor, dd bs=64K conv=fsync:%8.1f ms\n", bench::Median(ddMs));
  std::printf("  Save Tape:                  %8.1f ms   ratio %.2f  (aim <= 1.5)\n", bench::Median(saveMs),
              bench::Median(saveRatio));
  std::printf("  memory per line after Load Tape: %.1f B, peak %.1f B; file %.1f B per line: ratio %.2f (aim <= 64 B)\n",
              bench::Median(perLine), bench::Median(peakPerLine), filePerLine,
              bench::Median(peakPerLine) / filePerLine);
  return 0;
}
