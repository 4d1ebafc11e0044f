// File > Remember Tape: the tape, the calculator's state and the record of how the tape was
// made, kept in one file from one run to the next, so that work goes on where it stopped and
// entries made before still can be corrected.
//
// The file is text: a first line naming the format, then one "name value" line per item; the
// notes of the lines, where there are any, come last ("notes <n>", then "N <line> <note>").
// Texts are kept byte for byte (bytes below 32, 127 and "\" written as \xHH); numbers of the
// calculator as the hexadecimal digits of their ten bytes, so they come back to the last bit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/calculator.h"
#include "core/engine/corrections.h"
#include "core/engine/state_text.h"
#include "core/tape/tape.h"

namespace quorix {

// The first line of the file.
inline constexpr std::string_view kRememberedTapeHeader = "Quorix remembered tape 1";

// What the reader accepts (the tape file's own limits): a tape of more lines, or a file of
// more bytes, is not read. The writer keeps to the same bounds, so whatever it writes reads
// back; a tape beyond them (typing goes on past any bound, and escaped text grows up to four
// times) is not written.
struct RememberedTapeBounds {
  std::size_t lines = 4'000'000;
  std::size_t bytes = std::size_t{256} << 20;
};

// The file's content for the calculator and its tape.
std::string RememberedTapeText(const Calculator& calc);
void WriteRememberedItems(StateTextWriter& writer, const Calculator& calc);

// What a remembered tape holds, read and not yet put back.
struct RememberedContent {
  TapeLines lines;                         // with their marks
  TapeNotes notes;                         // the notes of the lines
  std::optional<std::size_t> currentLine;  // the last line when none is given
  std::size_t loaded = 0;
  EngineSnapshot now;
  EntryRecord record;
};
// Reads the items from the first line to the "end" line (the session journal's first entry is
// a remembered tape too). False when they are damaged or beyond the bounds.
bool ReadRememberedItems(StateTextReader& reader, RememberedContent& content, const RememberedTapeBounds& bounds = {});
// Puts them into a calculator whose tape is empty. False, and nothing changed, when the tape
// is not empty or the record does not give the tape and the state; `replay` hears how the
// check's replay goes and stops it by answering false.
bool PutBackRemembered(RememberedContent content, Calculator& calc, const Corrections::Progress& replay = {});
// The same after the lines the tape already has (a Quorix tape file loaded, tape_document_file.h):
// the record goes on from the content's own, so its lines can be corrected and the ones before
// them cannot; they count as loaded from a file. The current line stays where it was. False,
// and the tape as it was, when the record does not give the lines and the state.
bool AppendRemembered(RememberedContent content, Calculator& calc, const Corrections::Progress& replay = {});
// Puts a remembered tape back: the tape's lines, the state and the record. False when the text
// is damaged, beyond the bounds, or its record does not give its tape, and then nothing is
// changed. `progress`, when given, hears how far the restore has come (reading the lines, then
// replaying the record to check it) and stops it by answering false, which also changes nothing.
bool RestoreRememberedTape(std::string_view text, Calculator& calc, const Corrections::Progress& progress = {},
                           const RememberedTapeBounds& bounds = {});

// Writes the file through the file-replacement writer as a file of the program's own (its
// folder made 0700 where missing, the file 0600, never written through a link); 0 or the
// error number: EFBIG, with nothing written, when the tape is beyond the bounds.
int WriteRememberedTape(const std::string& path, const Calculator& calc, const RememberedTapeBounds& bounds = {});
enum class RememberedRead { Restored, Missing, Damaged, Cancelled };
// Reads the file into the calculator (which has an empty tape); Cancelled when `progress` stopped it.
RememberedRead ReadRememberedTape(const std::string& path, Calculator& calc, const Corrections::Progress& progress = {},
                                  const RememberedTapeBounds& bounds = {});

// A remembered tape that cannot be read is kept aside as path + ".damaged-yyyyMMdd-HHmmss".
// Removes all but the newest kKeptDamagedTapes of those; returns how many were removed.
inline constexpr std::size_t kKeptDamagedTapes = 3;
int RemoveOldDamagedTapes(const std::string& path);

}  // namespace quorix
