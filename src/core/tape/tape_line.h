// What a tape line shows, read from its text: the number on it and the key or mark beside it.
// Find and the CSV export read lines through this one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/number/number_base.h"

namespace quorix {

enum class TapeLineKind : std::uint8_t {
  Empty,   // an empty line (Feed, the end of a calculation)
  Rule,    // the rule above a total
  Number,  // a number with its key or mark; the number may be an error text ("Div0 Error ÷")
  Text,    // any other line: "Clear", "(Hex)", "Mem 1 Clear", a report's heading
};

struct TapeLineParts {
  TapeLineKind kind = TapeLineKind::Text;
  // The number as the line shows it, grouping and all ("1,250.00", "-3", "FF", "1.5E+20"); empty
  // when the line shows none, or an error text in its place.
  std::string_view number;
  // The key or mark beside the number: "+", "-", "×", "÷" (Windows-1252 bytes), "=", "%", "%+",
  // "%-", "%×", "%÷" (a percentage taken into a pending operation), "Tx", "MS", "M+", "CH" (the
  // change), "Chg" (the amount tendered), "Copy". Empty for the first number of a calculation, a
  // figure of a report and lines without a number.
  std::string_view mark;
  // The number system the line's form tells: a total that names it ("(Hex) FF ="), or decimal
  // for a report's figure ("Total Cost: $1,234.00"). None where only the tape around it can tell.
  std::optional<NumberBase> system;
};

// Reads one line. Lines the calculator writes are read by their form; a report's line
// ("Label: figure", "Result = figure unit") shows the figure after its label.
TapeLineParts ReadTapeLine(std::string_view line);

// Whether a text has the shape of a number the calculator shows in one of its systems: made of
// digits (0-9, A-F), the point, grouping commas and signs, with at least one digit. Which system,
// and whether it reads as a whole, is for the number's reader to say (IsNumberInBase).
bool ShowsNumber(std::string_view text);

// The number system a switch line ("(Hex)", "(Bin)", "(Oct)", "(Dec)") turns to; none for
// every other line.
std::optional<NumberBase> SwitchLineSystem(std::string_view line);

// Where the number system of the lines is known from how they were made: from line `first` on,
// up to the next run, the numbers are written in `system`; with no system, only the tape's own
// lines can tell (lines loaded from a file, or made before the calculator kept a record).
struct NumberSystemRun {
  std::size_t first = 0;
  std::optional<NumberBase> system;
  bool operator==(const NumberSystemRun&) const = default;
};

}  // namespace quorix
