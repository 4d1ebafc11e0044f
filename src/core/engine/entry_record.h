// The record of what produced the tape: every operation in order, with the number text it
// read from the display (exactly as read) and the settings it depended on. Replaying it from
// its start on a fresh calculator gives the same tape, display and state, so one entry can
// be changed and everything after it recalculated.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/engine/calc_state.h"
#include "core/number/number_base.h"

namespace quorix {

// One kind per operation the record can replay.
enum class StepKind : std::uint8_t {
  Digit,  // arg: 0..15
  Point,
  Sign,
  Back,
  ClearEntry,
  Clear,
  Add,
  Subtract,
  Multiply,
  Divide,
  Equals,
  Second,
  MemoryClear,
  MemoryRecall,
  MemoryStore,
  MemoryAdd,
  Percent,
  AddTax,
  Change,
  Reciprocal,
  Feed,
  SelectBase,      // arg: 0..3
  ChooseGrouping,
  ChooseDecimals,  // arg: the mode
  ChooseAutoDecimal,
  Copy,         // text: what it put on the clipboard
  Paste,        // text: the clipboard's text; arg 1: what the record's latest Copy copied
  SetTaxRate,   // text: the rate's four bytes
  EndEntry,
  EnterNumber,  // text: a corrected entry, typed as a whole
  kCount,
};

// Whether a pasted text is a number of the system (blanks around it allowed): only such a
// paste is replayed, since what a correction would make of other text cannot be foreseen.
bool IsPastedNumber(std::string_view text, NumberBase base);

// What an operation does with the number on display. Each kind has one role: EntryRoleOf
// names every kind, so a new kind is not built without a warning until it is given one.
enum class EntryRole : std::uint8_t {
  Builds,    // builds the number the next step reads: typing, CE, recall, paste, a corrected entry
  Alters,    // changes the number shown into the one the next step reads: +/-, Back, 1/x
  Operator,  // + - × ÷: takes the displayed number, prints it, and makes its operation pending
  Reads,     // =, %, +Tax, MS, M+, Chg: takes the displayed number and prints it on a line of its own
  Leaves,    // leaves the displayed number as it is: 2nd, Feed, Copy, MC, settings
  Views,     // may change how the number shown reads: number system, decimals, grouping
  Clears,    // C: clears the number and the calculation
};
EntryRole EntryRoleOf(StepKind kind);

// Operations that build or alter the number the next step reads.
inline bool FormsEntry(StepKind kind) {
  const EntryRole role = EntryRoleOf(kind);
  return role == EntryRole::Builds || role == EntryRole::Alters;
}
// Operations that take the displayed number and print it on a tape line of their own.
inline bool ReadsEntry(StepKind kind) {
  const EntryRole role = EntryRoleOf(kind);
  return role == EntryRole::Reads || role == EntryRole::Operator;
}
inline bool LeavesEntry(StepKind kind) { return EntryRoleOf(kind) == EntryRole::Leaves; }
inline bool IsOperatorKey(StepKind kind) { return EntryRoleOf(kind) == EntryRole::Operator; }

// Everything of the calculator that a replay must reproduce, apart from the tape.
struct EngineSnapshot {
  CalcState state;
  std::string display = "0";
  std::array<std::string, 3> status{"Mem 1", "Mem 2 ", "0 Items"};
  int selectedBase = -1;
  bool decimalKeysEnabled = true;
  bool checkDigitGrouping = false;
  int checkedDecimals = -1;
  bool checkAutoDecimal = false;
  std::int64_t shownItemCount = -1;
};
// Whether two snapshots are the same to the last bit of every number.
bool Identical(const EngineSnapshot& a, const EngineSnapshot& b);

// Why the record starts where it does: the lines before it carry no record.
enum class RecordStart : std::uint8_t {
  Start,        // the program started (or the settings were applied)
  ClearedTape,  // CT
  LoadedTape,   // Load Tape: the loaded lines came from a file
  Report,       // a secondary window wrote its report or conversion on the tape
  Paste,        // a pasted text that is not a number
  Outside,      // the tape was changed behind the calculator's back
};

class EntryRecord {
 public:
  // Bits of Step::flags.
  static constexpr std::uint8_t kGrouping = 1, kAutoDecimal = 2, kSecondBank = 4, kEntryLine = 8, kPending = 16;

