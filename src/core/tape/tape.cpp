/*
 * Keeps the tape's lines as packed text blocks plus one entry per line, and adds notes, a current
 * line and change marks on top. Tape hands each edit to TapeLines first, then updates its own
 * state and tells the listener, so a callback already reads the new lines. TapeLines does not
 * check the index in Line or SetFlags; the Tape methods that change an existing line or its note
 * check it before calling down.
 */
#include "core/tape/tape.h"

#include "core/number/number_text.h"
#include "core/tape/tape_line.h"

#include <algorithm>
#include <cstring>

namespace quorix {
namespace {

bool ReadsNegativeOrSubtracted(std::string_view line) {
  return TextToNumber(line) < 0 || line.ends_with(" -");
}

}  // namespace

// Later tests override earlier ones, so their order matters: "(5 -" is first Red for its " -"
// ending, then Blue for its opening bracket.
TapeColour LineColour(std::string_view line) {
  TapeColour colour = TapeColour::Default;
  if (ReadsNegativeOrSubtracted(line)) colour = TapeColour::Red;
  if (line.starts_with("Copy")) colour = TapeColour::Blue;
  if (line.ends_with("Clear")) colour = TapeColour::Blue;
  if (line.starts_with("(") && !line.ends_with("=")) colour = TapeColour::Blue;
  if (line.ends_with("...")) colour = TapeColour::Blue;
  if (line.ends_with("M+") || line.ends_with("MS")) colour = TapeColour::Blue;
  return colour;
}

TapeColour PrintColour(std::string_view line) {
  return ReadsNegativeOrSubtracted(line) ? TapeColour::Red : TapeColour::Default;
}

std::string NoteText(std::string_view text) {
  std::string note;
  for (const char c : text) {
    // Without the cast, bytes from 128 up would be negative where char is signed and would count
    // as blanks.
    const bool blank = static_cast<unsigned char>(c) <= 32 || c == 127;
    if (!blank || !note.empty()) note += blank ? ' ' : c;
    if (note.size() == kMostNoteBytes) break;
  }
  while (!note.empty() && note.back() == ' ') note.pop_back();
  return note;
}

bool CanCarryNote(std::string_view line) { return ReadTapeLine(line).kind == TapeLineKind::Number; }

// No length is stored: with "12 +" at offset 0 and the next line at offset 4 of the same block,
// the first line is bytes 0 to 3. The last line of a block ends at the block's used size.
std::string_view TapeLines::Line(std::size_t index) const {
  const std::uint64_t entry = Entry(index);
  const Block& block = blocks_[BlockOf(entry)];
  const std::size_t begin = OffsetOf(entry);
  std::size_t end = block.used;
  if (index + 1 < count_) {
    const std::uint64_t next = Entry(index + 1);
    if (BlockOf(next) == BlockOf(entry)) end = OffsetOf(next);
  }
  return {block.data.get() + begin, end - begin};
}

// Only finds the room; `used` stays as it is until Append raises it. Growing blocks_ moves the
// owning pointers, not the characters, so views handed out earlier stay valid.
char* TapeLines::Reserve(std::size_t bytes) {
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < bytes) {
    const std::size_t capacity = std::max(bytes, kBlockBytes);
    blocks_.push_back({std::make_unique_for_overwrite<char[]>(capacity), 0, capacity});
  }
  Block& block = blocks_.back();
  return block.data.get() + block.used;
}

void TapeLines::PushEntry(std::uint64_t entry) {
  if ((count_ & (kEntryPage - 1)) == 0 && (count_ >> kEntryPageBits) == pages_.size())
    pages_.push_back(std::make_unique_for_overwrite<std::uint64_t[]>(kEntryPage));
  Entry(count_) = entry;
  ++count_;
}

void TapeLines::Append(std::string_view text, std::string_view suffix, std::uint8_t flags) {
  const std::size_t bytes = text.size() + (suffix.empty() ? 0 : 1 + suffix.size());
  char* out = Reserve(bytes);
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (!text.empty()) std::memcpy(out, text.data(), text.size());
  if (!suffix.empty()) {
    out[text.size()] = ' ';
    std::memcpy(out + text.size() + 1, suffix.data(), suffix.size());
  }
  Block& block = blocks_.back();
  // The entry records where the line starts, so it has to be pushed before `used` grows past the
  // text.
  PushEntry((blocks_.size() - 1) | (std::uint64_t{block.used} << kOffsetShift) |
            (std::uint64_t{flags} << kFlagShift));
  block.used += bytes;
}

void TapeLines::SetFlags(std::size_t index, std::uint8_t flags) {
  std::uint64_t& entry = Entry(index);
  entry = (entry & ~(std::uint64_t{0xff} << kFlagShift)) | (std::uint64_t{flags} << kFlagShift);
}

