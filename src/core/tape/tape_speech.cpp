/*
 * Turns a tape line into spoken words in two stages: a pattern and its parts are chosen from the
 * line's kind, mark or text, then the parts are put into the pattern. Keeping the stages apart
 * lets a caller translate the pattern in between, while SpokenTapeLine runs both at once in
 * English. A line of words that matches none of the known ones is spoken as it stands.
 */
#include "core/tape/tape_speech.h"

#include <array>
#include <optional>
#include <utility>

#include "core/number/number_base.h"
#include "core/tape/tape_line.h"
#include "core/ui_text.h"

namespace quorix {
namespace {

// A mark after the number, in words.
constexpr std::array<std::pair<std::string_view, const char*>, 13> kMarkWords = {{
    {"+", QUORIX_UI_TEXT("TapeSpeech", "%1 plus")},
    {"-", QUORIX_UI_TEXT("TapeSpeech", "%1 minus")},
    {"\xD7", QUORIX_UI_TEXT("TapeSpeech", "%1 times")},
    {"\xF7", QUORIX_UI_TEXT("TapeSpeech", "%1 divided by")},
    {"%", QUORIX_UI_TEXT("TapeSpeech", "%1 percent")},
    {"%+", QUORIX_UI_TEXT("TapeSpeech", "%1 percent plus")},
    {"%-", QUORIX_UI_TEXT("TapeSpeech", "%1 percent minus")},
    {"%\xD7", QUORIX_UI_TEXT("TapeSpeech", "%1 percent times")},
    {"%\xF7", QUORIX_UI_TEXT("TapeSpeech", "%1 percent divided by")},
    {"Tx", QUORIX_UI_TEXT("TapeSpeech", "%1 tax")},
    {"MS", QUORIX_UI_TEXT("TapeSpeech", "%1 memory store")},
    {"M+", QUORIX_UI_TEXT("TapeSpeech", "%1 memory add")},
    {"Copy", QUORIX_UI_TEXT("TapeSpeech", "%1 copied")},
}};

// A number and its mark: the mark in words, or as it stands when it has none.
SpokenWords NumberAndMark(std::string_view number, std::string_view mark) {
  // The whole mark must match, so "%+" is not taken for "%"; × and ÷ are compared as their single
  // Windows-1252 bytes.
  for (const auto& [shown, pattern] : kMarkWords) {
    if (shown == mark) return {pattern, std::string(number), {}};
  }
  return {"%1 %2", std::string(number), std::string(mark)};
}

const char* SystemWord(NumberBase system) {
  switch (system) {
    case NumberBase::Hex: return QUORIX_UI_TEXT("TapeSpeech", "hex");
    case NumberBase::Bin: return QUORIX_UI_TEXT("TapeSpeech", "binary");
    case NumberBase::Oct: return QUORIX_UI_TEXT("TapeSpeech", "octal");
    case NumberBase::Decimal: break;
  }
  return QUORIX_UI_TEXT("TapeSpeech", "decimal");
}

// "(Hex) FF =" names its system; a decimal total goes without.
const char* TotalPattern(std::optional<NumberBase> system) {
  // No system gives plain "total 4,367", while Decimal, when it is set, gives "total decimal
  // 4,367".
  if (!system) return QUORIX_UI_TEXT("TapeSpeech", "total %1");
  switch (*system) {
    case NumberBase::Hex: return QUORIX_UI_TEXT("TapeSpeech", "total hex %1");
    case NumberBase::Bin: return QUORIX_UI_TEXT("TapeSpeech", "total binary %1");
    case NumberBase::Oct: return QUORIX_UI_TEXT("TapeSpeech", "total octal %1");
    case NumberBase::Decimal: break;
  }
  return QUORIX_UI_TEXT("TapeSpeech", "total decimal %1");
}

}  // namespace

// The pattern points to a string literal and the parts are copies, so the result stays valid after
// the text behind the line is gone.
SpokenWords SpokenTapeWords(std::string_view line) {
  const TapeLineParts parts = ReadTapeLine(line);
  switch (parts.kind) {
    case TapeLineKind::Empty: return {QUORIX_UI_TEXT("TapeSpeech", "blank"), {}, {}};
    case TapeLineKind::Rule: return {QUORIX_UI_TEXT("TapeSpeech", "rule"), {}, {}};
    case TapeLineKind::Text: break;
    case TapeLineKind::Number: {
      // An error stands where the number would.
      const std::string number(parts.number.empty() ? line.substr(0, line.rfind(' ')) : parts.number);
      // "=", "CH" and "Chg" have no entry in kMarkWords, so they are dealt with before
      // NumberAndMark, which would speak the bare mark.
      if (parts.mark == "=") return {TotalPattern(parts.system), number, {}};
      if (parts.mark == "CH") return {QUORIX_UI_TEXT("TapeSpeech", "change %1"), number, {}};
      // The amount tendered, less the last total.
      if (parts.mark == "Chg") {
        return {QUORIX_UI_TEXT("TapeSpeech", "%1 tendered, less %2"), number,
                std::string(line.substr(line.find(" - ") + 3))};
      }
      if (parts.mark == "Copy") return {QUORIX_UI_TEXT("TapeSpeech", "copied %1"), number, {}};
      // A report's line ("Total Cost: $1,234.00") reads as it stands.
      if (parts.mark.empty() && parts.number.data() != line.data()) return {"%1", std::string(line), {}};
      // Here the number begins the line. The test above tells this by address, which relies on
      // parts.number being a view into the line and not a copy.
      if (parts.mark.empty()) return {"%1", number, {}};
      return NumberAndMark(number, parts.mark);
    }
  }
  // The lines of words the calculator writes itself.
  if (line.starts_with("Mem ") && line.ends_with(" Clear")) {
    // Ten characters are fixed, "Mem " and " Clear": "Mem 1 Clear" is 11 long, so one character
    // from position 4 is taken, "1".
    return {QUORIX_UI_TEXT("TapeSpeech", "memory %1 clear"), std::string(line.substr(4, line.size() - 10)), {}};
  }
  if (const std::optional<NumberBase> system = SwitchLineSystem(line)) return {SystemWord(*system), {}, {}};
  if (line == "Clear") return {QUORIX_UI_TEXT("TapeSpeech", "clear"), {}, {}};
  if (line == "No Change") return {QUORIX_UI_TEXT("TapeSpeech", "no change"), {}, {}};
  return {"%1", std::string(line), {}};
}

std::string FillSpokenPattern(std::string_view pattern, const SpokenWords& words) {
  std::string text;
  // One pass over the pattern: inserted text is not scanned again, so a "%1" inside a part stays
  // as it is. A "%" without 1 or 2 after it is copied.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
      const std::string& part = pattern[i + 1] == '1' ? words.first : words.second;
      ++i;
      if (!part.empty()) {
        text += part;
      } else if (i + 1 < pattern.size() && pattern[i + 1] == ' ') {
        ++i;  // the space after the missing part
      } else if (!text.empty() && text.back() == ' ') {
        // "%1 %2" with "5" and an empty second part has grown to "5 " here, and ends as "5".
        text.pop_back();  // or the one before it
      }
      continue;
    }
    text += pattern[i];
  }
  return text;
}

std::string SpokenTapeLine(std::string_view line) {
  const SpokenWords words = SpokenTapeWords(line);
  return FillSpokenPattern(words.pattern, words);
}

}  // namespace quorix