  // One step as the record gives it back. It is kept far smaller: its kind, argument and two
  // flags in two bytes, its line as the lines the step before wrote, its settings in a list of
  // the steps where they changed, and its text, when it has one, in a store of texts.
  struct Step {
    std::uint32_t firstLine = 0;  // the tape lines the record had made before this step
    float taxRate = 0;            // the settings this step ran with ...
    StepKind kind = StepKind::Feed;
    std::uint8_t arg = 0;
    std::uint8_t displayState = kFloatingDecimals;  // number system and decimals
    std::uint8_t decimalSetting = kFloatingDecimals;
    std::uint8_t flags = 0;  // ... grouping, auto decimal, bank, and what it read
  };

  // Starts again, empty, at tape line `baseLine` with the calculator as `base`.
  void Restart(RecordStart why, std::size_t baseLine, EngineSnapshot base);
  void Append(const Step& step, std::string_view text);
  // Appends step i of another record (its text with it).
  void AppendFrom(const EntryRecord& other, std::size_t i);
  // Drops the steps from `count` on.
  void TruncateTo(std::size_t count);

  std::size_t Size() const { return words_.Size(); }
  // Step i; going through the steps in order (either way) costs little a step.
  Step At(std::size_t i) const;
  // Its text; valid until the record changes.
  std::string_view Text(std::size_t i) const;
  // Whether the text store can take `bytes` more.
  bool HasRoomFor(std::size_t bytes) const;

  RecordStart Why() const { return why_; }
  std::size_t BaseLine() const { return baseLine_; }
  void SetBaseLine(std::size_t line) { baseLine_ = line; }
  const EngineSnapshot& Base() const { return base_; }

  // The step whose entry line is tape line `line` (counted from the record's start), given
  // how many lines the record has made; none when that line shows no entry.
  std::optional<std::size_t> EntryStepOfLine(std::size_t line, std::size_t lineCount) const;
  // The steps that built the number step i reads: the run of entry-forming steps before it,
  // with steps that leave the display alone among them, and changes of the view (number
  // system, decimals, grouping) that the number shown went through on its way to step i.
  struct EntryRun {
    std::size_t begin = 0;  // steps [begin, i)
    // The number shown at `begin` is part of it, and was made before the record starts.
    bool carried = false;
  };
  EntryRun EntryRunOf(std::size_t i) const;
  // The last Copy step, if the record has one.
  std::optional<std::size_t> LatestCopy() const { return latestCopy_; }

  // What changed since the last call (what the session journal writes): whether the record
  // started again, and the lowest step that was written again in place (steps appended since
  // do not count; kNoChange when none).
  static constexpr std::size_t kNoChange = static_cast<std::size_t>(-1);
  struct Changes {
    bool restarted = false;
    std::size_t from = kNoChange;
  };
  Changes TakeChanges() { return std::exchange(changes_, Changes()); }
  // Takes the steps of a replay of this record (`replayed`, whose start is this one's), at
  // tape line `baseLine`: only the steps from the first that differs count as changed.
  void ReplaceWith(EntryRecord&& replayed, std::size_t baseLine);

  // Bytes the steps and texts take, and bytes held for them, to show what a long tape costs.
  std::size_t BytesUsed() const;
  std::size_t BytesReserved() const;

