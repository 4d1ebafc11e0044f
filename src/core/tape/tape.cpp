#include "core/tape/tape.h"

#include "core/number/number_text.h"

namespace quorix {
namespace {

bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool EndsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}
bool ReadsNegativeOrSubtracted(std::string_view line) {
  return TextToNumber(line) < 0 || EndsWith(line, " -");
}

}  // namespace

TapeColour LineColour(std::string_view line) {
  TapeColour colour = TapeColour::Default;
  if (ReadsNegativeOrSubtracted(line)) colour = TapeColour::Red;
  if (StartsWith(line, "Copy")) colour = TapeColour::Blue;
  if (EndsWith(line, "Clear")) colour = TapeColour::Blue;
  if (StartsWith(line, "(") && !EndsWith(line, "=")) colour = TapeColour::Blue;
  if (EndsWith(line, "...")) colour = TapeColour::Blue;
  if (EndsWith(line, "M+") || EndsWith(line, "MS")) colour = TapeColour::Blue;
  return colour;
}

TapeColour PrintColour(std::string_view line) {
  return ReadsNegativeOrSubtracted(line) ? TapeColour::Red : TapeColour::Default;
}

void Tape::AppendTapeLine(std::string_view text, std::string_view suffix) {
  std::string line(text);
  if (!suffix.empty()) {
    line += ' ';
    line.append(suffix);
  }
  lines_.push_back(std::move(line));
  Added(true);
}

void Tape::AddLineKeepCurrent(std::string_view line) {
  lines_.emplace_back(line);
  Added(false);
}

void Tape::Added(bool moveCurrent) {
  unsaved_ = true;
  const std::size_t index = lines_.size() - 1;
  if (listener_) listener_->LinesAppended(index, 1);
  if (moveCurrent) SetCurrentLine(index);
}

void Tape::SetCurrentLine(std::size_t index) {
  if (index >= lines_.size()) return;
  current_ = index;
  if (listener_) listener_->CurrentLineChanged(index);
}

void Tape::Clear() {
  lines_.clear();
  current_ = 0;
  unsaved_ = false;
  if (listener_) listener_->Cleared();
}

}  // namespace quorix
