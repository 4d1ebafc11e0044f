/*
 * Builds the printout in one pass: three opening entries, the heading and two empty ones, then one
 * per tape line, its note taken by the same index.
 */
#include "core/tape/tape_print.h"

namespace quorix {

std::vector<PrintLine> PrintoutLines(const Tape& tape, const LocalDateTime& when) {
  std::vector<PrintLine> lines;
  lines.reserve(tape.Count() + 3);
  lines.push_back({TapeHeading(when), TapeColour::Default, {}});
  lines.push_back({});
  lines.push_back({});
  for (std::size_t i = 0; i < tape.Count(); ++i) {
    const std::string_view line = tape.Line(i);
    lines.push_back({PaddedTapeLine(line), PrintColour(line), std::string(tape.Note(i))});
  }
  return lines;
}

}  // namespace quorix
