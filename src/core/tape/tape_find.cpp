#include "core/tape/tape_find.h"

namespace quorix {
namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether `needle` (no commas in it) stands in `text` with the commas of `text` left out. Lines
// are short: a plain walk beats calling memchr for each candidate.
bool HoldsWithoutCommas(std::string_view text, std::string_view needle) {
  const char first = needle.front();
  const std::size_t size = text.size();
  for (std::size_t at = 0; at < size; ++at) {
    if (text[at] != first) continue;
    std::size_t k = 1;
    for (std::size_t q = at + 1; k < needle.size() && q < size; ++q) {
      if (text[q] == needle[k]) {
        ++k;
      } else if (text[q] != ',') {
        break;
      }
    }
    if (k == needle.size()) return true;
  }
  return false;
}

// Whether `upperNeedle` (upper case) stands in `text`, in any case.
bool HoldsInAnyCase(std::string_view text, std::string_view upperNeedle) {
  if (upperNeedle.empty() || text.size() < upperNeedle.size()) return false;
  for (std::size_t at = 0; at + upperNeedle.size() <= text.size(); ++at) {
    std::size_t k = 0;
    while (k < upperNeedle.size() && Upper(text[at + k]) == upperNeedle[k]) ++k;
    if (k == upperNeedle.size()) return true;
  }
  return false;
}

}  // namespace

TapeFindQuery::TapeFindQuery(std::string_view typed, const NumberConvention& convention) {
  while (!typed.empty() && IsBlank(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && IsBlank(typed.back())) typed.remove_suffix(1);
  for (const char c : typed) text_ += Upper(c);
  const std::optional<std::string> commaDecimal = FromDecimalComma(typed, convention);
  if (commaDecimal) typed = *commaDecimal;
  if (!typed.empty() && typed.front() == '$') typed.remove_prefix(1);
  if (!typed.empty() && typed.back() == '%') typed.remove_suffix(1);
  std::string number;
  for (const char c : typed) {
    if (c != ',' && !IsBlank(c)) number += Upper(c);
  }
  if (ShowsNumber(number)) number_ = std::move(number);
}

bool TapeFindQuery::Matches(std::string_view line, std::string_view note) const {
  if (!note.empty() && HoldsInAnyCase(note, text_)) return true;
  if (number_.empty() || line.size() < number_.size()) return false;
  // The line's number is part of the line: a line that does not hold the query at all (the
  // most of them) is passed over before it is read.
  if (!HoldsWithoutCommas(line, number_)) return false;
  const TapeLineParts parts = ReadTapeLine(line);
  return !parts.number.empty() && HoldsWithoutCommas(parts.number, number_);
}

FindStep FindInTape(const TapeLines& lines, const TapeFindQuery& query, std::size_t start, FindDirection direction,
                    const TapeNotes* notes) {
  FindStep step;
  const std::size_t n = lines.Count();
  if (n == 0 || query.Empty()) return step;
  const bool next = direction == FindDirection::Next;
  if (start >= n) start = next ? 0 : n - 1;
  std::optional<std::size_t> first, last;
  // The notes are walked beside the lines, in the same order.
  const bool noted = notes != nullptr && !notes->empty();
  TapeNotes::const_iterator note = noted ? notes->begin() : TapeNotes::const_iterator{};
  for (std::size_t i = 0; i < n; ++i) {
    std::string_view noteText;
    if (noted) {
      while (note != notes->end() && note->first < i) ++note;
      if (note != notes->end() && note->first == i) noteText = note->second;
    }
    if (!query.Matches(lines.Line(i), noteText)) continue;
    ++step.count;
    if (!first) first = i;
    last = i;
    if (next ? (i >= start && !step.line) : i <= start) {
      step.line = i;
      step.rank = step.count;
    }
  }
  if (!step.line && step.count != 0) {
    // Round past the end (Next) or the top (Previous).
    step.line = next ? first : last;
    step.rank = next ? 1 : step.count;
  }
  return step;
}

}  // namespace quorix
