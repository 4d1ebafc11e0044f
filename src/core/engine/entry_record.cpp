/*
 * Packs each calculator operation into a sixteen-bit word and rebuilds it on demand. Append splits
 * a step into that word and side lists for large values, runs of equal settings and
 * length-prefixed texts. At and Text put it together again through Seek, which walks forward from
 * a mark or a kept cursor, because a word holds only a difference in lines and no text position.
 * Cutting or restarting the record must therefore drop the cursors. On top of this, EntryRunOf
 * finds the steps that made a number, and ReplaceWith finds the lowest step a replay changed.
 */
#include "core/engine/entry_record.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/engine/state_fields.h"
#include "core/number/display_state.h"

namespace quorix {

// Trims blanks and tabs, then scans once from the left and accepts only if the scan reaches the
// end. "-1,234.5e3" passes; "1.2,3" fails because a comma may not follow the point, and "12e"
// fails because the exponent has no digits.
bool IsPastedNumber(std::string_view text, NumberBase base) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // Outside decimal there is no sign, point, comma or exponent: each character must be a digit of
  // the system, and an empty text is refused because all_of would accept it.
  if (base != NumberBase::Decimal) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [base](char c) { return IsDigitOf(c, base); });
  }
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else if (c != ',' || point) {
      // Leaves the loop at a second point, a comma after the point, or any other character; only
      // an exponent may still follow.
      break;
    }
  }
  // Refuses texts such as "", "-", "." and "e5", which have no digit before the exponent.
  if (!digits) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == start) return false;
  }
  return i == text.size();
}

// The switch has no default, so that the compiler can warn of a kind left out. Clear and kCount
// leave the switch and share the return at the end.
EntryRole EntryRoleOf(StepKind kind) {
  switch (kind) {
    case StepKind::Digit:
    case StepKind::Point:
    case StepKind::ClearEntry:
    case StepKind::MemoryRecall:
    case StepKind::Paste:
    case StepKind::EnterNumber:
      return EntryRole::Builds;
    case StepKind::Sign:
    case StepKind::Back:
    case StepKind::Reciprocal:
      return EntryRole::Alters;
    case StepKind::Add:
    case StepKind::Subtract:
    case StepKind::Multiply:
    case StepKind::Divide:
      return EntryRole::Operator;
    case StepKind::Equals:
    case StepKind::Percent:
    case StepKind::AddTax:
    case StepKind::MemoryStore:
    case StepKind::MemoryAdd:
    case StepKind::Change:
      return EntryRole::Reads;
    case StepKind::Second:
    case StepKind::Feed:
    case StepKind::Copy:
    case StepKind::MemoryClear:
    case StepKind::ChooseAutoDecimal:
    case StepKind::SetTaxRate:
    case StepKind::EndEntry:
      return EntryRole::Leaves;
    case StepKind::SelectBase:
    case StepKind::ChooseGrouping:
    case StepKind::ChooseDecimals:
      return EntryRole::Views;
    case StepKind::Clear:
    case StepKind::kCount:  // names no operation
      break;
  }
  return EntryRole::Clears;
}

namespace {

// Whether a step changed how the shown number reads (it then ends the entry being typed);
// the View menu's items do nothing outside the decimal system.
bool ChangesView(const EntryRecord::Step& s) {
  const bool decimal = NumberSystemOf(s.displayState) == NumberBase::Decimal;
  switch (s.kind) {
    // Choosing a valid system counts as a change even when it is the one already in use; an
    // argument out of range does not.
    case StepKind::SelectBase: return s.arg < kNumberSystems.size();
    case StepKind::ChooseGrouping: return decimal;
    case StepKind::ChooseDecimals: return decimal && DecimalModeFromNumber(s.arg).has_value();
    case StepKind::Digit:
    case StepKind::Point:
    case StepKind::Sign:
    case StepKind::Back:
    case StepKind::ClearEntry:
    case StepKind::Clear:
    case StepKind::Add:
    case StepKind::Subtract:
    case StepKind::Multiply:
    case StepKind::Divide:
    case StepKind::Equals:
    case StepKind::Second:
    case StepKind::MemoryClear:
    case StepKind::MemoryRecall:
    case StepKind::MemoryStore:
    case StepKind::MemoryAdd:
    case StepKind::Percent:
    case StepKind::AddTax:
    case StepKind::Change:
    case StepKind::Reciprocal:
    case StepKind::Feed:
    case StepKind::ChooseAutoDecimal:
    case StepKind::Copy:
    case StepKind::Paste:
    case StepKind::SetTaxRate:
    case StepKind::EndEntry:
    case StepKind::EnterNumber:
    case StepKind::kCount:
      break;
  }
  return false;
}

}  // namespace

