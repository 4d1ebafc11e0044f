// A tape line as a screen reader says it: the marks in words ("104.25 Tx" is "104.25 tax",
// "4,367 =" is "total 4,367"), a rule as "rule" and an empty line as "blank"; the numbers as
// the line shows them. The line on screen stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace quorix {

// The words for one line as a pattern and what goes into it: "total %1" with "4,367". The
// pattern is a text the user interface translates (context "TapeSpeech") before filling it in;
// the parts are the line's own (Windows-1252), numbers as shown.
struct SpokenWords {
  const char* pattern = "%1";
  std::string first;   // %1
  std::string second;  // %2
};
SpokenWords SpokenTapeWords(std::string_view line);

// `pattern` with %1 and %2 put in; an empty part takes a space beside it along, so that no
// doubled or stray space is said.
std::string FillSpokenPattern(std::string_view pattern, const SpokenWords& words);

// The words for one line (Windows-1252 text in, the same out), in English. Whatever goes before
// it (a note of the line, say) is the caller's to put in front.
std::string SpokenTapeLine(std::string_view line);

}  // namespace quorix
