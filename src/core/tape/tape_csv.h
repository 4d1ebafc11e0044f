// File > Export Tape...: the tape as CSV for spreadsheets (RFC 4180): UTF-8, CR LF line ends,
// a header row, a field quoted where it holds a comma, a quote or a line break.
//
// One row a tape line; rules and empty lines are left out. The columns:
//   Line       the line's place on the tape, from 1 at the top
//   Text       the line as the tape shows it
//   Number     the number the line shows, plain: "." for the point, no grouping, every digit the
//              line shows ("1,250.00" gives 1250.00). A line of another number system gives the
//              value of its digits in decimal ("(Hex) FF =" gives 255), as the calculator reads
//              them back. Empty where the line shows no number, and where the system its digits
//              are written in cannot be told (a spreadsheet would take "10" for ten).
//   Key        the key or mark beside the number ("+", "=", "Tx", "MS", ...; TapeLineParts)
//   Note       the line's note
//   Corrected  "yes" where a correction wrote the line anew
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/tape/tape.h"
#include "core/tape/tape_file.h"
#include "core/tape/tape_line.h"

namespace quorix {

inline constexpr std::string_view kTapeCsvHeader = "Line,Text,Number,Key,Note,Corrected\r\n";

// The number a line shows, for the Number column: plain decimal text, or empty.
std::string PlainNumberText(std::string_view shown, NumberBase system);

// The number system line `line` is written in, as the export reads it: `systems` where it
// tells, else the tape's switch lines (see ExportTapeCsv); none where neither can tell.
std::optional<NumberBase> SystemOfLine(const Tape& tape, std::span<const NumberSystemRun> systems, std::size_t line);

// Writes the CSV of the tape through FileReplacement; a failed export leaves an existing file
// as it was. `systems` tells the number system of the lines where the caller knows it
// (Calculator::NumberSystemRuns); elsewhere the tape's switch lines ("(Hex)", "(Dec)") tell, and
// lines with none before them are decimal, unless the first switch after them is "(Dec)". The
// Note column holds the line's note.
TapeFileResult ExportTapeCsv(const std::string& path, const Tape& tape, std::span<const NumberSystemRun> systems);

}  // namespace quorix
