// The record beside the tape: every operation the calculator runs is kept as one step, with
// what it read, so that a replay from the record's start gives the same tape (corrections.h).
#include <algorithm>
#include <cstring>

#include "core/engine/calculator.h"

namespace quorix {

// ---------------------------------------------------------------------------------------
// Keeping the record

void Calculator::RestoreSnapshot(const EngineSnapshot& s) { now_ = s; }

void Calculator::RestartRecord(RecordStart why) {
  // Must run first: it works out the number systems of the earlier lines from the record and base
  // line that Restart is about to replace.
  priorRuns_ = NumberSystemRuns();
  record_.Restart(why, tape_.Count(), Snapshot());
  checkpoints_.Clear();
  replayStart_ = {};
  recordEnd_ = tape_.Count();
  ++recordStarts_;
}

// recordEnd_ is the tape's length as the calculator last left it, so a different length means that
// someone else changed the tape.
void Calculator::SyncRecord() {
  if (tape_.Count() == recordEnd_) return;
  // Lines the calculator did not write: a secondary window's report or conversion, or a
  // tape that was replaced. Nothing before them can be replayed.
  const bool grew = tape_.Count() > recordEnd_;
  // A tape that became shorter cannot hold more loaded lines than it has lines.
  loadedLines_ = std::min(loadedLines_, tape_.Count());
  RestartRecord(grew ? RecordStart::Report : RecordStart::Outside);
}

EntryRecord::Changes Calculator::TakeRecordChanges() {
  SyncRecord();
  return record_.TakeChanges();
}

void Calculator::BeginStep(StepKind kind, int arg, std::string_view text) {
  SyncRecord();
  EntryRecord::Step step;
  step.firstLine = static_cast<std::uint32_t>(tape_.Count() - record_.BaseLine());
  step.kind = kind;
  // Arguments outside 0..254 are all kept as 255, so -1 and 300 look the same in a replay.
  step.arg = static_cast<std::uint8_t>(arg >= 0 && arg < 255 ? arg : 255);
  step.displayState = state_.displayState;
  step.decimalSetting = state_.decimalSetting;
  step.taxRate = state_.taxRate;
  step.flags = static_cast<std::uint8_t>((state_.digitGrouping == 1 ? EntryRecord::kGrouping : 0) |
                                         (state_.autoDecimal == 1 ? EntryRecord::kAutoDecimal : 0) |
                                         (state_.secondBank ? EntryRecord::kSecondBank : 0) |
                                         (state_.pendingOperator != 0 ? EntryRecord::kPending : 0));
  // The number the operation reads, exactly as the display holds it.
  if (ReadsEntry(kind) && (kind != StepKind::Equals || state_.freshEntry)) {
    step.flags |= EntryRecord::kEntryLine;
    text = display_;
  }
  if (!record_.HasRoomFor(text.size())) RestartRecord(RecordStart::Outside);
  // In a replay from a checkpoint, record_ holds only the replay's own steps, so the index is
  // counted on from the checkpoint: start 40 with 3 steps made gives 43.
  const std::size_t at = replayStart_.step + record_.Size();
  if (checkpoints_.Due(at)) KeepCheckpoint(at);
  record_.Append(step, text);
}

// Runs before the step is appended, so the checkpoint holds the state from which that step starts.
// Step, line and Copy index are all converted to positions in the whole record, not in the
// replay's own part. If the replay has made no Copy itself, the one from before its start still
// counts.
void Calculator::KeepCheckpoint(std::size_t step) {
  RecordCheckpoint checkpoint;
  checkpoint.step = step;
  checkpoint.line = replayStart_.line + (tape_.Count() - record_.BaseLine());
  checkpoint.state = now_;
  const std::optional<std::size_t> copy = record_.LatestCopy();
  checkpoint.latestCopy = copy ? std::optional<std::size_t>(replayStart_.step + *copy) : replayStart_.copy;
  checkpoints_.Add(std::move(checkpoint));
}

// Takes a whole number at once, as if typed. entryText stays without separators while the display
// may be grouped. The text goes into the step, from which ApplyStep passes it back here in a
// replay.
void Calculator::EnterNumber(std::string_view text) {
  Operation op(*this, StepKind::EnterNumber, 0, text);
  state_.entryText.assign(text);
  display_ = state_.entryText;
  if (IsDecimal() && state_.digitGrouping == 1) display_ = GroupDisplay(display_);
  state_.freshEntry = true;
}

// Replays a step through the same methods that the keys call, so a replay writes its tape lines by
// the same rules as the first run.
void Calculator::ApplyStep(StepKind kind, int arg, std::string_view text) {
  switch (kind) {
    case StepKind::Digit: PressDigit(arg); break;
    case StepKind::Point: PressPoint(); break;
    case StepKind::Sign: PressSign(); break;
    case StepKind::Back: PressBack(); break;
    case StepKind::ClearEntry: PressClearEntry(); break;
    case StepKind::Clear: PressClear(); break;
    case StepKind::Add: PressAdd(); break;
    case StepKind::Subtract: PressSubtract(); break;
    case StepKind::Multiply: PressMultiply(); break;
    case StepKind::Divide: PressDivide(); break;
    case StepKind::Equals: PressEquals(); break;
    case StepKind::Second: PressSecond(); break;
    case StepKind::MemoryClear: PressMemoryClear(); break;
    case StepKind::MemoryRecall: PressMemoryRecall(); break;
    case StepKind::MemoryStore: PressMemoryStore(); break;
    case StepKind::MemoryAdd: PressMemoryAdd(); break;
    case StepKind::Percent: PressPercent(); break;
    case StepKind::AddTax: PressAddTax(); break;
    case StepKind::Change: PressChange(); break;
    case StepKind::Reciprocal: PressReciprocal(); break;
    case StepKind::Feed: PressFeed(); break;
    case StepKind::SelectBase: SelectNumberBase(arg); break;
    case StepKind::ChooseGrouping: ChooseDigitGrouping(); break;
    case StepKind::ChooseDecimals: ChooseDecimals(arg); break;
    case StepKind::ChooseAutoDecimal: ChooseAutoDecimal(); break;
    case StepKind::Copy: NoteCopy(DisplayText()); break;
    case StepKind::Paste: {
      // A paste of what Copy copied pastes what that Copy copied in this replay.
      const std::optional<std::size_t> copy = record_.LatestCopy();
      if (arg == 1 && copy) {
        const std::string copied(record_.Text(*copy));  // the record's texts move as it grows
        Paste(copied, true);
      } else if (arg == 1 && replayStart_.copy) {
        // The Copy came before the checkpoint the replay started from.
        const std::string copied = replayStart_.copied;
        Paste(copied, true);
      } else {
        // Without a Copy to refer to, the text kept in the step itself is pasted.
        Paste(text, false);
      }
      break;
    }
    case StepKind::SetTaxRate: {
      float rate = 0;
      // The rate travels as the float's raw bytes, so it comes back exactly, with no rounding
      // through text. A text of another length leaves the rate at 0.
      if (text.size() == sizeof rate) std::memcpy(&rate, text.data(), sizeof rate);
      SetTaxRate(rate);
      break;
    }
    case StepKind::EndEntry: EndEntry(); break;
    case StepKind::EnterNumber: EnterNumber(text); break;
    case StepKind::kCount: break;
  }
}

// ---------------------------------------------------------------------------------------
// The face corrections work on

void Calculator::Face::StartReplayOf(const EntryRecord& record, const RecordCheckpoints& checkpoints,
                                     const RecordCheckpoint* from) {
  // With no checkpoint the replay begins at the record's base state; with one it begins from the
  // state kept there, and replayStart_ tells how many steps and lines were skipped.
  calc_.RestoreSnapshot(from ? from->state : record.Base());
  // The replay counts its lines from 0; TakeOver is given the real base line when the whole record
  // is replaced.
  calc_.record_.Restart(record.Why(), 0, record.Base());
  calc_.checkpoints_ = checkpoints.ForReplayFrom(from);
  calc_.replayStart_ = {};
  if (!from) return;
  calc_.replayStart_.step = from->step;
  calc_.replayStart_.line = from->line;
  calc_.replayStart_.copy = from->latestCopy;
  // The copied text is taken along because the step that holds it lies before the checkpoint and
  // is not in the replay's own record.
  if (from->latestCopy) calc_.replayStart_.copied = record.Text(*from->latestCopy);
}

namespace {

// Whether two steps are the same, apart from where their texts lie.
bool SameStep(const EntryRecord::Step& a, const EntryRecord::Step& b) {
  // The tax rate is compared byte by byte, so a NaN equals itself while 0 and -0 differ.
  return a.firstLine == b.firstLine && std::memcmp(&a.taxRate, &b.taxRate, sizeof a.taxRate) == 0 &&
         a.kind == b.kind && a.arg == b.arg && a.displayState == b.displayState &&
         a.decimalSetting == b.decimalSetting && a.flags == b.flags;
}

}  // namespace

// Tells whether the replay has met the old run again at this checkpoint. An identical state is not
// enough: a later Paste may depend on the latest Copy, so that text must match too, or be absent
// on both sides.
bool Calculator::Face::StandsAt(const EntryRecord& record, const RecordCheckpoint& at) const {
  if (!Identical(calc_.now_, at.state)) return false;
  const std::optional<std::size_t> copy = calc_.record_.LatestCopy();
  if (at.latestCopy.has_value() != (copy || calc_.replayStart_.copy)) return false;
  if (!at.latestCopy) return true;
  return record.Text(*at.latestCopy) == (copy ? calc_.record_.Text(*copy) : calc_.replayStart_.copied);
}

// Once StandsAt holds, the remaining steps would give the same results, so their lines, steps and
// checkpoints are carried over from the old record instead of being run, and the old end state is
// restored.
void Calculator::Face::GoOnAsBefore(const EntryRecord& record, const RecordCheckpoints& checkpoints,
                                    const RecordCheckpoint& at, const Tape& tape, std::size_t base,
                                    std::size_t recordEnd, const EngineSnapshot& end) {
  Calculator& c = calc_;
  // These positions are taken before anything is appended, since the appends below move the counts
  // they are read from.
  const std::size_t step = c.replayStart_.step + c.record_.Size();  // in the record being made
  const std::size_t made = c.tape_.Count() - c.record_.BaseLine();  // lines of this replay's own
  const std::optional<std::size_t> ownCopy = c.record_.LatestCopy();
  const std::optional<std::size_t> copy = ownCopy ? std::optional<std::size_t>(c.replayStart_.step + *ownCopy)
                                                  : c.replayStart_.copy;
  TapeLines lines;
  for (std::size_t i = base + at.line; i < recordEnd; ++i) lines.Append(tape.Line(i));
  c.tape_.AppendLines(std::move(lines));
  for (std::size_t k = at.step; k < record.Size(); ++k) {
    EntryRecord::Step s = record.At(k);
    s.firstLine = static_cast<std::uint32_t>(s.firstLine - at.line + made);
    c.record_.Append(s, record.Text(k));
  }
  for (const RecordCheckpoint* later = checkpoints.FirstAtOrAfter(at.step + 1); later;
       later = checkpoints.FirstAtOrAfter(later->step + 1)) {
    RecordCheckpoint moved = *later;
    moved.step = later->step - at.step + step;
    // Checkpoint lines count from the whole record's start, unlike the steps' lines above, so the
    // skipped lines are added here.
    moved.line = later->line - at.line + c.replayStart_.line + made;
    // A Copy among the carried steps moves with them: with the checkpoint at step 50 now standing
    // at 52, a Copy at 60 becomes 62. An earlier Copy is replaced by the replay's own latest one.
    if (later->latestCopy && *later->latestCopy >= at.step) {
      moved.latestCopy = *later->latestCopy - at.step + step;
    } else {
      moved.latestCopy = copy;
    }
    c.checkpoints_.Add(std::move(moved));
  }
  c.RestoreSnapshot(end);
}

// Makes the replay's state, steps and checkpoints the calculator's own. The tape is not changed
// here, so it must already hold the corrected lines.
void Calculator::Face::TakeOver(Face& replay, std::size_t baseLine) {
  Calculator& replayed = replay.calc_;
  calc_.RestoreSnapshot(replayed.Snapshot());
  const std::size_t start = replayed.replayStart_.step;
  if (start == 0) {
    calc_.record_.ReplaceWith(std::move(replayed.record_), baseLine);
  } else {
    // The replay's steps follow the steps before its checkpoint, their lines counted on from
    // there; only those from the first that differs are written again.
    EntryRecord& record = calc_.record_;
    const EntryRecord& tail = replayed.record_;
    const auto shifted = [&](std::size_t k) {
      EntryRecord::Step step = tail.At(k);
      step.firstLine += static_cast<std::uint32_t>(replayed.replayStart_.line);
      return step;
    };
    std::size_t same = 0;
    while (same < tail.Size() && start + same < record.Size() && SameStep(record.At(start + same), shifted(same)) &&
           record.Text(start + same) == tail.Text(same)) {
      ++same;
    }
    // For a replay from step 40 with 5 steps, the first 3 unchanged, the record is cut to 43 steps
    // and 2 are appended.
    record.TruncateTo(start + same);
    for (std::size_t k = same; k < tail.Size(); ++k) record.Append(shifted(k), tail.Text(k));
  }
  calc_.checkpoints_.ReplaceAfter(start, std::move(replayed.checkpoints_));
  // Marks the present tape as the calculator's own; otherwise the next SyncRecord would see
  // foreign lines and restart the record.
  calc_.recordEnd_ = calc_.tape_.Count();
}

void Calculator::Face::PutBackRecord(EntryRecord record, std::size_t loadedLines, RecordCheckpoints checkpoints) {
  calc_.record_ = std::move(record);
  calc_.checkpoints_ = std::move(checkpoints);
  calc_.replayStart_ = {};
  calc_.recordEnd_ = calc_.tape_.Count();
  // Loaded lines lie before the record's base line, so their count is capped there.
  calc_.loadedLines_ = std::min(loadedLines, calc_.record_.BaseLine());
  calc_.priorRuns_.clear();  // what came before the record put back is not known
  ++calc_.recordStarts_;
}

void Calculator::Face::PutBackRecord(EntryRecord record, std::size_t loadedLines) {
  // Passes on an emptied set, so that no checkpoint of the old record stays with the new one.
  calc_.checkpoints_.Clear();
  RecordCheckpoints fresh = std::move(calc_.checkpoints_);
  PutBackRecord(std::move(record), loadedLines, std::move(fresh));
}

}  // namespace quorix
