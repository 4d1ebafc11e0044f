// The Quorix tape file (.qtape): a saved tape that stays correctable. It keeps what Remember
// Tape keeps (the lines, the display, the whole calculator state and the record of how the tape
// was made) and the lines' marks, so a tape loaded from it can be corrected as if it had never
// been closed.
//
// The file is text: the first line "Quorix tape 1" (the format and its version), then the
// items of a remembered tape (remembered_tape.h) up to their "end" line, then one line
// "M <line> <marks>" for each line that carries a mark. Load Tape tells it from a tape text
// file by that first line, whatever the file's name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/engine/calculator.h"
#include "core/engine/remembered_tape.h"
#include "core/tape/tape_file.h"

namespace quorix {

inline constexpr std::string_view kQuorixTapeHeader = "Quorix tape 1";

// The file's text for the calculator and its tape.
std::string QuorixTapeText(Calculator& calc);
// Save Tape as a Quorix tape: written whole through the file-replacement writer; a tape beyond
// the bounds (those of the remembered tape, which are the tape file's) is refused with a reason.
TapeFileResult SaveQuorixTape(const std::string& path, Calculator& calc, const RememberedTapeBounds& bounds = {});

// What a file's first bytes say it is.
enum class TapeFileKind { Text, QuorixTape };
TapeFileKind KindOfTapeFile(std::string_view firstBytes);

struct TapeReadResult : TapeFileResult {
  bool cancelled = false;  // stopped by the progress callback; nothing changed
  TapeFileKind kind = TapeFileKind::Text;
};

// Load Tape: reads a tape text file or a Quorix tape, told apart by their content, and appends
// it to the calculator's tape. A text file's lines carry no record (the display and the last
// total come back, the calculation ends); a Quorix tape's lines come with their record, which
// goes on from there, and with the state it was saved with. On failure the tape and the state
// are as they were. `progress` as LoadTapeFile takes it.
TapeReadResult LoadAnyTapeFile(const std::string& path, Calculator& calc, const LoadProgress& progress = {},
                               const RememberedTapeBounds& bounds = {});
// The Quorix tape part of it, on the file's text.
TapeReadResult AppendQuorixTape(std::string_view text, Calculator& calc, const LoadProgress& progress = {},
                                const RememberedTapeBounds& bounds = {});

}  // namespace quorix
