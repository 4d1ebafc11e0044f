#include "core/tape/line_picking.h"

#include "core/tape/tape.h"
#include "core/tape/tape_line.h"

namespace quorix {
namespace {

bool IsStop(const Tape& tape, std::size_t line) { return !ReadTapeLine(tape.Line(line)).number.empty(); }

// The nearest stop from `from` on, walking by `step`; none before the tape's end.
std::optional<std::size_t> StopFrom(const Tape& tape, std::size_t from, int step) {
  for (std::size_t line = from; line < tape.Count(); line += static_cast<std::size_t>(step)) {
    if (IsStop(tape, line)) return line;
    if (line == 0 && step < 0) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::size_t> PickedLine(const Tape& tape, std::size_t picked, PickStep step) {
  const std::size_t count = tape.Count();
  if (count == 0) return std::nullopt;
  const std::optional<std::size_t> last = StopFrom(tape, count - 1, -1);
  if (!last) return std::nullopt;
  if (picked >= count) return step == PickStep::First ? StopFrom(tape, 0, 1) : last;
  std::optional<std::size_t> found;
  switch (step) {
    case PickStep::First: return StopFrom(tape, 0, 1);
    case PickStep::Last: return last;
    case PickStep::Previous:
      if (picked > 0) found = StopFrom(tape, picked - 1, -1);
      break;
    case PickStep::Next: found = StopFrom(tape, picked + 1, 1); break;
  }
  // At an end (or on a line that is no stop, with none beyond it): the nearest stop.
  if (found) return found;
  if (IsStop(tape, picked)) return picked;
  return step == PickStep::Previous ? StopFrom(tape, picked, 1) : StopFrom(tape, picked, -1);
}

}  // namespace quorix
