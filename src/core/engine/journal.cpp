#include "core/engine/journal.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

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

// Whether a step's replay reads its text (the others read the display, or nothing).
bool ReplayReadsText(StepKind kind) {
  return kind == StepKind::Paste || kind == StepKind::SetTaxRate || kind == StepKind::EnterNumber;
}

// Applies the items of one entry to a calculator. A dry run only checks them, against the
// calculator's counts as the items change them, so that a damaged entry changes nothing.
class EntryItems {
 public:
  // `current`: the current line as the entries give it (a tape cut short keeps it, as a line
  // beyond the tape; the tape takes it when a key runs and at the end).
  EntryItems(Calculator& calc, bool apply, std::size_t& current, bool* worked = nullptr)
      : worked_(worked),
        current_(current),
        calc_(calc),
        face_(calc),
        apply_(apply),
        lines_(calc.GetTape().Count()),
        steps_(calc.Record().Size()),
        probe_(apply ? EngineSnapshot() : calc.Snapshot()) {}

  bool Read(StateTextReader& r) {
    while (!r.AtEnd()) {
      const std::string_view line = r.RawLine();
      if (!r.ok() || !Item(line, r)) return false;
    }
    if (apply_) TakeCurrent();
    return true;
  }

  void TakeCurrent() {
    Tape& tape = calc_.GetTape();
    if (tape.Count() != 0) tape.SetCurrentLine(std::min(current_, tape.Count() - 1));
  }

 private:
  std::optional<std::size_t> Count(std::string_view text, std::size_t most) const {
    const std::optional<long long> n = ReadWholeNumber(text, 0, static_cast<long long>(most));
    if (!n) return std::nullopt;
    return static_cast<std::size_t>(*n);
  }

  bool Item(std::string_view line, StateTextReader& r) {
    const auto [word, rest] = Split(line);
    Tape& tape = calc_.GetTape();
    if (word == "K") return Key(rest);
    if (word == "L") {
      std::optional<std::string> text = Unescaped(rest);
      if (!text || lines_ >= RememberedTapeBounds{}.lines) return false;
      ++lines_;
      if (apply_) tape.AddLineKeepCurrent(*text);
      return true;
    }
    if (word == "S") {
      EntryRecord::Step step;
      std::string text;
      if (!ReadStep(rest, step, text) || steps_ >= (std::size_t{1} << 32)) return false;
      addedText_ += text.size();
      if (!calc_.Record().HasRoomFor(addedText_)) return false;
      ++steps_;
      if (apply_) {
        face_.RecordToWrite().Append(step, text);
        face_.RecordWritten();
      }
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
      if (apply_) tape.TruncateTo(*n);  // the notes of the lines that go, with them
      return true;
    }
    if (word == "M") {
      const auto [at, marks] = Split(rest);
      const auto i = Count(at, lines_ == 0 ? 0 : lines_ - 1);
      const auto m = Count(marks, 255);
      if (!i || !m || lines_ == 0) return false;
      if (apply_) tape.SetLineFlags(*i, static_cast<std::uint8_t>(*m));
      return true;
    }
    if (word == "n") {
      const auto from = Count(rest, lines_);
      if (!from) return false;
      if (apply_) {
        std::vector<std::size_t> noted;
        for (auto note = tape.Notes().lower_bound(*from); note != tape.Notes().end(); ++note) noted.push_back(note->first);
        for (const std::size_t at : noted) tape.SetNote(at, {});
      }
      return true;
    }
    if (word == "N") {
      std::optional<std::pair<std::size_t, std::string>> note = ReadNote(line, lines_);
      if (!note) return false;
      if (apply_) tape.SetNote(note->first, note->second);
      return true;
    }
    if (word == "C") {
      const auto i = Count(rest, lines_);  // the count itself: none
      if (!i) return false;
      if (apply_) current_ = *i;
      return true;
    }
    if (word == "loaded") {
      const auto n = Count(rest, lines_);
      if (!n) return false;
      if (apply_) face_.SetLoadedLines(*n);
      return true;
    }
    if (word == "X") {
      const auto n = Count(rest, steps_);
      if (!n) return false;
      steps_ = *n;
      addedText_ = 0;
      if (apply_) {
        face_.RecordToWrite().TruncateTo(*n);
        face_.RecordWritten();
      }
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
      if (apply_) {
        EntryRecord record;
        record.Restart(static_cast<RecordStart>(*w), *base, std::move(start));
        face_.PutBackRecord(std::move(record), calc_.LoadedLines());
      }
      return true;
    }
    return false;
  }

  // "K <kind> <arg>[ <text>]": a key the calculator replays, with what it made following from it.
  bool Key(std::string_view rest) {
    const auto [kindText, more] = Split(rest);
    const auto [argText, escaped] = Split(more);
    const auto kind = Count(kindText, static_cast<std::size_t>(StepKind::kCount) - 1);
    const auto arg = Count(argText, 255);
    std::optional<std::string> text = Unescaped(escaped);
    if (!kind || !arg || !text || steps_ >= (std::size_t{1} << 32)) return false;
    addedText_ += text->size();
    if (!calc_.Record().HasRoomFor(addedText_)) return false;
    ++steps_;
    // What lines it writes is known once it ran: the counts no longer bound what follows.
    lines_ = RememberedTapeBounds{}.lines;
    if (apply_) {
      TakeCurrent();
      face_.ApplyStep(static_cast<StepKind>(*kind), static_cast<int>(*arg), *text);
      current_ = calc_.GetTape().CurrentLine();
    }
    return true;
  }

