#include "core/engine/journal.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/engine/state_fields.h"
#include "core/engine/state_text.h"

namespace quorix {
namespace {

// Made at the first use rather than stored in the program (a kilobyte less to load).
const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

// Past this the journal starts afresh once it has grown to twice its first entry.
constexpr std::size_t kLeastFreshStartBytes = std::size_t{256} << 10;
// The longest line of length and checksum an entry can start with.
constexpr std::size_t kMostEntryHeader = 40;
constexpr long long kMostWholeNumber = static_cast<long long>(kJournalMostBytes);

void PutNumber(std::string& out, std::size_t n) { PutWholeNumber(out, static_cast<long long>(n)); }

// The marks of the lines from `from` on, and the current line.
void PutMarks(std::string& body, const Tape& tape, std::size_t from) {
  for (std::size_t i = from; i < tape.Count(); ++i) {
    if (const std::uint8_t marks = tape.LineFlags(i); marks != 0) {
      body += "M ";
      PutNumber(body, i);
      body += ' ';
      PutNumber(body, marks);
      body += '\n';
    }
  }
}

// The notes from line `from` on, when one of them changed.
void PutNotes(std::string& body, const Tape& tape, std::size_t from) {
  body += "n ";
  PutNumber(body, from);
  body += '\n';
  for (auto note = tape.Notes().lower_bound(from); note != tape.Notes().end(); ++note) {
    PutNote(body, note->first, note->second);
  }
}

// Splits "word rest" at the first blank; rest is empty when there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return {line, {}};
  return {line.substr(0, space), line.substr(space + 1)};
}

// Applies the items of one entry to the content. A dry run only checks them, against the
// content's counts as the items change them, so that a damaged entry changes nothing.
class EntryItems {
 public:
  EntryItems(RememberedContent& content, bool apply, bool* worked = nullptr)
      : worked_(worked),
        content_(content),
        apply_(apply),
        lines_(content.lines.Count()),
        steps_(content.record.Size()),
        probe_(apply ? EngineSnapshot() : content.now) {}

  bool Read(StateTextReader& r) {
    while (!r.AtEnd()) {
      const std::string_view line = r.RawLine();
      if (!r.ok() || !Item(line, r)) return false;
    }
    return true;
  }

 private:
  std::optional<std::size_t> Count(std::string_view text, std::size_t most) const {
    const std::optional<long long> n = ReadWholeNumber(text, 0, static_cast<long long>(most));
    if (!n) return std::nullopt;
    return static_cast<std::size_t>(*n);
  }

  bool Item(std::string_view line, StateTextReader& r) {
    const auto [word, rest] = Split(line);
    if (word == "L") {
      std::optional<std::string> text = Unescaped(rest);
      if (!text || lines_ >= RememberedTapeBounds{}.lines) return false;
      ++lines_;
      if (apply_) content_.lines.Append(*text);
      return true;
    }
    if (word == "S") {
      EntryRecord::Step step;
      std::string text;
      if (!ReadStep(rest, step, text) || steps_ >= (std::size_t{1} << 32)) return false;
      addedText_ += text.size();
      if (!content_.record.HasRoomFor(addedText_)) return false;
      ++steps_;
      if (apply_) content_.record.Append(step, text);
      return true;
    }
    if (word == "V") return Field(rest);
    if (word == "W" && rest.empty()) {
      if (apply_ && worked_) *worked_ = true;
      return true;
    }
    if (word == "T") {
      const auto n = Count(rest, lines_);
      if (!n) return false;
      lines_ = *n;
      if (apply_) {
        content_.lines.TruncateTo(*n);
        content_.notes.erase(content_.notes.lower_bound(*n), content_.notes.end());
      }
      return true;
    }
    if (word == "M") {
      const auto [at, marks] = Split(rest);
      const auto i = Count(at, lines_ == 0 ? 0 : lines_ - 1);
      const auto m = Count(marks, 255);
      if (!i || !m || lines_ == 0) return false;
      if (apply_) content_.lines.SetFlags(*i, static_cast<std::uint8_t>(*m));
      return true;
    }
    if (word == "n") {
      const auto from = Count(rest, lines_);
      if (!from) return false;
      if (apply_) content_.notes.erase(content_.notes.lower_bound(*from), content_.notes.end());
      return true;
    }
    if (word == "N") {
      std::optional<std::pair<std::size_t, std::string>> note = ReadNote(line, lines_);
      if (!note) return false;
      if (apply_) content_.notes.insert_or_assign(note->first, std::move(note->second));
      return true;
    }
    if (word == "C") {
      const auto i = Count(rest, lines_);  // the count itself: none
      if (!i) return false;
      if (apply_) content_.currentLine = *i;
      return true;
    }
    if (word == "loaded") {
      const auto n = Count(rest, lines_);
      if (!n) return false;
      if (apply_) content_.loaded = *n;
      return true;
    }
    if (word == "X") {
      const auto n = Count(rest, steps_);
      if (!n) return false;
      steps_ = *n;
      addedText_ = 0;
      if (apply_) content_.record.TruncateTo(*n);
      return true;
    }
    if (word == "R") {
      const auto [why, at] = Split(rest);
      const auto w = Count(why, static_cast<std::size_t>(RecordStart::Outside));
      const auto base = Count(at, lines_);
      if (!w || !base) return false;
      EngineSnapshot start = r.Snapshot("base.");
      if (!r.ok()) return false;
      steps_ = 0;
      addedText_ = 0;
      if (apply_) content_.record.Restart(static_cast<RecordStart>(*w), *base, std::move(start));
      return true;
    }
    return false;
  }

