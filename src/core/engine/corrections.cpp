// Corrections: replay the record with one entry changed, from the last checkpoint before it,
// then write the tape again from the first line that came out different.
#include "core/engine/corrections.h"

#include <algorithm>
#include <array>

#include "core/ui_text.h"

namespace quorix {
namespace {

constexpr std::size_t kProgressEvery = 2048;  // steps between two progress reports

constexpr const char* kNotAnEntry = QUORIX_UI_TEXT(
    "Corrections",
    "Only a line that shows a number you entered can be corrected: an operator line, a +Tax line, "
    "an MS or M+ line, or the amount tendered for Chg.");
constexpr const char* kNotTheSame = QUORIX_UI_TEXT(
    "Corrections",
    "The tape cannot be recalculated: replaying its record does not give the same lines.");
constexpr const char* kPasteOfNoNumber = QUORIX_UI_TEXT(
    "Corrections",
    "This change cannot be made: a Paste of what Copy copied would then paste text that is not a number, and "
    "such a paste cannot be replayed.");

// Which line of the tape before a replay stands in the place of each line the replay wrote
// from the changed step on: step by step, since the steps after the splice are the old ones,
// and within the splice with the lines of a removed entry left out. Within a step that wrote
// as many lines as before they pair in order; else the lines both have in common stay paired
// (a step writes a few lines) and the lines between those pair off in order.
constexpr std::uint32_t kNewLine = UINT32_MAX;

struct LinePairs {
  std::vector<std::uint32_t> oldOf;  // per line from the change on (counted from the record's start)
  std::size_t gone = 0;              // old lines that stand in no place, besides the removed entry's
};

// A tape and the record that made it, lines counted from the record's first line. A replay
// from a checkpoint holds the steps from `firstStep` on, and the lines from `shift` on.
struct RecordLines {
  const Tape& tape;
  const EntryRecord& record;
  std::size_t base;           // the tape line that holds line `shift`
  std::size_t shift = 0;      // the lines made before the tape's
  std::size_t firstStep = 0;  // the steps replayed before the record's
  std::size_t End() const { return tape.Count() - base + shift; }
  std::size_t LineOf(std::size_t step) const {
    return step - firstStep < record.Size() ? record.At(step - firstStep).firstLine + shift : End();
  }
  std::string_view Line(std::size_t line) const { return tape.Line(base + line - shift); }
};

class LinePairing {
 public:
  LinePairing(const RecordLines& before, const RecordLines& after, std::size_t goneFrom, std::size_t goneTo)
      : before_(before), after_(after), goneFrom_(goneFrom), goneTo_(goneTo) {}

  // Pairs a step's new lines [n, nEnd) with its old lines [o, oEnd).
  void Step(std::size_t o, std::size_t oEnd, std::size_t n, std::size_t nEnd) {
    std::array<std::size_t, kMost> olds{};
    std::size_t count = 0;
    for (std::size_t i = o; i < oEnd; ++i) {
      if (Gone(i)) continue;
      if (count < kMost) olds[count] = i;
      ++count;
    }
    if (count != nEnd - n && count <= kMost && nEnd - n <= kMost) return Diff(olds, count, n, nEnd);
    for (; n < nEnd; ++n) {
      while (o < oEnd && Gone(o)) ++o;
      pairs_.oldOf.push_back(o < oEnd ? static_cast<std::uint32_t>(o++) : kNewLine);
    }
    for (; o < oEnd; ++o) pairs_.gone += !Gone(o);
  }

  void Reserve(std::size_t lines) { pairs_.oldOf.reserve(lines); }
  LinePairs Take() { return std::move(pairs_); }

 private:
  static constexpr std::size_t kMost = 16;

  bool Gone(std::size_t o) const { return o >= goneFrom_ && o < goneTo_; }

