// Numbers read back from the tape's lines (the CSV export, Use Number), and the number system
// of each line they need: the record knows the system every step ran in, and what it knew of
// the lines before its start is kept when it starts again.
#include "core/engine/calculator.h"
#include "core/engine/corrections.h"
#include "core/tape/tape_csv.h"

namespace quorix {

std::vector<NumberSystemRun> Calculator::NumberSystemRuns() const {
  const std::size_t lines = tape_.Count();
  const std::size_t base = std::min(record_.BaseLine(), lines);
  std::vector<NumberSystemRun> runs;
  for (const NumberSystemRun& run : priorRuns_) {
    if (run.first < base) runs.push_back(run);
  }
  // From line `first` on, `system`: a run of its own unless the lines go on in the same system.
  const auto from = [&](std::size_t first, std::optional<NumberBase> system) {
    if (first >= lines) return;
    if (!runs.empty() && runs.back().first == first) runs.pop_back();
    if (runs.empty() || runs.back().system != system) runs.push_back({first, system});
  };
  if (base > 0 && runs.empty()) from(0, std::nullopt);
  from(base, NumberSystemOf(record_.Base().state.displayState));
  for (std::size_t i = 0; i < record_.Size(); ++i) {
    const EntryRecord::Step& step = record_.At(i);
    from(base + step.firstLine, NumberSystemOf(step.displayState));
  }
  // Lines the calculator did not write since its last step: a secondary window's report.
  if (recordEnd_ < lines) from(recordEnd_, std::nullopt);
  return runs;
}

bool Calculator::UseLineNumber(std::size_t line) {
  if (line >= tape_.Count()) return false;
  const TapeLineParts parts = ReadTapeLine(tape_.Line(line));
  const std::optional<NumberBase> written = SystemOfLine(tape_, NumberSystemRuns(), line);
  if (parts.number.empty() || !written) return false;
  // The digits the line shows, in the line's own system when it is the current one; else its
  // value written in the current one.
  std::string digits = *written == Base() ? RemoveChars(parts.number, ",") : PlainNumberText(parts.number, *written);
  if (digits.empty()) return false;
  if (*written != Base() && !IsDecimal()) digits = WriteInBase(TextToNumber(digits), Base());
  const std::optional<std::string> entry = Corrections::EntryTextFor(digits, Base());
  if (!entry) return false;
  EnterNumber(*entry);
  return true;
}

}  // namespace quorix