  // "V <ordinal> <name> <value>"
  bool Field(std::string_view rest) {
    const auto [at, named] = Split(rest);
    const std::pair<std::string_view, std::string_view> nameValue = Split(named);
    const std::string_view name = nameValue.first, value = nameValue.second;
    const auto ordinal = Count(at, kStateFieldCount - 1);
    if (!ordinal) return false;
    bool ok = false;
    ForEachStateField(
        [&](const StateField& field, auto& target) {
          if (field.ordinal == *ordinal) ok = field.name == name && ReadStateValue(value, field, target);
        },
        apply_ ? content_.now : probe_);
    return ok;
  }

  bool* worked_;
  RememberedContent& content_;
  bool apply_;
  std::size_t lines_;
  std::size_t steps_;
  std::size_t addedText_ = 0;  // step text added since the record's last cut
  EngineSnapshot probe_;       // what a dry run reads fields into
};

bool ApplyItems(std::string_view items, RememberedContent& content, bool* worked = nullptr) {
  StateTextReader check(items);
  if (!EntryItems(content, false).Read(check)) return false;
  StateTextReader apply(items);
  return EntryItems(content, true, worked).Read(apply);
}

}  // namespace

std::uint32_t JournalChecksum(std::string_view bytes) {
  const std::array<std::uint32_t, 256>& table = CrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string JournalEntry(std::string_view body) {
  std::string entry;
  entry.reserve(body.size() + 24);
  entry = "F ";
  PutNumber(entry, body.size());
  entry += ' ';
  const std::uint32_t crc = JournalChecksum(body);
  const unsigned char bytes[4] = {static_cast<unsigned char>(crc >> 24), static_cast<unsigned char>(crc >> 16),
                                  static_cast<unsigned char>(crc >> 8), static_cast<unsigned char>(crc)};
  PutHexBytes(entry, bytes, sizeof bytes);
  entry += '\n';
  entry.append(body);
  return entry;
}

std::string JournalWriter::Start(Calculator& calc, bool worked) {
  Tape& tape = calc.GetTape();
  calc.TakeRecordChanges();  // first: it may start the record again
  tape.TakeChangedFrom();
  tape.TakeNotesChangedFrom();
  StateTextWriter w;
  WriteRememberedItems(w, calc);
  std::string body = w.Take();
  PutMarks(body, tape, 0);
  if (tape.Count() != 0) {
    body += "C ";
    PutNumber(body, tape.CurrentLine());
    body += '\n';
  }
  if (worked) body += "W\n";
  lines_ = tape.Count();
  current_ = tape.CurrentLine();
  loaded_ = calc.LoadedLines();
  now_ = calc.Snapshot();
  steps_ = calc.Record().Size();
  baseLine_ = calc.Record().BaseLine();
  emptied_ = false;
  addedBytes_ = 0;
  std::string text(kJournalHeader);
  text += '\n';
  text += JournalEntry(body);
  startBytes_ = text.size();
  return text;
}

std::string JournalWriter::Next(Calculator& calc) {
  Tape& tape = calc.GetTape();
  const EntryRecord::Changes changes = calc.TakeRecordChanges();
  std::string body;

  const std::size_t from = std::min({tape.TakeChangedFrom(), lines_, tape.Count()});
  if (from < lines_) {
    if (from == 0) emptied_ = true;  // CT: the journal had better start afresh
    body += "T ";
    PutNumber(body, from);
    body += '\n';
    lines_ = from;
  }
  for (std::size_t i = lines_; i < tape.Count(); ++i) {
    body += "L ";
    PutEscaped(body, tape.Line(i));
    body += '\n';
  }
  PutMarks(body, tape, lines_);
  lines_ = tape.Count();
  if (const std::size_t notesFrom = tape.TakeNotesChangedFrom(); notesFrom < lines_) PutNotes(body, tape, notesFrom);
  if (tape.CurrentLine() != current_) {
    body += "C ";
    PutNumber(body, tape.CurrentLine());
    body += '\n';
  }
  current_ = tape.CurrentLine();
  if (calc.LoadedLines() != loaded_) {
    loaded_ = calc.LoadedLines();
    body += "loaded ";
    PutNumber(body, loaded_);
    body += '\n';
  }

  ForEachStateField(
      [&body](const StateField& field, const auto& now, auto& written) {
        if (SameStateValue(now, written)) return;
        written = now;
        body += "V ";
        PutNumber(body, field.ordinal);
        body += ' ';
        body.append(field.name);
        body += ' ';
        PutStateValue(body, now);
        body += '\n';
      },
      calc.Snapshot(), now_);

  const EntryRecord& record = calc.Record();
  if (changes.restarted || record.BaseLine() != baseLine_) {
    baseLine_ = record.BaseLine();
    body += "R ";
    PutNumber(body, static_cast<std::size_t>(record.Why()));
    body += ' ';
    PutNumber(body, baseLine_);
    body += '\n';
    StateTextWriter w;
    w.Snapshot("base.", record.Base());
    body += w.Take();
    steps_ = 0;
  } else if (const std::size_t kept = std::min({changes.from, steps_, record.Size()}); kept < steps_) {
    body += "X ";
    PutNumber(body, kept);
    body += '\n';
    steps_ = kept;
  }
  for (std::size_t i = steps_; i < record.Size(); ++i) {
    body += "S ";
    PutStep(body, record.At(i), record.Text(i));
    body += '\n';
  }
  steps_ = record.Size();

  if (body.empty()) return {};
  std::string entry = JournalEntry(body);
  addedBytes_ += entry.size();
  return entry;
}

bool JournalWriter::WantsFreshStart() const {
  return emptied_ || addedBytes_ > 2 * std::max(startBytes_, kLeastFreshStartBytes);
}

JournalRead ReadJournal(std::string_view text, RememberedContent& content) {
  JournalRead read;
  const std::string header = std::string(kJournalHeader) + '\n';
  if (text.size() < header.size() && std::string_view(header).starts_with(text)) {
    read.outcome = JournalRead::Outcome::Empty;  // cut short as it was made
    return read;
  }
  if (text.size() > kJournalMostBytes || !text.starts_with(header)) return read;
  std::size_t pos = header.size();
  bool worked = false;
  while (pos < text.size()) {
    // "F <bytes> <checksum>", then the body.
    const std::string_view rest = text.substr(pos);
    const std::size_t end = rest.substr(0, kMostEntryHeader).find('\n');
    bool cut = end == std::string_view::npos && rest.size() < kMostEntryHeader;
    bool whole = end != std::string_view::npos;
    std::string_view body;
    if (whole) {
      const auto [f, sizes] = Split(rest.substr(0, end));
      const auto [length, checksum] = Split(sizes);
      const std::optional<long long> size = ReadWholeNumber(length, 0, kMostWholeNumber);
      unsigned char crc[4] = {};
      whole = f == "F" && size && ReadHexBytes(checksum, crc, sizeof crc);
      if (whole && static_cast<unsigned long long>(*size) > rest.size() - end - 1) {
        whole = false;
        cut = true;
      }
      if (whole) {
        body = rest.substr(end + 1, static_cast<std::size_t>(*size));
        const std::uint32_t want = (std::uint32_t{crc[0]} << 24) | (std::uint32_t{crc[1]} << 16) |
                                   (std::uint32_t{crc[2]} << 8) | std::uint32_t{crc[3]};
        whole = JournalChecksum(body) == want;
      }
    }
    if (whole && read.entries == 0) {
      // The first entry: a remembered tape, then the marks and the current line.
      StateTextReader r(body);
      if (!ReadRememberedItems(r, content)) return read;
      content.currentLine = 0;  // as a tape that had none; the entry says which when it had one
      if (!ApplyItems(body.substr(r.Position()), content, &worked)) return read;
    } else if (whole) {
      whole = ApplyItems(body, content);
    }
    if (!whole) {
      // A first entry cut short was being written as the window started: nothing was lost.
      if (read.entries == 0 && cut) read.outcome = JournalRead::Outcome::Empty;
      if (read.entries == 0) return read;
      read.damagedTail = true;
      break;
    }
    ++read.entries;
    pos += end + 1 + body.size();
  }
  if (read.entries == 0) {
    read.outcome = JournalRead::Outcome::Empty;
    return read;
  }
  read.lines = content.lines.Count();
  read.outcome = worked || read.entries > 1 ? JournalRead::Outcome::Restored : JournalRead::Outcome::Empty;
  return read;
}

JournalRead RestoreJournal(std::string_view text, Calculator& calc) {
  RememberedContent content;
  JournalRead read = ReadJournal(text, content);
  if (read.outcome != JournalRead::Outcome::Restored) return read;
  if (!PutBackRemembered(std::move(content), calc)) read.outcome = JournalRead::Outcome::Unreadable;
  return read;
}

}  // namespace quorix