// Compares the fields that ForEachStateField visits in both snapshots. After the first difference
// the remaining fields are still visited but no longer compared.
bool Identical(const EngineSnapshot& a, const EngineSnapshot& b) {
  bool same = true;
  ForEachStateField(
      [&same](const StateField&, const auto& x, const auto& y) { same = same && SameStateValue(x, y); }, a, b);
  return same;
}

namespace {

// A step's two bytes: its kind, whether it read an entry, whether an operation was pending,
// whether it has a text, the lines the step before it wrote, and its argument (the last two
// with a value that says "beyond", kept in a list of their own).
constexpr unsigned kKindBits = 0x1F, kEntryBit = 0x20, kPendingBit = 0x40, kTextBit = 0x80;
constexpr unsigned kLineShift = 8, kLineBeyond = 7, kArgShift = 11, kArgBeyond = 31;
static_assert(static_cast<unsigned>(StepKind::kCount) <= kKindBits + 1, "a step's kind fits its five bits");
// The flags that go with the settings. kEntryLine and kPending have bits in the word instead, so
// that a change in them does not start a new settings run.
constexpr std::uint8_t kSettingFlags = EntryRecord::kGrouping | EntryRecord::kAutoDecimal | EntryRecord::kSecondBank;
// Texts are kept in chunks of this many bytes (one longer text has a chunk of its own).
constexpr std::size_t kTextChunk = std::size_t{64} << 10;

constexpr std::uint64_t ChunkOf(std::uint64_t place) { return place >> 32; }
constexpr std::uint64_t OffsetOf(std::uint64_t place) { return place & 0xFFFFFFFFu; }

// Bytes the length before a text takes, at seven bits a byte: 127 needs one, 128 needs two. It
// must agree with the loop in Append that writes the length.
std::size_t HeaderBytes(std::size_t length) {
  std::size_t n = 1;
  while (length >= 0x80) {
    length >>= 7;
    ++n;
  }
  return n;
}

}  // namespace

void EntryRecord::Restart(RecordStart why, std::size_t baseLine, EngineSnapshot base) {
  words_.Clear();
  texts_.clear();
  marks_.clear();
  settings_.clear();
  lines_.clear();
  args_.clear();
  lastLine_ = 0;
  textEnd_ = 0;
  textBytes_ = 0;
  // The cursors hold places in the steps just cleared.
  ForgetWalks();
  why_ = why;
  baseLine_ = baseLine;
  base_ = std::move(base);
  latestCopy_.reset();
  // A restart outweighs any lower step noted before, so the earlier mark is dropped with it.
  changes_ = {true, kNoChange};
}

// Works out the changes while both records still exist, then moves the replay in and puts back the
// line and the changes, which the move has overwritten. Changes not yet taken are kept and only
// widened.
void EntryRecord::ReplaceWith(EntryRecord&& replayed, std::size_t baseLine) {
  Changes changes = changes_;
  if (replayed.why_ != why_ || !Identical(replayed.base_, base_)) {
    changes.restarted = true;
  } else {
    std::size_t same = 0;
    const std::size_t common = std::min(Size(), replayed.Size());
    // Compares the tax rate by its bytes, so a rate that is not a number equals itself and 0
    // differs from -0.
    const auto sameStep = [](const Step& a, const Step& b) {
      return a.firstLine == b.firstLine && std::memcmp(&a.taxRate, &b.taxRate, sizeof a.taxRate) == 0 &&
             a.kind == b.kind && a.arg == b.arg && a.displayState == b.displayState &&
             a.decimalSetting == b.decimalSetting && a.flags == b.flags;
    };
    while (same < common && sameStep(At(same), replayed.At(same)) && Text(same) == replayed.Text(same)) ++same;
    // If this record is wholly a prefix of the replay, the extra steps count as appended and
    // nothing is marked. With 10 steps and a first difference at step 4, from becomes 4, or stays
    // lower if it already was.
    if (same < Size()) changes.from = std::min(changes.from, same);
  }
  *this = std::move(replayed);
  baseLine_ = baseLine;
  changes_ = changes;
}

// Keeps the total within 32 bits, the width of an offset inside a chunk. Subtracting from the
// limit keeps a huge request from wrapping round. Append does not ask this itself.
bool EntryRecord::HasRoomFor(std::size_t bytes) const {
  return bytes <= std::numeric_limits<std::uint32_t>::max() - textBytes_;
}

