// The paper tape: an ordered list of text lines, oldest first, with a current line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorix {

using TapeLine = std::string;  // Windows-1252 text, stored exactly as appended

// The rule that closes a calculation or heads a report's results: 26 "-".
inline constexpr std::string_view kTapeRule = "--------------------------";
static_assert(kTapeRule.size() == 26);

enum class TapeColour { Default, Red, Blue };

// The colour a line is drawn in on screen; the last matching rule wins.
TapeColour LineColour(std::string_view line);
// The printout knows only red and black (Default).
TapeColour PrintColour(std::string_view line);

// Told about every change, so a view can follow the tape without asking for all of it.
class TapeListener {
 public:
  virtual ~TapeListener() = default;
  virtual void LinesAppended(std::size_t first, std::size_t count) = 0;
  virtual void Cleared() = 0;
  virtual void CurrentLineChanged(std::size_t index) = 0;
};

class Tape {
 public:
  // Appends the text alone (empty suffix) or text + " " + suffix, and makes it current.
  void AppendTapeLine(std::string_view text, std::string_view suffix = {});
  // Appends a line without changing the current line (loading a tape file).
  void AddLineKeepCurrent(std::string_view line);
  // Makes line i the current line (scrolled into view).
  void SetCurrentLine(std::size_t index);
  void Clear();

  std::size_t Count() const { return lines_.size(); }
  const TapeLine& Line(std::size_t index) const { return lines_[index]; }
  // The current line, or Count() when there is none.
  std::size_t CurrentLine() const { return current_; }

  // Whether lines were added since the tape was last saved or loaded (or cleared empty).
  bool HasUnsavedLines() const { return unsaved_; }
  void MarkSaved() { unsaved_ = false; }

  void SetListener(TapeListener* listener) { listener_ = listener; }

 private:
  void Added(bool moveCurrent);

  std::vector<TapeLine> lines_;
  std::size_t current_ = 0;
  bool unsaved_ = false;
  TapeListener* listener_ = nullptr;
};

}  // namespace quorix
