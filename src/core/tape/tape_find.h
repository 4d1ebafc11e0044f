// Edit > Find: the next or previous tape line whose number holds what the user typed, and
// where that line stands among all the lines that match ("3 of 17").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/number/decimal_comma.h"
#include "core/tape/tape.h"
#include "core/tape/tape_line.h"

namespace quorix {

// What the user typed, read once. A line matches when its number as shown, grouping commas
// left out, holds the typed number: "1250" and "1,250" find "1,250.00" and "11,250 +", "-5"
// finds "-5 =" (a negative number), not "5 -" (5 subtracted); hexadecimal digits match in either
// case. A "$" before the typed number and a "%" after it are left out, as a report shows them;
// where the desktop writes decimals with a comma, "7,25" is 7.25. Rules, empty lines and lines
// without a number never match by their text. A line also matches when its note holds the typed
// text as it was typed, in any case ("rent" finds the line noted "Rent").
class TapeFindQuery {
 public:
  explicit TapeFindQuery(std::string_view typed, const NumberConvention& convention = {});

  // Whether the query can match anything at all (it holds something to look for).
  bool Empty() const { return number_.empty() && text_.empty(); }
  // Whether a line matches, by its number or by its note (empty: it has none).
  bool Matches(std::string_view line, std::string_view note = {}) const;

 private:
  std::string number_;  // upper case, no grouping; empty when the typed text holds no number
  std::string text_;    // the typed text, blanks around it left out, upper case: for notes
};

enum class FindDirection { Next, Previous };

struct FindStep {
  std::optional<std::size_t> line;  // the line found; none when no line matches
  std::size_t count = 0;            // the lines that match
  std::size_t rank = 0;             // the found line's place among them, from 1 at the top
};

// Looks from line `start` on (Next: start, start + 1, ...; Previous: start, start - 1, ...),
// round past either end of the tape to the other, for a matching line. A start beyond the last
// line starts at the first (Next) or the last (Previous). One pass over the tape, whatever the
// direction: the count and the rank are counted in the same pass. `notes`: the notes of the lines.
FindStep FindInTape(const TapeLines& lines, const TapeFindQuery& query, std::size_t start, FindDirection direction,
                    const TapeNotes* notes = nullptr);

}  // namespace quorix