// Steps must come in order, since the line is stored as the distance from the step before. Size()
// grows only at the Push near the end, so i is this step's index for all the side lists.
void EntryRecord::Append(const Step& step, std::string_view text) {
  const std::size_t i = Size();
  // Step 0, 32, 64 and so on leave a mark with their absolute line and text place, which lets Seek
  // start at most 31 steps short of its target.
  if (i % kBlock == 0) marks_.push_back({textEnd_, step.firstLine});
  unsigned word = static_cast<unsigned>(step.kind) & kKindBits;
  if ((step.flags & kEntryLine) != 0) word |= kEntryBit;
  if ((step.flags & kPending) != 0) word |= kPendingBit;
  const std::uint32_t lines = step.firstLine - lastLine_;
  // A line lower than the last would wrap in the unsigned difference, so the first test sends it
  // to lines_ too. That list keeps the absolute line: from 12 to 14 the word holds 2, from 12 to
  // 20 it holds 7 and the list holds 20.
  if (step.firstLine >= lastLine_ && lines < kLineBeyond) {
    word |= lines << kLineShift;
  } else {
    word |= kLineBeyond << kLineShift;
    lines_.push_back({static_cast<std::uint32_t>(i), step.firstLine});
  }
  if (step.arg < kArgBeyond) {
    word |= unsigned{step.arg} << kArgShift;
  } else {
    word |= kArgBeyond << kArgShift;
    args_.push_back({static_cast<std::uint32_t>(i), step.arg});
  }
  const std::uint8_t settingFlags = step.flags & kSettingFlags;
  // A new run starts only when a setting differs from the last one. The first step finds the list
  // empty and so begins a run at 0, which SettingsOf relies on.
  if (settings_.empty() || std::memcmp(&settings_.back().taxRate, &step.taxRate, sizeof step.taxRate) != 0 ||
      settings_.back().displayState != step.displayState || settings_.back().decimalSetting != step.decimalSetting ||
      settings_.back().flags != settingFlags) {
    settings_.push_back(
        {static_cast<std::uint32_t>(i), step.taxRate, step.displayState, step.decimalSetting, settingFlags});
  }
  if (!text.empty()) {
    word |= kTextBit;
    const std::size_t need = HeaderBytes(text.size()) + text.size();
    std::uint64_t chunk = ChunkOf(textEnd_);
    // A text is never split between chunks, so that Text can return one view of it. An empty last
    // chunk takes even a text longer than kTextChunk, rather than being left behind unused.
    if (texts_.empty() || (texts_.back().size() + need > kTextChunk && !texts_.back().empty())) {
      chunk = texts_.size();
      texts_.emplace_back();
      // The first chunk is not reserved, so a short record does not hold a full chunk for a few
      // texts.
      if (chunk > 0) texts_.back().reserve(std::max(need, kTextChunk));
    }
    std::string& store = texts_.back();
    // Writes the length seven bits at a time, lowest first, with the high bit set on every byte
    // but the last: 300 becomes 0xAC, 0x02.
    for (std::size_t n = text.size(); ; n >>= 7) {
      store += static_cast<char>(n >= 0x80 ? (n & 0x7F) | 0x80 : n);
      if (n < 0x80) break;
    }
    store.append(text);
    textBytes_ += need;
    textEnd_ = (chunk << 32) | store.size();
  }
  words_.Push(static_cast<std::uint16_t>(word));
  lastLine_ = step.firstLine;
  if (step.kind == StepKind::Copy) latestCopy_ = i;
}

// Binary search, which works because Append adds to these lists in step order. Called where the
// word says "beyond"; a step with no element gives 0.
std::uint32_t EntryRecord::Escaped(const std::vector<Beyond>& list, std::size_t i) const {
  const auto it = std::lower_bound(list.begin(), list.end(), i,
                                   [](const Beyond& b, std::size_t step) { return b.step < step; });
  return it != list.end() && it->step == i ? it->value : 0;
}

// A place at the end of a chunk means that the next text went into the following one. If chunk 0
// ended at 65,500 bytes and the next text needed 100, the place resolves to offset 0 of chunk 1.
EntryRecord::TextPlace EntryRecord::TextStart(TextPlace at) const {
  const std::uint64_t chunk = ChunkOf(at);
  if (chunk < texts_.size() && OffsetOf(at) < texts_[chunk].size()) return at;
  return (chunk + 1) << 32;
}

// Needs a place already resolved by TextStart. Gives the text's length and, through header, how
// many bytes that length itself takes.
std::size_t EntryRecord::TextLength(TextPlace start, std::size_t* header) const {
  const std::string& store = texts_[ChunkOf(start)];
  std::size_t at = OffsetOf(start), length = 0;
  for (unsigned shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(store[at++]);
    length |= std::size_t{byte & 0x7Fu} << shift;
    if ((byte & 0x80) == 0) break;
  }
  *header = at - OffsetOf(start);
  return length;
}