  void Diff(const std::array<std::size_t, kMost>& olds, std::size_t a, std::size_t n, std::size_t nEnd) {
    const std::size_t b = nEnd - n;
    const auto same = [&](std::size_t i, std::size_t j) { return before_.Line(olds[i]) == after_.Line(n + j); };
    // common[i][j]: the most lines in common from old line i and new line j on.
    std::array<std::array<std::uint8_t, kMost + 1>, kMost + 1> common{};
    for (std::size_t i = a; i-- > 0;) {
      for (std::size_t j = b; j-- > 0;) {
        common[i][j] = same(i, j) ? static_cast<std::uint8_t>(common[i + 1][j + 1] + 1)
                                  : std::max(common[i + 1][j], common[i][j + 1]);
      }
    }
    std::array<std::size_t, kMost> match{};  // the old line of new line j, or a when none
    match.fill(a);
    for (std::size_t i = 0, j = 0; i < a && j < b;) {
      if (same(i, j)) {
        match[j++] = i++;
      } else if (common[i + 1][j] >= common[i][j + 1]) {
        ++i;
      } else {
        ++j;
      }
    }
    std::size_t next = 0;  // the first old line neither paired nor passed
    for (std::size_t j = 0; j < b; ++j) {
      if (match[j] < a) {
        pairs_.gone += match[j] - next;
        next = match[j] + 1;
        pairs_.oldOf.push_back(static_cast<std::uint32_t>(olds[match[j]]));
        continue;
      }
      std::size_t limit = a;  // the next old line in common
      for (std::size_t k = j + 1; k < b && limit == a; ++k) limit = match[k];
      pairs_.oldOf.push_back(next < limit ? static_cast<std::uint32_t>(olds[next++]) : kNewLine);
    }
    pairs_.gone += a - next;
  }

