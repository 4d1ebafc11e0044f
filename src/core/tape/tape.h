// The paper tape: an ordered list of text lines, oldest first, with a current line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorix {

// One line's Windows-1252 text, stored exactly as appended. It points into the tape's own
// storage and stays valid until lines are removed (Clear, TruncateTo) or the tape is gone.
using TapeLine = std::string_view;

// The rule that closes a calculation or heads a report's results: 26 "-".
inline constexpr std::string_view kTapeRule = "--------------------------";
static_assert(kTapeRule.size() == 26);

enum class TapeColour { Default, Red, Blue };

// The colour a line is drawn in on screen; the last matching rule wins.
TapeColour LineColour(std::string_view line);
// The printout knows only red and black (Default).
TapeColour PrintColour(std::string_view line);

// Marks a line can carry besides its text (bits of a byte; 0 is a plain line).
enum TapeLineFlag : std::uint8_t {
  kLineCorrected = 1,  // written again by a correction of an earlier entry
};

// Lines stored compactly: the texts lie back to back in large blocks and each line costs
// one 8-byte entry besides its text. Neither an append nor a read copies more than the one
// line, nothing already stored ever moves, and a whole batch can be moved onto the end of
// another in one step (see AppendLines).
class TapeLines {
 public:
  TapeLines() = default;
  TapeLines(TapeLines&&) noexcept = default;
  TapeLines& operator=(TapeLines&&) noexcept = default;
  TapeLines(const TapeLines&) = delete;
  TapeLines& operator=(const TapeLines&) = delete;

  std::size_t Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  std::string_view Line(std::size_t index) const;
  std::uint8_t Flags(std::size_t index) const { return static_cast<std::uint8_t>(Entry(index) >> kFlagShift); }

  void Append(std::string_view text, std::uint8_t flags = 0) { Append(text, {}, flags); }
  // Appends text + " " + suffix (text alone when the suffix is empty) without a temporary.
  void Append(std::string_view text, std::string_view suffix, std::uint8_t flags = 0);
  void SetFlags(std::size_t index, std::uint8_t flags);
  // Moves every line of `other` onto the end (no text is copied); `other` is left empty.
  void AppendLines(TapeLines&& other);
  // Drops the lines from `count` on; nothing happens when there are no more than that.
  void TruncateTo(std::size_t count);
  void Clear() { *this = TapeLines(); }

  // Bytes held for the texts and the entries (what the storage costs, slack included).
  std::size_t BytesReserved() const;

 private:
  // An entry: block number (24 bits), offset in the block (32 bits), flags (8 bits). A line
  // ends where the next line of its block starts, or at the block's used size.
  static constexpr int kOffsetShift = 24;
  static constexpr int kFlagShift = 56;
  static constexpr std::uint64_t kBlockMask = (std::uint64_t{1} << kOffsetShift) - 1;
  static constexpr std::uint64_t kOffsetMask = (std::uint64_t{1} << 32) - 1;
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 18;  // a larger line gets a block of its own
  static constexpr int kEntryPageBits = 12;                        // entries in pages of 4,096
  static constexpr std::size_t kEntryPage = std::size_t{1} << kEntryPageBits;

  struct Block {
    std::unique_ptr<char[]> data;
    std::size_t used = 0;
    std::size_t capacity = 0;
  };

  std::uint64_t Entry(std::size_t index) const { return pages_[index >> kEntryPageBits][index & (kEntryPage - 1)]; }
  std::uint64_t& Entry(std::size_t index) { return pages_[index >> kEntryPageBits][index & (kEntryPage - 1)]; }
  static std::size_t BlockOf(std::uint64_t entry) { return static_cast<std::size_t>(entry & kBlockMask); }
  static std::size_t OffsetOf(std::uint64_t entry) {
    return static_cast<std::size_t>((entry >> kOffsetShift) & kOffsetMask);
  }
  char* Reserve(std::size_t bytes);  // room for one line's text at the end of the last block
  void PushEntry(std::uint64_t entry);

  std::vector<Block> blocks_;
  std::vector<std::unique_ptr<std::uint64_t[]>> pages_;
  std::size_t count_ = 0;
};

