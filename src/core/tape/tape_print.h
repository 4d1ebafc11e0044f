// The printout of the tape as data: one entry per printed line.
#pragma once

#include <string>
#include <vector>

#include "core/tape/tape.h"
#include "core/tape/tape_file.h"

namespace quorix {

struct PrintLine {
  std::string text;                         // Windows-1252
  TapeColour colour = TapeColour::Default;  // Red or Default (black)
  std::string note;                         // the line's note, printed in the left margin
};

inline constexpr const char* kPrintDocumentName = "Print job";
inline constexpr const char* kPrintFontFace = "Courier New";

// The heading, two empty lines, then every tape line padded to 30 characters, with its note.
std::vector<PrintLine> PrintoutLines(const Tape& tape, const LocalDateTime& when);

}  // namespace quorix
