// The number system of each tape line, for the commands that read numbers back from the tape
// (the CSV export): the record knows the system every step ran in, and what it knew of the
// lines before its start is kept when it starts again.
#include "core/engine/calculator.h"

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

}  // namespace quorix
