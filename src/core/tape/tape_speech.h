// A tape line as a screen reader says it: the marks in words ("104.25 Tx" is "104.25 tax",
// "4,367 =" is "total 4,367"), a rule as "rule" and an empty line as "blank"; the numbers as
// the line shows them. The line on screen stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace quorix {

// The words for one line (Windows-1252 text in, the same out). Whatever goes before it (a
// note of the line, say) is the caller's to put in front.
std::string SpokenTapeLine(std::string_view line);

}  // namespace quorix