void EntryRecord::ForgetWalks() const {
  // The largest step number is beyond any i asked for, so Seek passes over both cursors and starts
  // from a mark.
  for (Cursor& c : cursors_) c = Cursor{static_cast<std::size_t>(-1)};
}

// Needs i < Size(). The result refers to a cursor that a later Seek may move, so callers take its
// line or text at once.
const EntryRecord::Cursor& EntryRecord::Seek(std::size_t i) const {
  // The walk nearest before i, within a block; else the one used less lately starts again.
  std::size_t pick = 2;
  for (std::size_t k = 0; k < 2; ++k) {
    const Cursor& w = cursors_[k];
    if (w.step <= i && i - w.step <= kBlock && (pick == 2 || w.step > cursors_[pick].step)) pick = k;
  }
  if (pick == 2) {
    pick = 1 - lastCursor_;
    const std::size_t block = i / kBlock;
    // For step 70 this is mark 2: the walk starts at step 64 and goes six steps on.
    cursors_[pick] = {block * kBlock, marks_[block].line, marks_[block].text};
  }
  lastCursor_ = pick;
  Cursor& c = cursors_[pick];
  while (c.step < i) {
    // Leaving a step passes over its text; arriving at the next one adds its lines. After the loop
    // the cursor holds the place where the text of step i, or of the next step with one, starts.
    if ((words_[c.step] & kTextBit) != 0) {
      const TextPlace start = TextStart(c.text);
      std::size_t header = 0;
      const std::size_t length = TextLength(start, &header);
      c.text = start + header + length;
    }
    ++c.step;
    const unsigned lines = (words_[c.step] >> kLineShift) & kLineBeyond;
    c.line = lines == kLineBeyond ? Escaped(lines_, c.step) : c.line + lines;
  }
  return c;
}

// Finds the last run that starts at or before i. Stepping back from the bound is valid for any
// recorded step because the first run starts at 0.
const EntryRecord::Settings& EntryRecord::SettingsOf(std::size_t i) const {
  const auto after = std::upper_bound(settings_.begin(), settings_.end(), i,
                                      [](std::size_t step, const Settings& s) { return step < s.from; });
  return *(after - 1);
}

StepKind EntryRecord::KindAt(std::size_t i) const { return static_cast<StepKind>(words_[i] & kKindBits); }

EntryRecord::Step EntryRecord::At(std::size_t i) const {
  const unsigned word = words_[i];
  const Settings& settings = SettingsOf(i);
  Step s;
  s.firstLine = Seek(i).line;
  s.taxRate = settings.taxRate;
  s.kind = static_cast<StepKind>(word & kKindBits);
  const unsigned arg = word >> kArgShift;
  s.arg = static_cast<std::uint8_t>(arg == kArgBeyond ? Escaped(args_, i) : arg);
  s.displayState = settings.displayState;
  s.decimalSetting = settings.decimalSetting;
  // Joins the flags from the settings run with the two kept in the word, the reverse of the split
  // in Append.
  s.flags = static_cast<std::uint8_t>(settings.flags | ((word & kEntryBit) != 0 ? kEntryLine : 0) |
                                      ((word & kPendingBit) != 0 ? kPending : 0));
  return s;
}

std::string_view EntryRecord::Text(std::size_t i) const {
  if ((words_[i] & kTextBit) == 0) return {};
  const TextPlace start = TextStart(Seek(i).text);
  std::size_t header = 0;
  const std::size_t length = TextLength(start, &header);
  // The view is made before substr, so the result points into the chunk; substr on the string
  // itself would make a temporary copy.
  return std::string_view(texts_[ChunkOf(start)]).substr(OffsetOf(start) + header, length);
}

void EntryRecord::TruncateTo(std::size_t count) {
  if (count >= Size()) return;
  // This line and the next read the record through Seek, so they must come before the cursors are
  // dropped and the steps cut.
  lastLine_ = count == 0 ? 0 : Seek(count - 1).line;
  textEnd_ = Seek(count).text;
  ForgetWalks();
  const std::uint64_t chunk = ChunkOf(textEnd_);
  if (chunk < texts_.size()) {
    texts_.resize(chunk + 1);
    texts_.back().resize(std::min<std::size_t>(texts_.back().size(), OffsetOf(textEnd_)));
  }
  textBytes_ = 0;
  for (const std::string& store : texts_) textBytes_ += store.size();
  words_.TruncateTo(count);
  // Rounds up to the blocks still begun: 33 steps keep two marks, 32 keep one, and the next Append
  // then adds the mark for step 32.
  marks_.resize((count + kBlock - 1) / kBlock);
  while (!settings_.empty() && settings_.back().from >= count) settings_.pop_back();
  while (!lines_.empty() && lines_.back().step >= count) lines_.pop_back();
  while (!args_.empty() && args_.back().step >= count) args_.pop_back();
  changes_.from = std::min(changes_.from, count);
  // Only when the latest Copy was cut is an earlier one looked for, from the end back.
  if (latestCopy_ && *latestCopy_ >= count) {
    latestCopy_.reset();
    for (std::size_t i = count; i-- > 0;) {
      if (KindAt(i) == StepKind::Copy) {
        latestCopy_ = i;
        break;
      }
    }
  }
}

