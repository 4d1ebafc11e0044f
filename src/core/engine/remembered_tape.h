// File > Remember Tape: the tape, the calculator's state and the record of how the tape was
// made, kept in one file from one run to the next, so that work goes on where it stopped and
// entries made before still can be corrected.
//
// The file is text: a first line naming the format, then one "name value" line per item.
// Texts are kept byte for byte (bytes below 32, 127 and "\" written as \xHH); numbers of the
// calculator as the hexadecimal digits of their ten bytes, so they come back to the last bit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/calculator.h"
#include "core/engine/state_text.h"
#include "core/tape/tape.h"

namespace quorix {

// The first line of the file.
inline constexpr std::string_view kRememberedTapeHeader = "Quorix remembered tape 1";
// A larger file is not read (the tape file's own limit).
inline constexpr std::size_t kRememberedTapeMostBytes = std::size_t{256} << 20;
// Nor a tape of more lines.
inline constexpr std::size_t kRememberedTapeMostLines = 4000000;

// The file's content for the calculator and its tape.
std::string RememberedTapeText(const Calculator& calc);
void WriteRememberedItems(StateTextWriter& writer, const Calculator& calc);

// What a remembered tape holds, read and not yet put back.
struct RememberedContent {
  TapeLines lines;  // with their marks
  std::optional<std::size_t> currentLine;  // the last line when none is given
  std::size_t loaded = 0;
  EngineSnapshot now;
  EntryRecord record;
};
// Reads the items from the first line to the "end" line (the session journal's first entry is
// a remembered tape too). False when they are damaged.
bool ReadRememberedItems(StateTextReader& reader, RememberedContent& content);
// Puts them into a calculator whose tape is empty. False, and nothing changed, when the tape
// is not empty or the record does not give the tape and the state.
bool PutBackRemembered(RememberedContent content, Calculator& calc);
// Puts a remembered tape back: the tape's lines, the state and the record. False when the text
// is damaged or its record does not give its tape, and then nothing is changed.
bool RestoreRememberedTape(std::string_view text, Calculator& calc);

// Writes the file through the file-replacement writer; 0 or the error number.
int WriteRememberedTape(const std::string& path, const Calculator& calc);
enum class RememberedRead { Restored, Missing, Damaged };
// Reads the file into the calculator (which has an empty tape).
RememberedRead ReadRememberedTape(const std::string& path, Calculator& calc);

}  // namespace quorix
