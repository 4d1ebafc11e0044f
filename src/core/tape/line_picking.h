// Picking a tape line from the keyboard: the stops are the lines that show a number (the
// lines a correction, Copy Line or Use Number can work on); rules, empty lines and lines of
// text are passed over.
#pragma once

#include <cstddef>
#include <optional>

namespace quorix {

class Tape;

enum class PickStep { Previous, Next, First, Last };

// The line a step picks, from the line picked now (`picked` at or past the tape's end: none).
// Previous and Next stay at the first and the last stop; with no line picked both pick the last
// stop. None when the tape has no line with a number.
std::optional<std::size_t> PickedLine(const Tape& tape, std::size_t picked, PickStep step);

}  // namespace quorix