 private:
  // Elements in chunks of a fixed size (the first grows up to it), so that a long record
  // holds little more than it uses and never moves what it holds to grow.
  template <typename T, std::size_t kChunk>
  class Chunked {
   public:
    std::size_t Size() const { return size_; }
    const T& operator[](std::size_t i) const { return chunks_[i / kChunk][i % kChunk]; }
    void Push(const T& value) {
      if (chunks_.empty() || chunks_.back().size() == kChunk) {
        chunks_.emplace_back();
        if (chunks_.size() > 1) chunks_.back().reserve(kChunk);
      }
      chunks_.back().push_back(value);
      ++size_;
    }
    void TruncateTo(std::size_t count) {
      if (count >= size_) return;
      chunks_.resize((count + kChunk - 1) / kChunk);
      if (!chunks_.empty()) chunks_.back().resize(count - (chunks_.size() - 1) * kChunk);
      size_ = count;
    }
    void Clear() {
      chunks_.clear();
      size_ = 0;
    }
    std::size_t BytesUsed() const { return size_ * sizeof(T) + chunks_.size() * sizeof(std::vector<T>); }
    std::size_t BytesReserved() const {
      std::size_t bytes = chunks_.capacity() * sizeof(std::vector<T>);
      for (const std::vector<T>& c : chunks_) bytes += c.capacity() * sizeof(T);
      return bytes;
    }

   private:
    std::vector<std::vector<T>> chunks_;
    std::size_t size_ = 0;
  };

  // The settings from step `from` on (until the next change).
  struct Settings {
    std::uint32_t from = 0;
    float taxRate = 0;
    std::uint8_t displayState = kFloatingDecimals;
    std::uint8_t decimalSetting = kFloatingDecimals;
    std::uint8_t flags = 0;  // kGrouping, kAutoDecimal, kSecondBank
  };
  // Where a text starts: its chunk in the high half, its place in the chunk in the low.
  using TextPlace = std::uint64_t;
  // Every kBlock-th step: its line and where the text of the first step with one from there
  // on starts.
  static constexpr std::size_t kBlock = 32;
  struct Mark {
    TextPlace text = 0;
    std::uint32_t line = 0;
  };
  // A step's line or argument beyond what its two bytes hold.
  struct Beyond {
    std::uint32_t step = 0;
    std::uint32_t value = 0;
  };
  // Where a walk through the steps stands: step i, its line, and where its text (or the next
  // one's) starts.
  struct Cursor {
    std::size_t step = 0;
    std::uint32_t line = 0;
    TextPlace text = 0;
  };

  std::uint32_t Escaped(const std::vector<Beyond>& list, std::size_t i) const;
  // A walk at step i (i < Size()).
  void ForgetWalks() const;
  const Cursor& Seek(std::size_t i) const;
  // The bytes a text takes in the store and where it starts, from where one would start.
  TextPlace TextStart(TextPlace at) const;
  std::size_t TextLength(TextPlace start, std::size_t* header) const;
  const Settings& SettingsOf(std::size_t i) const;
  StepKind KindAt(std::size_t i) const;

  Chunked<std::uint16_t, 8192> words_;  // kind, flags, the lines before, argument
  std::vector<std::string> texts_;      // texts, each with its length before it
  std::vector<Mark> marks_;
  std::vector<Settings> settings_;
  std::vector<Beyond> lines_, args_;
  std::uint32_t lastLine_ = 0;  // the line of the last step
  TextPlace textEnd_ = 0;       // where the texts end
  std::size_t textBytes_ = 0;   // text bytes held
  // Two walks, for a caller that goes through the steps looking at each and the next.
  mutable std::array<Cursor, 2> cursors_{Cursor{static_cast<std::size_t>(-1)}, Cursor{static_cast<std::size_t>(-1)}};
  mutable std::size_t lastCursor_ = 0;
  RecordStart why_ = RecordStart::Start;
  std::size_t baseLine_ = 0;
  EngineSnapshot base_;
  std::optional<std::size_t> latestCopy_;
  Changes changes_;
};

}  // namespace quorix