  // "V <ordinal> <name> <value>"
  bool Field(std::string_view rest) {
    const auto [at, named] = Split(rest);
    const std::pair<std::string_view, std::string_view> nameValue = Split(named);
    const std::string_view name = nameValue.first, value = nameValue.second;
    const auto ordinal = Count(at, kStateFieldCount - 1);
    if (!ordinal) return false;
    if (apply_) probe_ = calc_.Snapshot();
    bool ok = false;
    ForEachStateField(
        [&](const StateField& field, auto& target) {
          if (field.ordinal == *ordinal) ok = field.name == name && ReadStateValue(value, field, target);
        },
        probe_);
    if (ok && apply_) face_.Restore(probe_);
    return ok;
  }

  bool* worked_;
  std::size_t& current_;
  Calculator& calc_;
  Calculator::Face face_;
  bool apply_;
  std::size_t lines_;
  std::size_t steps_;
  std::size_t addedText_ = 0;  // step text added since the record's last cut
  EngineSnapshot probe_;       // what fields are read into
};

bool ApplyItems(std::string_view items, Calculator& calc, std::size_t& current, bool* worked = nullptr) {
  StateTextReader check(items);
  std::size_t unused = current;
  if (!EntryItems(calc, false, unused).Read(check)) return false;
  StateTextReader apply(items);
  return EntryItems(calc, true, current, worked).Read(apply);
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
  unrecorded_ = calc.UnrecordedOperations();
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
  const std::size_t changedFrom = tape.TakeChangedFrom();
  const std::size_t notesFrom = tape.TakeNotesChangedFrom();
  const EntryRecord& record = calc.Record();
  std::string body;
  if (notesFrom == Tape::kNoChange && OnlyKeys(calc, changes, changedFrom)) {
    // Keys alone: each written as its step, and what it made follows from replaying it.
    for (std::size_t i = steps_; i < record.Size(); ++i) {
      const EntryRecord::Step step = record.At(i);
      body += "K ";
      PutNumber(body, static_cast<std::size_t>(step.kind));
      body += ' ';
      PutNumber(body, step.arg);
      if (ReplayReadsText(step.kind)) {
        body += ' ';
        PutEscaped(body, record.Text(i));
      }
      body += '\n';
    }
    steps_ = record.Size();
    // A replay makes its last line the current one.
    const std::size_t replayedCurrent = tape.Count() > lines_ ? tape.Count() - 1 : current_;
    lines_ = tape.Count();
    if (tape.CurrentLine() != replayedCurrent) {
      body += "C ";
      PutNumber(body, tape.CurrentLine());
      body += '\n';
    }
    current_ = tape.CurrentLine();
    now_ = calc.Snapshot();
    std::string entry = JournalEntry(body);
    addedBytes_ += entry.size();
    return entry;
  }
  unrecorded_ = calc.UnrecordedOperations();

  const std::size_t from = std::min({changedFrom, lines_, tape.Count()});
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
  if (notesFrom < lines_) PutNotes(body, tape, notesFrom);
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

bool JournalWriter::OnlyKeys(const Calculator& calc, const EntryRecord::Changes& changes,
                             std::size_t changedFrom) const {
  // Keys the record took since the last entry, and nothing else: no operation it does not
  // replay, no start or cut of the record, no line changed, no mark on a new line.
  const EntryRecord& record = calc.Record();
  const Tape& tape = calc.GetTape();
  if (record.Size() <= steps_ || changes.restarted || record.BaseLine() != baseLine_ ||
      (changes.from != EntryRecord::kNoChange && changes.from < steps_) || changedFrom != Tape::kNoChange ||
      calc.UnrecordedOperations() != unrecorded_ || calc.LoadedLines() != loaded_ || tape.Count() < lines_) {
    return false;
  }
  for (std::size_t i = lines_; i < tape.Count(); ++i) {
    if (tape.LineFlags(i) != 0) return false;
  }
  return true;
}

bool JournalWriter::WantsFreshStart() const {
  return emptied_ || addedBytes_ > 2 * std::max(startBytes_, kLeastFreshStartBytes);
}

JournalRead ReadJournal(std::string_view text, RememberedContent& content) {
  JournalRead read;
  // The entries are put into a calculator of its own, which replays the keys they hold.
  Tape tape;
  Calculator calc(tape);
  std::size_t current = 0;  // as a tape that had none; the first entry says which when it had one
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
      RememberedContent start;
      if (!ReadRememberedItems(r, start)) return read;
      start.currentLine = 0;  // as a tape that had none; the entry says which when it had one
      if (!PutBackRemembered(std::move(start), calc)) return read;
      if (!ApplyItems(body.substr(r.Position()), calc, current, &worked)) return read;
    } else if (whole) {
      whole = ApplyItems(body, calc, current);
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
  for (std::size_t i = 0; i < tape.Count(); ++i) content.lines.Append(tape.Line(i), tape.LineFlags(i));
  content.notes = tape.Notes();
  content.currentLine = current;
  content.loaded = calc.LoadedLines();
  content.now = calc.Snapshot();
  content.record = calc.Record();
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
