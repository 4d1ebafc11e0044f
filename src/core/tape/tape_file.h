// Saving the tape to a text file and loading it back.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/number/number_text.h"
#include "core/tape/tape.h"

namespace quorix {

struct LocalDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
LocalDateTime CurrentLocalDateTime();

// "Tape Report (MM-DD-YYYY at HH:MM:SS)" preceded by 30 spaces.
std::string TapeHeading(const LocalDateTime& when);
// A tape line padded on the left to 30 characters (unchanged when it has 30 or more).
std::string PaddedTapeLine(std::string_view line);

struct TapeFileResult {
  bool ok = false;
  std::string error;  // the system's reason when not ok
};

class FileReplacement;
// Puts a file written for the tape in place (flushed, its folder too), with the reason for a
// failure as Save Tape words it.
TapeFileResult CommitTapeFile(FileReplacement& out);

// Writes heading, padded lines, empty line, "** " + display, "*** " + last total, CR LF line
// ends, written whole through FileReplacement. A failed save leaves an existing file as it was;
// a read-only file, or a tape larger than a load accepts, is refused with a reason.
TapeFileResult SaveTapeFile(const std::string& path, const Tape& tape, const std::string& displayText,
                            Real lastTotal, const LocalDateTime& when);

// The text Save Tape would write (Edit > Copy Tape), or none when the tape is larger than a
// load accepts.
std::optional<std::string> TapeFileText(const Tape& tape, const std::string& displayText, Real lastTotal,
                                        const LocalDateTime& when);

struct TapeLoadResult : TapeFileResult {
  bool cancelled = false;              // stopped by the progress callback; the tape is untouched
  std::optional<std::string> display;  // from the last "** " line
  std::optional<Real> lastTotal;       // from the last "***" line
};

// Reads a tape file (regular files only) and appends its lines (from the fourth on, leading
// spaces removed, "**" lines left out) without moving the current line. On failure the tape is untouched. The
// caller then ends the current calculation (Calculator::RestoreFromTape).
// `progress`, when given, is called after each block read with the bytes read so far and the
// file's size; returning false cancels the load.
using LoadProgress = std::function<bool(std::size_t bytesRead, std::size_t bytesTotal)>;
TapeLoadResult LoadTapeFile(const std::string& path, Tape& tape, const LoadProgress& progress = {});

}  // namespace quorix