void TapeLines::AppendLines(TapeLines&& other) {
  if (other.count_ == 0) return;
  if (count_ == 0) {
    *this = std::move(other);
    // The defaulted move copies count_ without zeroing it, so `other` must be reset or it would
    // count lines it no longer holds.
    other = TapeLines();
    return;
  }
  if (blocks_.back().used == 0) blocks_.pop_back();  // an empty block left by TruncateTo
  const std::size_t shift = blocks_.size();
  for (Block& block : other.blocks_) blocks_.push_back(std::move(block));
  for (std::size_t i = 0; i < other.count_; ++i) {
    const std::uint64_t entry = other.Entry(i);
    // Only the block number changes: with two blocks already here, block 0 of the batch becomes
    // block 2, while offset and flags stay in the upper bits.
    PushEntry((entry & ~kBlockMask) | (BlockOf(entry) + shift));
  }
  other = TapeLines();
}

void TapeLines::TruncateTo(std::size_t count) {
  if (count >= count_) return;
  if (count == 0) {
    Clear();
    return;
  }
  const std::uint64_t first = Entry(count);
  blocks_.resize(BlockOf(first) + 1);
  // Pulling `used` back frees the dropped text for reuse and also gives the last kept line its end
  // when it lies in this block.
  blocks_.back().used = OffsetOf(first);
  count_ = count;
  // Rounds up to whole pages: 4,096 lines keep one page, 5,000 keep two.
  pages_.resize((count_ + kEntryPage - 1) >> kEntryPageBits);
}

std::size_t TapeLines::BytesReserved() const {
  std::size_t bytes = blocks_.capacity() * sizeof(Block) + pages_.capacity() * sizeof(pages_[0]);
  for (const Block& block : blocks_) bytes += block.capacity;
  return bytes + pages_.size() * kEntryPage * sizeof(std::uint64_t);
}

void Tape::AppendTapeLine(std::string_view text, std::string_view suffix) {
  lines_.Append(text, suffix);
  Added(lines_.Count() - 1, true);
}

void Tape::AddLineKeepCurrent(std::string_view line) {
  lines_.Append(line);
  Added(lines_.Count() - 1, false);
}

void Tape::AppendLines(TapeLines&& lines) {
  if (lines.Empty()) return;
  // Taken before the append, since it is the index the batch's first line will get.
  const std::size_t first = lines_.Count();
  lines_.AppendLines(std::move(lines));
  Added(first, false);
}

void Tape::Added(std::size_t first, bool moveCurrent) {
  unsaved_ = true;
  if (listener_) listener_->LinesAppended(first, lines_.Count() - first);
  if (moveCurrent) SetCurrentLine(lines_.Count() - 1);
}

void Tape::SetCurrentLine(std::size_t index) {
  if (index >= lines_.Count()) return;
  current_ = index;
  if (listener_) listener_->CurrentLineChanged(index);
}

void Tape::TruncateTo(std::size_t count) {
  if (count >= lines_.Count()) return;
  if (count == 0) {
    Clear();
    return;
  }
  lines_.TruncateTo(count);
  notes_.erase(notes_.lower_bound(count), notes_.end());
  Changed(count);
  unsaved_ = true;
  const bool currentGone = current_ >= count;
  if (currentGone) current_ = count - 1;
  if (listener_) listener_->LinesRemoved(count);
  if (currentGone) SetCurrentLine(current_);
}

void Tape::SetLineFlags(std::size_t index, std::uint8_t flags) {
  if (index >= lines_.Count() || lines_.Flags(index) == flags) return;
  lines_.SetFlags(index, flags);
  Changed(index);
  if (listener_) listener_->LinesChanged(index, 1);
}

bool Tape::SetNote(std::size_t index, std::string_view note) {
  if (index >= lines_.Count() || !CanCarryNote(lines_.Line(index))) return false;
  std::string text = NoteText(note);
  const auto found = notes_.find(index);
  // An unchanged note, or removing one that does not exist, succeeds without a change mark or a
  // listener call. It also ensures that `found` is valid for the erase below.
  if (found == notes_.end() ? text.empty() : found->second == text) return true;
  if (text.empty()) {
    notes_.erase(found);
  } else {
    notes_.insert_or_assign(index, std::move(text));
  }
  notesChangedFrom_ = std::min(notesChangedFrom_, index);
  if (listener_) listener_->LinesChanged(index, 1);
  return true;
}

// The view points into the stored note, so it lasts only until that note is replaced or removed.
std::string_view Tape::Note(std::size_t index) const {
  if (notes_.empty()) return {};
  const auto found = notes_.find(index);
  return found == notes_.end() ? std::string_view{} : std::string_view(found->second);
}

void Tape::Clear() {
  lines_.Clear();
  notes_.clear();
  Changed(0);
  current_ = 0;
  unsaved_ = false;
  if (listener_) listener_->Cleared();
}

}  // namespace quorix
