// The record beside the tape, and corrections: replay the record from its start with one
// entry changed, then write the tape again from the first line that came out different.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "core/engine/calculator.h"

namespace quorix {
namespace {

constexpr std::size_t kProgressEvery = 2048;  // steps between two progress reports
constexpr std::size_t kMaxEntryDigits = 18;

constexpr const char* kNotAnEntry =
    "Only a line that shows a number you entered can be corrected: an operator line, a +Tax line, "
    "an MS or M+ line, or the amount tendered for Chg.";
constexpr const char* kNotTheSame =
    "The tape cannot be recalculated: replaying its record does not give the same lines.";
constexpr const char* kPasteOfNoNumber =
    "This change cannot be made: a Paste of what Copy copied would then paste text that is not a number, and "
    "such a paste cannot be replayed.";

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

struct Replayed {
  const Tape& tape;
  const EntryRecord& record;
  std::size_t base;  // the record's first line on the tape
  std::size_t End() const { return tape.Count() - base; }
  std::size_t LineOf(std::size_t step) const { return step < record.Size() ? record.At(step).firstLine : End(); }
  std::string_view Line(std::size_t line) const { return tape.Line(base + line); }
};

class LinePairing {
 public:
  LinePairing(const Replayed& before, const Replayed& after, std::size_t goneFrom, std::size_t goneTo)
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