// Unpacks and packs again instead of copying the word, because the line difference, settings runs
// and text places depend on the steps already in this record.
void EntryRecord::AppendFrom(const EntryRecord& other, std::size_t i) { Append(other.At(i), other.Text(i)); }

// textBytes_ includes the lengths written before the texts. The starting snapshot is not counted,
// here or in BytesReserved.
std::size_t EntryRecord::BytesUsed() const {
  return words_.BytesUsed() + textBytes_ + texts_.size() * sizeof(std::string) + marks_.size() * sizeof(Mark) +
         settings_.size() * sizeof(Settings) + (lines_.size() + args_.size()) * sizeof(Beyond);
}

std::size_t EntryRecord::BytesReserved() const {
  std::size_t bytes = words_.BytesReserved() + texts_.capacity() * sizeof(std::string) +
                      marks_.capacity() * sizeof(Mark) + settings_.capacity() * sizeof(Settings) +
                      (lines_.capacity() + args_.capacity()) * sizeof(Beyond);
  for (const std::string& store : texts_) bytes += store.capacity();
  return bytes;
}

std::optional<std::size_t> EntryRecord::EntryStepOfLine(std::size_t line, std::size_t lineCount) const {
  if (line >= lineCount || marks_.empty()) return std::nullopt;
  // The last step that started at or before the line: the one that wrote it.
  const auto block = std::upper_bound(marks_.begin(), marks_.end(), line,
                                      [](std::size_t l, const Mark& m) { return l < m.line; });
  if (block == marks_.begin()) return std::nullopt;
  std::size_t i = static_cast<std::size_t>(block - marks_.begin() - 1) * kBlock;
  const std::size_t end = std::min(Size(), i + kBlock);
  while (i + 1 < end && Seek(i + 1).line <= line) ++i;
  const Step s = At(i);
  // Only the first line a step wrote can be its entry line; its later lines give none.
  if (s.firstLine != line || (s.flags & kEntryLine) == 0) return std::nullopt;
  // The step must have written that line (an operation can end without writing any).
  const std::size_t next = i + 1 < Size() ? Seek(i + 1).line : lineCount;
  if (next <= line) return std::nullopt;
  return i;
}

// Walks back from step i until something other than the entry's making is met. For Add, Digit,
// Digit, Add, the run of step 3 begins at 1, since the first Add ends the walk.
EntryRecord::EntryRun EntryRecord::EntryRunOf(std::size_t i) const {
  std::size_t k = i;
  std::optional<StepKind> earliest;  // the first entry-forming step found
  bool shown = true;                 // the number is what was shown before step k
  while (k > 0) {
    const Step s = At(k - 1);
    if (FormsEntry(s.kind)) {
      earliest = s.kind;
      // A step that alters needs the number shown before it, so the search goes on to where that
      // came from; a step that builds does not.
      shown = EntryRoleOf(s.kind) == EntryRole::Alters;
    } else if (ChangesView(s) ? !shown : !LeavesEntry(s.kind) && EntryRoleOf(s.kind) != EntryRole::Views) {
      break;
    }
    --k;
  }
  EntryRun run;
  run.begin = k;
  if (k == 0) {
    // Typed digits go on with an entry typed before the record starts, unless a key
    // among the first ones ended it.
    const std::string& entry = base_.state.entryText;
    // Only typing can extend the earlier entry: with "12" in the snapshot, a first Digit 3 goes on
    // from it, while a paste or recall replaces it.
    bool continues = earliest && (*earliest == StepKind::Digit || *earliest == StepKind::Point) && !entry.empty() &&
                     entry != "0";
    for (std::size_t j = 0; continues && j < i && !FormsEntry(KindAt(j)); ++j) {
      continues = KindAt(j) != StepKind::MemoryClear && KindAt(j) != StepKind::EndEntry;
    }
    run.carried = shown || continues;
  }
  return run;
}

}  // namespace quorix