// A note on a line: a few words of the user's beside a number ("Rent"), never part of the
// line's text. At most kMostNoteBytes bytes of Windows-1252 text on one line.
inline constexpr std::size_t kMostNoteBytes = 80;
// The note as it is kept: control bytes become blanks, blanks around it go, and it is cut to
// kMostNoteBytes. Empty when nothing is left (an empty note removes one).
std::string NoteText(std::string_view text);
// Whether a line can carry a note: it shows a number (an entry, a total, a Tx, MS or Chg line),
// not a rule, an empty line or a line of words alone.
bool CanCarryNote(std::string_view line);
// The notes of a tape's lines, by line; most tapes have none, and then they cost nothing.
using TapeNotes = std::map<std::size_t, std::string>;

// Told about every change, so a view can follow the tape without asking for all of it.
class TapeListener {
 public:
  virtual ~TapeListener() = default;
  // Lines first .. first + count - 1 were added (one call for a whole batch).
  virtual void LinesAppended(std::size_t first, std::size_t count) = 0;
  // Lines from `count` on were removed (TruncateTo); Cleared() is told when all are gone.
  virtual void LinesRemoved(std::size_t count) = 0;
  // The text or flags of lines first .. first + count - 1 changed.
  virtual void LinesChanged(std::size_t first, std::size_t count) = 0;
  virtual void Cleared() = 0;
  virtual void CurrentLineChanged(std::size_t index) = 0;
};

class Tape {
 public:
  // Appends the text alone (empty suffix) or text + " " + suffix, and makes it current.
  void AppendTapeLine(std::string_view text, std::string_view suffix = {});
  // Appends a line without changing the current line (loading a tape file).
  void AddLineKeepCurrent(std::string_view line);
  // Appends a batch without changing the current line; the listener hears of it once.
  void AppendLines(TapeLines&& lines);
  // Makes line i the current line (scrolled into view).
  void SetCurrentLine(std::size_t index);
  // Drops the lines from `count` on. A current line among them becomes the new last line.
  void TruncateTo(std::size_t count);
  void SetLineFlags(std::size_t index, std::uint8_t flags);
  // Gives line `index` the note (NoteText of it); an empty one removes its note. False, and
  // nothing changed, when the line is not there or cannot carry a note.
  bool SetNote(std::size_t index, std::string_view note);
  void Clear();

  std::size_t Count() const { return lines_.Count(); }
  std::string_view Line(std::size_t index) const { return lines_.Line(index); }
  std::uint8_t LineFlags(std::size_t index) const { return lines_.Flags(index); }
  const TapeLines& Lines() const { return lines_; }
  // The current line, or Count() when there is none.
  std::size_t CurrentLine() const { return current_; }
  // The note of a line; empty when it has none. Lines that go take their notes with them.
  std::string_view Note(std::size_t index) const;
  bool HasNotes() const { return !notes_.empty(); }
  const TapeNotes& Notes() const { return notes_; }
  // The lowest line whose note was set or removed by SetNote since the last call; kNoChange
  // when none (notes that went with their lines are told by TakeChangedFrom).
  std::size_t TakeNotesChangedFrom() { return std::exchange(notesChangedFrom_, kNoChange); }

  // The lowest line whose text or marks changed, or that went, since the last call (lines
  // appended since do not count); kNoChange when none. What the session journal writes.
  static constexpr std::size_t kNoChange = static_cast<std::size_t>(-1);
  std::size_t TakeChangedFrom() { return std::exchange(changedFrom_, kNoChange); }

  // Whether lines were added since the tape was last saved or loaded (or cleared empty).
  bool HasUnsavedLines() const { return unsaved_; }
  void MarkSaved() { unsaved_ = false; }

  void SetListener(TapeListener* listener) { listener_ = listener; }

 private:
  void Added(std::size_t first, bool moveCurrent);

  void Changed(std::size_t from) { changedFrom_ = from < changedFrom_ ? from : changedFrom_; }

  TapeLines lines_;
  TapeNotes notes_;
  std::size_t current_ = 0;
  std::size_t changedFrom_ = kNoChange;
  std::size_t notesChangedFrom_ = kNoChange;
  bool unsaved_ = false;
  TapeListener* listener_ = nullptr;
};

}  // namespace quorix