  const RecordLines& before_;
  const RecordLines& after_;
  std::size_t goneFrom_, goneTo_;
  LinePairs pairs_;
};

// Steps [from, to) of `before` became steps [from, spliced) of `after`.
LinePairs PairLines(const RecordLines& before, const RecordLines& after, std::size_t from, std::size_t to,
                    std::size_t spliced, std::size_t goneFrom, std::size_t goneTo) {
  LinePairing pairing(before, after, goneFrom, goneTo);
  pairing.Reserve(after.End() - after.LineOf(from));
  pairing.Step(before.LineOf(from), before.LineOf(to), after.LineOf(from), after.LineOf(spliced));
  for (std::size_t k = to; k < before.record.Size(); ++k) {
    const std::size_t n = k - to + spliced;
    pairing.Step(before.LineOf(k), before.LineOf(k + 1), after.LineOf(n), after.LineOf(n + 1));
  }
  return pairing.Take();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// One rerun

class Corrections::Rerun {
 public:
  // `record` made the lines of `tape` from its first line up to `recordEnd`; the replay
  // starts at checkpoint `from` (at or before the splice; the record's start when none) and
  // keeps checkpoints as `checkpoints` does.
  // The record's own checkpoints, and the state it ended in: a replay stops at the first of
  // those checkpoints after the splice where it stands as the record stood, and takes the
  // rest as it was.
  struct Rejoin {
    const RecordCheckpoints& checkpoints;
    const EngineSnapshot& end;
  };
  Rerun(const Tape& tape, const EntryRecord& record, std::size_t recordEnd, const Splice& splice,
        const RecordCheckpoints& checkpoints, const RecordCheckpoint* from, std::optional<Rejoin> rejoin)
      : tape_(tape),
        record_(record),
        recordEnd_(recordEnd),
        splice_(splice),
        rejoin_(rejoin),
        startStep_(from ? from->step : 0),
        startLine_(from ? from->line : 0),
        total_(splice.from - startStep_ + splice.steps.Size() + (record.Size() - splice.to)) {
    replay_.StartReplayOf(record, checkpoints, from);
  }

  // Replays the record from its start with the splice in place; false when the replay does
  // not stand for the record (`message` says why) or `progress` stopped it (no message).
  bool Play(const Progress& progress, std::string& message);
  // Compares the replayed tape with the tape from the change on and makes the lines to write
  // again, each marked mark(line, whether it differs from the line in its place, that line's
  // mark) and noted noteOf(line, the line in its place if any, whether it differs); false (and
  // why) when the lines before the change came out different.
  template <typename Mark, typename NoteOf>
  bool Compare(const Mark& mark, const NoteOf& noteOf, std::string& message);
  // The last progress report; false when it stops the rerun.
  bool Finish(const Progress& progress) const { return !progress || progress(total_, total_); }

  std::size_t FirstLine() const { return first_; }      // the first line to write again
  std::size_t ChangedLines() const { return changed_; }  // lines whose text changed, appeared or went
  std::size_t StartStep() const { return startStep_; }
  std::size_t ReplayedSteps() const { return replayed_; }
  // The lines the replayed record made, counted from its first line.
  std::size_t LinesMade() const { return startLine_ + replayTape_.Count(); }
  TapeLines TakeLines() { return std::move(lines_); }    // the lines from FirstLine() on
  // The notes of those lines, by line.
  std::vector<std::pair<std::size_t, std::string>> TakeNotes() { return std::move(notes_); }
  Calculator::Face& Replayed() { return replay_; }

 private:
  const Tape& tape_;
  const EntryRecord& record_;
  std::size_t recordEnd_;
  const Splice& splice_;
  std::optional<Rejoin> rejoin_;
  std::size_t startStep_;  // the steps before the checkpoint the replay starts from ...
  std::size_t startLine_;  // ... and the lines they made
  std::size_t total_;      // steps to replay
  std::size_t replayed_ = 0;  // steps replayed
  Tape replayTape_;
  Calculator replayCalc_{replayTape_};
  Calculator::Face replay_{replayCalc_};
  std::size_t first_ = 0;
  std::size_t changed_ = 0;
  TapeLines lines_;
  std::vector<std::pair<std::size_t, std::string>> notes_;
};

bool Corrections::Rerun::Play(const Progress& progress, std::string& message) {
  std::size_t done = 0;
  const auto advance = [&] {
    ++done;
    return !progress || done % kProgressEvery != 0 || progress(done, total_);
  };
  for (std::size_t i = startStep_; i < splice_.from; ++i) {
    const EntryRecord::Step& step = record_.At(i);
    // Up to the change, the replay must read what the record says was read.
    const bool same = step.firstLine == LinesMade() && step.displayState == replay_.State().displayState &&
                      ((step.flags & EntryRecord::kEntryLine) == 0 || record_.Text(i) == replay_.DisplayText());
    if (!same) {
      message = kNotTheSame;
      return false;
    }
    replay_.ApplyStep(step.kind, step.arg, record_.Text(i));
    if (!advance()) return false;
  }
  for (std::size_t i = 0; i < splice_.steps.Size(); ++i) {
    replay_.ApplyStep(splice_.steps.At(i).kind, splice_.steps.At(i).arg, splice_.steps.Text(i));
    if (!advance()) return false;
  }
  const RecordCheckpoint* ahead = rejoin_ ? rejoin_->checkpoints.FirstAtOrAfter(splice_.to) : nullptr;
  for (std::size_t i = splice_.to; i < record_.Size(); ++i) {
    if (ahead && ahead->step == i) {
      if (replay_.StandsAt(record_, *ahead)) {
        // From here on the replay would write what the record wrote.
        replay_.GoOnAsBefore(record_, rejoin_->checkpoints, *ahead, tape_, record_.BaseLine(), recordEnd_,
                             rejoin_->end);
        break;
      }
      ahead = rejoin_->checkpoints.FirstAtOrAfter(i + 1);
    }
    replay_.ApplyStep(record_.At(i).kind, record_.At(i).arg, record_.Text(i));
    if (!advance()) return false;
  }
  replayed_ = done;
  if (replay_.Record().Size() != total_) {
    // The replay's record started again: a paste of what Copy copied now pastes no number.
    message = replay_.Record().Why() == RecordStart::Paste ? kPasteOfNoNumber : kNotTheSame;
    return false;
  }
  return true;
}

template <typename Mark, typename NoteOf>
bool Corrections::Rerun::Compare(const Mark& mark, const NoteOf& noteOf, std::string& message) {
  // The lines before the change are the same; write the tape again from the first line that
  // differs, marking the lines that differ from the line that stood in their place.
  const EntryRecord& replayed = replay_.Record();
  const std::size_t base = record_.BaseLine();
  const std::size_t from = splice_.from;
  const std::size_t start = base + startLine_;  // the tape line the replay's first line stands for
  const std::size_t newCount = start + replayTape_.Count();
  const std::size_t changeLine = base + (from < record_.Size() ? record_.At(from).firstLine : recordEnd_ - base);
  const RecordLines after{replayTape_, replayed, 0, startLine_, startStep_};
  bool alike = base + after.LineOf(from) == changeLine;
  for (std::size_t i = start; alike && i < changeLine; ++i) alike = replayTape_.Line(i - start) == tape_.Line(i);
  if (!alike) {
    message = kNotTheSame;
    return false;
  }
  const LinePairs pairs = PairLines({tape_, record_, base}, after, from, splice_.to, from + splice_.steps.Size(),
                                    splice_.goneFrom, splice_.goneTo);
  const auto oldOf = [&](std::size_t i) -> std::optional<std::size_t> {
    const std::uint32_t o = pairs.oldOf[i - changeLine];
    if (o == kNewLine) return std::nullopt;
    return base + o;
  };
  const auto same = [&](std::size_t i) {
    const std::optional<std::size_t> o = oldOf(i);
    return o && replayTape_.Line(i - start) == tape_.Line(*o);
  };
  std::size_t first = changeLine;
  while (first < newCount && oldOf(first) == first && same(first)) ++first;
  std::size_t changed = pairs.gone;
  for (std::size_t i = first; i < newCount; ++i) {
    const bool differs = !same(i);
    if (differs) ++changed;
    const std::optional<std::size_t> o = oldOf(i);
    lines_.Append(replayTape_.Line(i - start), mark(i, differs, o ? tape_.LineFlags(*o) : std::uint8_t{0}));
    if (const std::string_view note = noteOf(i, o, differs); !note.empty()) notes_.emplace_back(i, note);
  }
  first_ = first;
  changed_ = changed;
  return true;
}

// ---------------------------------------------------------------------------------------
// Picking a line

Corrections::Corrections(Calculator& calc) : engine_(calc), undoRecordStart_(engine_.RecordStarts()) {}

std::optional<std::size_t> Corrections::CorrectableStep(std::size_t line, std::string& reason) {
  engine_.SyncRecord();
  ForgetUndoOfAnEarlierRecord();
  const EntryRecord& record = engine_.Record();
  if (line >= engine_.GetTape().Count()) {
    reason = kNotAnEntry;
    return std::nullopt;
  }
  if (line < record.BaseLine()) {
    if (line < engine_.LoadedLines()) {
      reason = QUORIX_UI_TEXT(
          "Corrections",
          "This line came from a loaded tape file, which holds no record of how it was made. "
          "Lines added since the tape was loaded can be corrected.");
    } else if (record.Why() == RecordStart::Report) {
      reason = QUORIX_UI_TEXT(
          "Corrections",
          "This entry cannot be corrected: a report (of the conversion, loan, area or volume window) "
          "was written on the tape after it, and a report cannot be recalculated.");
    } else if (record.Why() == RecordStart::Paste) {
      reason = QUORIX_UI_TEXT(
          "Corrections",
          "This entry cannot be corrected: text that is not a number was pasted after it, and such "
          "a paste cannot be replayed.");
    } else {
      reason = QUORIX_UI_TEXT(
          "Corrections",
          "This line cannot be corrected: the record of how the tape was made starts after it.");
    }
    return std::nullopt;
  }
  const auto step = record.EntryStepOfLine(line - record.BaseLine(), engine_.RecordEnd() - record.BaseLine());
  if (!step) reason = kNotAnEntry;
  return step;
}

Corrections::EntryInfo Corrections::EntryAtLine(std::size_t line) {
  EntryInfo info;
  const auto step = CorrectableStep(line, info.reason);
  const EntryRecord& record = engine_.Record();
  if (!step) {
    info.access = line < record.BaseLine() && line < engine_.GetTape().Count() ? EntryAccess::NotRecorded
                                                                               : EntryAccess::NotAnEntry;
    return info;
  }
  info.access = EntryAccess::Correctable;
  info.number = record.Text(*step);
  info.base = NumberSystemOf(record.At(*step).displayState);
  return info;
}

// ---------------------------------------------------------------------------------------
// Corrections

Corrections::CorrectionResult Corrections::CorrectEntry(std::size_t line, std::string_view number,
                                                        const Progress& progress) {
  CorrectionResult refused;
  const auto j = CorrectableStep(line, refused.message);
  if (!j) return refused;
  const EntryRecord& record = engine_.Record();
  const auto text = EntryTextFor(number, NumberSystemOf(record.At(*j).displayState));
  if (!text) {
    refused.message = "\"" + std::string(number) + "\" is not a number that can be entered here.";
    return refused;
  }
  // The new number is typed as a whole after the keys that typed the old one, before the keys
  // that leave it alone (a Copy of it copies the new one) and the key that takes it; in place
  // of an earlier correction of the same entry.
  std::size_t at = *j;
  while (at > 0 && LeavesEntry(record.At(at - 1).kind)) --at;
  Splice splice;
  splice.from = splice.to = at;
  if (at > 0 && record.At(at - 1).kind == StepKind::EnterNumber) splice.from = at - 1;
  EntryRecord::Step step;
  step.kind = StepKind::EnterNumber;
  splice.steps.Append(step, *text);
  return Change(std::move(splice), progress);
}

Corrections::CorrectionResult Corrections::RemoveEntry(std::size_t line, const Progress& progress) {
  CorrectionResult refused;
  const auto found = CorrectableStep(line, refused.message);
  if (!found) return refused;
  const EntryRecord& record = engine_.Record();
  const std::size_t j = *found;
  const EntryRecord::Step& taker = record.At(j);
  const bool pending = (taker.flags & EntryRecord::kPending) != 0;
  // The keys that built the entry go (keys among them that leave the display alone, and
  // changes of the view, stay), and with them the key that took it. A number shown when the
  // record started leaves 0 in its place, as CE does.
  const EntryRecord::EntryRun run = record.EntryRunOf(j);
  const std::size_t from = run.begin;
  std::size_t keepFrom = from;  // steps [keepFrom, from) stay as they are
  bool replaceOperator = false;
  if (IsOperatorKey(taker.kind) && pending) {
    // The line shows the pending operation applied to the entry; without it, the key that
    // made that operation pending makes this key's operation pending instead.
    std::size_t p = from;
    while (p > 0 && !IsOperatorKey(record.At(p - 1).kind)) --p;
    if (p == 0) {
      refused.message = QUORIX_UI_TEXT(
          "Corrections",
          "This entry cannot be removed: the calculation it belongs to began before the record "
          "of the tape starts.");
      return refused;
    }
    keepFrom = p - 1;
    replaceOperator = true;
  }
  Splice splice;
  splice.from = keepFrom;
  splice.to = j + 1;
  for (std::size_t i = keepFrom; i < from; ++i) {
    EntryRecord::Step step = record.At(i);
    if (i == keepFrom && replaceOperator) step.kind = taker.kind;
    splice.steps.Append(step, record.Text(i));
  }
  if (run.carried) {
    EntryRecord::Step clear;
    clear.kind = StepKind::ClearEntry;
    splice.steps.Append(clear, {});
  }
  for (std::size_t i = from; i < j; ++i) {
    if (!FormsEntry(record.At(i).kind)) splice.steps.AppendFrom(record, i);
  }
  const bool totals = taker.kind == StepKind::Equals || (taker.kind == StepKind::Percent && pending);
  if (totals) {
    // = still totals what is left; so does a percentage's key.
    EntryRecord::Step equals = taker;
    equals.kind = StepKind::Equals;
    splice.steps.Append(equals, {});
  }
  // The lines of the key that took the entry go with it; the lines of a total that takes its
  // place stand where the total stood.
  splice.goneFrom = taker.firstLine;
  splice.goneTo = totals ? taker.firstLine + 1
                         : (j + 1 < record.Size() ? record.At(j + 1).firstLine
                                                  : engine_.RecordEnd() - record.BaseLine());
  return Change(std::move(splice), progress);
}

Corrections::CorrectionResult Corrections::Replay(const Progress& progress) {
  engine_.SyncRecord();
  ForgetUndoOfAnEarlierRecord();
  Splice none;
  none.from = none.to = engine_.Record().Size();
  return Change(std::move(none), progress);
}

// ---------------------------------------------------------------------------------------
// Undo Correction

bool Corrections::CanUndoCorrection() const {
  return undoRecordStart_ == engine_.RecordStarts() && !undo_.empty();
}

void Corrections::ForgetUndoOfAnEarlierRecord() {
  if (undoRecordStart_ == engine_.RecordStarts()) return;
  undo_.clear();
  undo_.shrink_to_fit();
  undoRecordStart_ = engine_.RecordStarts();
}

void Corrections::SetUndoBounds(UndoBounds bounds) {
  undoBounds_ = bounds;
  KeepUndoInBounds();
}

std::size_t Corrections::BytesOf(const UndoStep& undo) {
  std::size_t bytes = sizeof(UndoStep) + undo.marks.capacity() + undo.splice.steps.BytesReserved();
  for (const auto& note : undo.notes) bytes += sizeof(note) + note.second.capacity();
  return bytes;
}

std::size_t Corrections::UndoBytes() const {
  if (undoRecordStart_ != engine_.RecordStarts()) return 0;
  std::size_t bytes = 0;
  for (const UndoStep& u : undo_) bytes += BytesOf(u);
  return bytes;
}

void Corrections::KeepUndoInBounds() {
  // The oldest go first.
  std::size_t drop = 0;
  std::size_t bytes = 0;
  for (const UndoStep& u : undo_) bytes += BytesOf(u);
  while (drop < undo_.size() && (undo_.size() - drop > undoBounds_.corrections || bytes > undoBounds_.bytes)) {
    bytes -= BytesOf(undo_[drop++]);
  }
  undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(drop));
}

Corrections::CorrectionResult Corrections::UndoCorrection(const Progress& progress) {
  engine_.SyncRecord();
  ForgetUndoOfAnEarlierRecord();
  CorrectionResult result;
  if (undo_.empty()) {
    result.message = QUORIX_UI_TEXT(
        "Corrections",
        "There is no correction to undo.");
    return result;
  }
  // Off the list first, so that what the window shows when the replay ends is up to date.
  UndoStep undo = std::move(undo_.back());
  undo_.pop_back();
  Rerun rerun(engine_.GetTape(), engine_.Record(), engine_.RecordEnd(), undo.splice, engine_.Checkpoints(),
              engine_.Checkpoints().LastAtOrBefore(undo.splice.from),
              Rerun::Rejoin{engine_.Checkpoints(), engine_.Snapshot()});
  // Lines put back wear the marks they had before the correction.
  const auto marksBefore = [&undo](std::size_t line, bool differs, std::uint8_t inPlace) -> std::uint8_t {
    const std::size_t k = line - undo.firstLine;
    if (line >= undo.firstLine && k < undo.marks.size()) return undo.marks[k];
    return differs ? 0 : inPlace;
  };
  // A line that stands for one of the tape keeps that line's note (as it is now: a note set
  // since stays); a line put back (of a removed entry) wears the note it had before.
  const Tape& tape = engine_.GetTape();
  const auto notesBefore = [&undo, &tape](std::size_t line, std::optional<std::size_t> inPlace,
                                          bool) -> std::string_view {
    if (inPlace) return tape.Note(*inPlace);
    if (line < undo.firstLine || line - undo.firstLine >= undo.marks.size()) return {};
    const auto found = std::lower_bound(undo.notes.begin(), undo.notes.end(), line,
                                        [](const auto& note, std::size_t at) { return note.first < at; });
    return found != undo.notes.end() && found->first == line ? std::string_view(found->second) : std::string_view{};
  };
  if (!rerun.Play(progress, result.message) || !rerun.Compare(marksBefore, notesBefore, result.message) ||
      !rerun.Finish(progress)) {
    undo_.push_back(std::move(undo));
    return result;
  }
  const auto op = engine_.OneOperation();
  return Write(rerun);
}

// ---------------------------------------------------------------------------------------
// Replaying and writing

Corrections::CorrectionResult Corrections::Change(Splice splice, const Progress& progress) {
  CorrectionResult result;
  Tape& tape = engine_.GetTape();
  const EntryRecord& record = engine_.Record();
  Rerun rerun(tape, record, engine_.RecordEnd(), splice, engine_.Checkpoints(),
              engine_.Checkpoints().LastAtOrBefore(splice.from), Rerun::Rejoin{engine_.Checkpoints(), engine_.Snapshot()});
  const auto corrected = [](std::size_t, bool differs, std::uint8_t inPlace) -> std::uint8_t {
    return differs ? std::uint8_t{kLineCorrected} : inPlace;
  };
  // A line keeps the note of the line it stands for (a corrected entry its own); the lines of a
  // removed entry stand for nothing, and their notes go with them.
  const auto noted = [&tape](std::size_t, std::optional<std::size_t> inPlace, bool) {
    return inPlace ? tape.Note(*inPlace) : std::string_view{};
  };
  if (!rerun.Play(progress, result.message) || !rerun.Compare(corrected, noted, result.message) ||
      !rerun.Finish(progress)) {
    return result;
  }
  const auto op = engine_.OneOperation();
  if (splice.from != splice.to || splice.steps.Size() != 0) {
    // What Undo Correction needs to put it back: the steps it replaced, and the marks of the
    // lines it writes again.
    UndoStep undo;
    undo.splice.from = splice.from;
    undo.splice.to = splice.from + splice.steps.Size();
    for (std::size_t i = splice.from; i < splice.to; ++i) undo.splice.steps.AppendFrom(record, i);
    undo.firstLine = rerun.FirstLine();
    undo.marks.reserve(tape.Count() - std::min(undo.firstLine, tape.Count()));
    for (std::size_t i = undo.firstLine; i < tape.Count(); ++i) undo.marks.push_back(tape.LineFlags(i));
    for (auto note = tape.Notes().lower_bound(undo.firstLine); note != tape.Notes().end(); ++note) {
      undo.notes.emplace_back(note->first, note->second);
    }
    undo_.push_back(std::move(undo));
    KeepUndoInBounds();
  }
  return Write(rerun);
}

Corrections::CorrectionResult Corrections::Write(Rerun& rerun) {
  const std::size_t base = engine_.Record().BaseLine();
  Tape& tape = engine_.GetTape();
  tape.TruncateTo(rerun.FirstLine());
  tape.AppendLines(rerun.TakeLines());
  for (const auto& [line, note] : rerun.TakeNotes()) tape.SetNote(line, note);
  // The current line is the last line the record made, as after typing.
  if (rerun.LinesMade() != 0) tape.SetCurrentLine(base + rerun.LinesMade() - 1);
  engine_.TakeOver(rerun.Replayed(), base);
  CorrectionResult result;
  result.ok = true;
  result.firstLine = rerun.FirstLine();
  result.changedLines = rerun.ChangedLines();
  result.replayedFrom = rerun.StartStep();
  result.replayedSteps = rerun.ReplayedSteps();
  return result;
}

bool Corrections::RestoreRemembered(Calculator& calc, const EngineSnapshot& state, EntryRecord record,
                                    std::size_t loadedLines, const Progress& progress) {
  Calculator::Face engine(calc);
  const auto op = engine.OneOperation();
  if (record.BaseLine() > engine.GetTape().Count()) return false;
  // The record must give exactly the tape and the state that were kept with it.
  Splice none;
  none.from = none.to = record.Size();
  Rerun rerun(engine.GetTape(), record, engine.GetTape().Count(), none, engine.Checkpoints(), nullptr, std::nullopt);
  std::string refused;
  const auto asBefore = [](std::size_t, bool, std::uint8_t inPlace) { return inPlace; };
  const auto noNotes = [](std::size_t, std::optional<std::size_t>, bool) { return std::string_view{}; };
  if (!rerun.Play(progress, refused) || !rerun.Compare(asBefore, noNotes, refused) || !rerun.Finish(progress) ||
      rerun.ChangedLines() != 0 || !Identical(rerun.Replayed().Snapshot(), state)) {
    return false;
  }
  engine.Restore(state);
  engine.PutBackRecord(std::move(record), loadedLines, rerun.Replayed().TakeCheckpoints());
  return true;
}

// ---------------------------------------------------------------------------------------
// Typed numbers

std::optional<std::string> Corrections::EntryTextFor(std::string_view text, NumberBase base) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  const NumberSystem& system = SystemOf(base);
  std::string out;
  std::size_t digits = 0;
  if (base == NumberBase::Decimal) {
    bool point = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '-' && i == 0) {
        out += c;
      } else if (c >= '0' && c <= '9') {
        out += c;
        ++digits;
      } else if (c == '.' && !point) {
        out += c;
        point = true;
      } else if (c != ',' || point) {
        return std::nullopt;
      }
    }
    // A point alone is what typing "0." shows.
    if ((digits == 0 && out != ".") || digits > static_cast<std::size_t>(system.entryLimit)) return std::nullopt;
    return out;
  }
  // Digit by digit, as the keys would take it.
  for (const char c : text) {
    const int value = DigitValue(c);
    if (!IsDigitOf(c, base) || !EntryTakesDigit(static_cast<std::int64_t>(out.size()), value, system.entryLimit)) {
      return std::nullopt;
    }
    out += "0123456789ABCDEF"[value];
  }
  if (out.empty()) return std::nullopt;
  return out;
}

}  // namespace quorix