  const Replayed& before_;
  const Replayed& after_;
  std::size_t goneFrom_, goneTo_;
  LinePairs pairs_;
};

// Steps [from, to) of `before` became steps [from, spliced) of `after`.
LinePairs PairLines(const Replayed& before, const Replayed& after, std::size_t from, std::size_t to,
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
// Keeping the record

void Calculator::RestoreSnapshot(const EngineSnapshot& s) { now_ = s; }

void Calculator::RestartRecord(RecordStart why) {
  priorRuns_ = NumberSystemRuns();
  record_.Restart(why, tape_.Count(), Snapshot());
  recordEnd_ = tape_.Count();
  undo_.clear();
}

void Calculator::SyncRecord() {
  if (tape_.Count() == recordEnd_) return;
  // Lines the calculator did not write: a secondary window's report or conversion, or a
  // tape that was replaced. Nothing before them can be replayed.
  const bool grew = tape_.Count() > recordEnd_;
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
  step.arg = static_cast<std::uint8_t>(arg >= 0 && arg < 255 ? arg : 255);
  step.displayState = state_.displayState;
  step.decimalSetting = state_.decimalSetting;
  step.taxRate = state_.taxRate;
  step.flags = static_cast<std::uint8_t>((state_.digitGrouping == 1 ? EntryRecord::kGrouping : 0) |
                                         (state_.autoDecimal == 1 ? EntryRecord::kAutoDecimal : 0) |
                                         (state_.secondBank != 0 ? EntryRecord::kSecondBank : 0) |
                                         (state_.pendingOperator.empty() ? 0 : EntryRecord::kPending));
  // The number the operation reads, exactly as the display holds it.
  if (ReadsEntry(kind) && (kind != StepKind::Equals || state_.freshEntry)) {
    step.flags |= EntryRecord::kEntryLine;
    text = display_;
  }
  if (!record_.HasRoomFor(text.size())) RestartRecord(RecordStart::Outside);
  record_.Append(step, text);
}

void Calculator::EnterNumber(std::string_view text) {
  Operation op(*this, StepKind::EnterNumber, 0, text);
  state_.entryText.assign(text);
  display_ = state_.entryText;
  if (IsDecimal() && state_.digitGrouping == 1) display_ = GroupDisplay(display_);
  state_.freshEntry = true;
}

std::optional<std::string> Calculator::EntryTextFor(std::string_view text, NumberBase base) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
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
    if ((digits == 0 && out != ".") || digits > kMaxEntryDigits) return std::nullopt;
    return out;
  }
  static constexpr std::size_t kLimit[] = {0, 8, 32, 11};
  for (const char c : text) {
    if (!IsDigitOf(c, base)) return std::nullopt;
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (out.empty() || out.size() > kLimit[static_cast<int>(base)]) return std::nullopt;
  return out;
}

// ---------------------------------------------------------------------------------------
// Picking a line

std::optional<std::size_t> Calculator::CorrectableStep(std::size_t line, std::string& reason) {
  SyncRecord();
  if (line >= tape_.Count()) {
    reason = kNotAnEntry;
    return std::nullopt;
  }
  if (line < record_.BaseLine()) {
    if (line < loadedLines_) {
      reason = "This line came from a loaded tape file, which holds no record of how it was made. "
               "Lines added since the tape was loaded can be corrected.";
    } else if (record_.Why() == RecordStart::Report) {
      reason = "This entry cannot be corrected: a report (of the conversion, loan, area or volume window) "
               "was written on the tape after it, and a report cannot be recalculated.";
    } else if (record_.Why() == RecordStart::Paste) {
      reason = "This entry cannot be corrected: text that is not a number was pasted after it, and such "
               "a paste cannot be replayed.";
    } else {
      reason = "This line cannot be corrected: the record of how the tape was made starts after it.";
    }
    return std::nullopt;
  }
  const auto step = record_.EntryStepOfLine(line - record_.BaseLine(), recordEnd_ - record_.BaseLine());
  if (!step) reason = kNotAnEntry;
  return step;
}

Calculator::EntryInfo Calculator::EntryAtLine(std::size_t line) {
  EntryInfo info;
  const auto step = CorrectableStep(line, info.reason);
  if (!step) {
    info.access = line < record_.BaseLine() && line < tape_.Count() ? EntryAccess::NotRecorded
                                                                    : EntryAccess::NotAnEntry;
    return info;
  }
  info.access = EntryAccess::Correctable;
  info.number = record_.Text(*step);
  info.base = NumberSystemOf(record_.At(*step).displayState);
  return info;
}

// ---------------------------------------------------------------------------------------
// Corrections

Calculator::CorrectionResult Calculator::CorrectEntry(std::size_t line, std::string_view number,
                                                      const Progress& progress) {
  CorrectionResult refused;
  const auto j = CorrectableStep(line, refused.message);
  if (!j) return refused;
  const auto text = EntryTextFor(number, NumberSystemOf(record_.At(*j).displayState));
  if (!text) {
    refused.message = "\"" + std::string(number) + "\" is not a number that can be entered here.";
    return refused;
  }
  // The new number is typed as a whole after the keys that typed the old one, before the keys
  // that leave it alone (a Copy of it copies the new one) and the key that takes it; in place
  // of an earlier correction of the same entry.
  std::size_t at = *j;
  while (at > 0 && LeavesEntry(record_.At(at - 1).kind)) --at;
  Splice splice;
  splice.from = splice.to = at;
  if (at > 0 && record_.At(at - 1).kind == StepKind::EnterNumber) splice.from = at - 1;
  EntryRecord::Step step;
  step.kind = StepKind::EnterNumber;
  splice.steps.Append(step, *text);
  return Rerun(std::move(splice), progress, nullptr);
}

Calculator::CorrectionResult Calculator::RemoveEntry(std::size_t line, const Progress& progress) {
  CorrectionResult refused;
  const auto found = CorrectableStep(line, refused.message);
  if (!found) return refused;
  const std::size_t j = *found;
  const EntryRecord::Step& taker = record_.At(j);
  const bool pending = (taker.flags & EntryRecord::kPending) != 0;
  // The keys that built the entry go (keys among them that leave the display alone, and
  // changes of the view, stay), and with them the key that took it. A number shown when the
  // record started leaves 0 in its place, as CE does.
  const EntryRecord::EntryRun run = record_.EntryRunOf(j);
  const std::size_t from = run.begin;
  std::size_t keepFrom = from;  // steps [keepFrom, from) stay as they are
  bool replaceOperator = false;
  if (IsOperatorKey(taker.kind) && pending) {
    // The line shows the pending operation applied to the entry; without it, the key that
    // made that operation pending makes this key's operation pending instead.
    std::size_t p = from;
    while (p > 0 && !IsOperatorKey(record_.At(p - 1).kind)) --p;
    if (p == 0) {
      refused.message = "This entry cannot be removed: the calculation it belongs to began before the record "
                        "of the tape starts.";
      return refused;
    }
    keepFrom = p - 1;
    replaceOperator = true;
  }
  Splice splice;
  splice.from = keepFrom;
  splice.to = j + 1;
  for (std::size_t i = keepFrom; i < from; ++i) {
    EntryRecord::Step step = record_.At(i);
    if (i == keepFrom && replaceOperator) step.kind = taker.kind;
    splice.steps.Append(step, record_.Text(i));
  }
  if (run.carried) {
    EntryRecord::Step clear;
    clear.kind = StepKind::ClearEntry;
    splice.steps.Append(clear, {});
  }
  for (std::size_t i = from; i < j; ++i) {
    if (!FormsEntry(record_.At(i).kind)) splice.steps.AppendFrom(record_, i);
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
                         : (j + 1 < record_.Size() ? record_.At(j + 1).firstLine : recordEnd_ - record_.BaseLine());
  return Rerun(std::move(splice), progress, nullptr);
}

void Calculator::SetUndoBounds(UndoBounds bounds) {
  undoBounds_ = bounds;
  KeepUndoInBounds();
}

std::size_t Calculator::UndoBytes() const {
  std::size_t bytes = 0;
  for (const UndoStep& u : undo_) bytes += sizeof(UndoStep) + u.marks.capacity() + u.splice.steps.BytesReserved();
  return bytes;
}

void Calculator::KeepUndoInBounds() {
  // The oldest go first.
  std::size_t drop = 0;
  std::size_t bytes = UndoBytes();
  while (drop < undo_.size() && (undo_.size() - drop > undoBounds_.corrections || bytes > undoBounds_.bytes)) {
    const UndoStep& u = undo_[drop++];
    bytes -= sizeof(UndoStep) + u.marks.capacity() + u.splice.steps.BytesReserved();
  }
  undo_.erase(undo_.begin(), undo_.begin() + static_cast<std::ptrdiff_t>(drop));
}

Calculator::CorrectionResult Calculator::UndoCorrection(const Progress& progress) {
  SyncRecord();
  if (undo_.empty()) {
    CorrectionResult refused;
    refused.message = "There is no correction to undo.";
    return refused;
  }
  // Off the list first, so that what the window shows when the replay ends is up to date.
  UndoStep undo = std::move(undo_.back());
  undo_.pop_back();
  const Splice splice = undo.splice;
  CorrectionResult result = Rerun(splice, progress, &undo);
  if (!result.ok) undo_.push_back(std::move(undo));
  return result;
}

Calculator::CorrectionResult Calculator::Replay(const Progress& progress) {
  SyncRecord();
  Splice none;
  none.from = none.to = record_.Size();
  return Rerun(std::move(none), progress, nullptr);
}

void Calculator::ApplyStep(Calculator& c, StepKind kind, int arg, std::string_view text) {
  switch (kind) {
    case StepKind::Digit: c.PressDigit(arg); break;
    case StepKind::Point: c.PressPoint(); break;
    case StepKind::Sign: c.PressSign(); break;
    case StepKind::Back: c.PressBack(); break;
    case StepKind::ClearEntry: c.PressClearEntry(); break;
    case StepKind::Clear: c.PressClear(); break;
    case StepKind::Add: c.PressAdd(); break;
    case StepKind::Subtract: c.PressSubtract(); break;
    case StepKind::Multiply: c.PressMultiply(); break;
    case StepKind::Divide: c.PressDivide(); break;
    case StepKind::Equals: c.PressEquals(); break;
    case StepKind::Second: c.PressSecond(); break;
    case StepKind::MemoryClear: c.PressMemoryClear(); break;
    case StepKind::MemoryRecall: c.PressMemoryRecall(); break;
    case StepKind::MemoryStore: c.PressMemoryStore(); break;
    case StepKind::MemoryAdd: c.PressMemoryAdd(); break;
    case StepKind::Percent: c.PressPercent(); break;
    case StepKind::AddTax: c.PressAddTax(); break;
    case StepKind::Change: c.PressChange(); break;
    case StepKind::Reciprocal: c.PressReciprocal(); break;
    case StepKind::Feed: c.PressFeed(); break;
    case StepKind::SelectBase: c.SelectNumberBase(arg); break;
    case StepKind::ChooseGrouping: c.ChooseDigitGrouping(); break;
    case StepKind::ChooseDecimals: c.ChooseDecimals(arg); break;
    case StepKind::ChooseAutoDecimal: c.ChooseAutoDecimal(); break;
    case StepKind::Copy: c.NoteCopy(c.DisplayText()); break;
    case StepKind::Paste: {
      // A paste of what Copy copied pastes what that Copy copied in this replay.
      const std::optional<std::size_t> copy = c.record_.LatestCopy();
      if (arg == 1 && copy) {
        const std::string copied(c.record_.Text(*copy));  // the record's texts move as it grows
        c.Paste(copied, true);
      } else {
        c.Paste(text, false);
      }
      break;
    }
    case StepKind::SetTaxRate: {
      float rate = 0;
      if (text.size() == sizeof rate) std::memcpy(&rate, text.data(), sizeof rate);
      c.SetTaxRate(rate);
      break;
    }
    case StepKind::EndEntry: c.EndEntry(); break;
    case StepKind::EnterNumber: c.EnterNumber(text); break;
    case StepKind::kCount: break;
  }
}

Calculator::CorrectionResult Calculator::Rerun(Splice splice, const Progress& progress, const UndoStep* undoing,
                                               EngineSnapshot* dryRunEnd) {
  CorrectionResult result;
  const std::size_t base = record_.BaseLine();
  const std::size_t oldCount = tape_.Count();

  // A calculator of its own replays the record from its start, with the splice in place.
  Tape scratchTape;
  Calculator scratch(scratchTape);
  scratch.RestoreSnapshot(record_.Base());
  scratch.record_.Restart(record_.Why(), 0, record_.Base());
  const std::size_t total = splice.from + splice.steps.Size() + (record_.Size() - splice.to);
  std::size_t done = 0;
  auto advance = [&] {
    ++done;
    return !progress || done % kProgressEvery != 0 || progress(done, total);
  };
  for (std::size_t i = 0; i < splice.from; ++i) {
    const EntryRecord::Step& step = record_.At(i);
    // Up to the change, the replay must read what the record says was read.
    const bool same = step.firstLine == scratchTape.Count() && step.displayState == scratch.state_.displayState &&
                      ((step.flags & EntryRecord::kEntryLine) == 0 || record_.Text(i) == scratch.display_);
    if (!same) {
      result.message = kNotTheSame;
      return result;
    }
    ApplyStep(scratch, step.kind, step.arg, record_.Text(i));
    if (!advance()) return result;
  }
  for (std::size_t i = 0; i < splice.steps.Size(); ++i) {
    ApplyStep(scratch, splice.steps.At(i).kind, splice.steps.At(i).arg, splice.steps.Text(i));
    if (!advance()) return result;
  }
  for (std::size_t i = splice.to; i < record_.Size(); ++i) {
    ApplyStep(scratch, record_.At(i).kind, record_.At(i).arg, record_.Text(i));
    if (!advance()) return result;
  }
  if (scratch.record_.Size() != total) {
    // The replay's record started again: a paste of what Copy copied now pastes no number.
    result.message = scratch.record_.Why() == RecordStart::Paste ? kPasteOfNoNumber : kNotTheSame;
    return result;
  }
  // The lines before the change are the same; write the tape again from the first line that
  // differs, marking the lines that differ from the line that stood in their place.
  const std::size_t newCount = base + scratchTape.Count();
  const std::size_t changeLine =
      base + (splice.from < record_.Size() ? record_.At(splice.from).firstLine : recordEnd_ - base);
  const std::size_t replayedChange =
      splice.from < scratch.record_.Size() ? scratch.record_.At(splice.from).firstLine : scratchTape.Count();
  bool alike = base + replayedChange == changeLine;
  for (std::size_t i = base; alike && i < changeLine; ++i) alike = scratchTape.Line(i - base) == tape_.Line(i);
  if (!alike) {
    result.message = kNotTheSame;
    return result;
  }
  const LinePairs pairs = PairLines({tape_, record_, base}, {scratchTape, scratch.record_, 0}, splice.from, splice.to,
                                    splice.from + splice.steps.Size(), splice.goneFrom, splice.goneTo);
  const auto oldOf = [&](std::size_t i) -> std::optional<std::size_t> {
    const std::uint32_t o = pairs.oldOf[i - changeLine];
    if (o == kNewLine) return std::nullopt;
    return base + o;
  };
  const auto same = [&](std::size_t i) {
    const std::optional<std::size_t> o = oldOf(i);
    return o && scratchTape.Line(i - base) == tape_.Line(*o);
  };
  std::size_t first = changeLine;
  while (first < newCount && oldOf(first) == first && same(first)) ++first;
  std::size_t changed = pairs.gone;
  TapeLines lines;
  std::vector<std::uint8_t> oldMarks;
  oldMarks.reserve(oldCount - std::min(first, oldCount));
  for (std::size_t i = first; i < oldCount; ++i) oldMarks.push_back(tape_.LineFlags(i));
  for (std::size_t i = first; i < newCount; ++i) {
    const bool differs = !same(i);
    if (differs) ++changed;
    const std::optional<std::size_t> o = oldOf(i);
    std::uint8_t mark = o ? tape_.LineFlags(*o) : 0;
    if (undoing) {
      // Lines put back wear the marks they had before the correction.
      const std::size_t k = i - undoing->firstLine;
      if (i >= undoing->firstLine && k < undoing->marks.size()) {
        mark = undoing->marks[k];
      } else if (differs) {
        mark = 0;
      }
    } else if (differs) {
      mark = kLineCorrected;
    }
    lines.Append(scratchTape.Line(i - base), mark);
  }
  if (progress && !progress(total, total)) return result;

  if (dryRunEnd) {
    *dryRunEnd = scratch.Snapshot();
    result.ok = true;
    result.firstLine = first;
    result.changedLines = changed;
    return result;
  }
  Operation op(*this);
  if (!undoing) {
    UndoStep undo;
    undo.splice.from = splice.from;
    undo.splice.to = splice.from + splice.steps.Size();
    for (std::size_t i = splice.from; i < splice.to; ++i) undo.splice.steps.AppendFrom(record_, i);
    undo.firstLine = first;
    undo.marks = std::move(oldMarks);
    if (splice.from != splice.to || splice.steps.Size() != 0) {
      undo_.push_back(std::move(undo));
      KeepUndoInBounds();
    }
  }
  tape_.TruncateTo(first);
  tape_.AppendLines(std::move(lines));
  if (scratchTape.Count() != 0) tape_.SetCurrentLine(base + scratchTape.CurrentLine());
  RestoreSnapshot(scratch.Snapshot());
  record_.ReplaceWith(std::move(scratch.record_), base);
  recordEnd_ = tape_.Count();

  result.ok = true;
  result.firstLine = first;
  result.changedLines = changed;
  return result;
}

bool Calculator::RestoreRecord(EntryRecord record, std::size_t loadedLines, const Progress& progress) {
  Operation op(*this);
  if (record.BaseLine() > tape_.Count()) return false;
  EntryRecord kept = std::move(record_);
  const std::size_t keptEnd = recordEnd_;
  record_ = std::move(record);
  recordEnd_ = tape_.Count();
  // The record must give exactly the tape and the state that were kept with it.
  Splice none;
  none.from = none.to = record_.Size();
  EngineSnapshot end;
  const CorrectionResult replayed = Rerun(std::move(none), progress, nullptr, &end);
  if (!replayed.ok || replayed.changedLines != 0 || !Identical(end, Snapshot())) {
    record_ = std::move(kept);
    recordEnd_ = keptEnd;
    return false;
  }
  loadedLines_ = std::min(loadedLines, record_.BaseLine());
  undo_.clear();
  priorRuns_.clear();
  return true;
}

bool Calculator::RestoreRemembered(const EngineSnapshot& state, EntryRecord record, std::size_t loadedLines,
                                   const Progress& progress) {
  Operation op(*this);
  const EngineSnapshot before = Snapshot();
  RestoreSnapshot(state);
  if (RestoreRecord(std::move(record), loadedLines, progress)) return true;
  RestoreSnapshot(before);
  return false;
}

}  // namespace quorix
