#include "core/engine/entry_record.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/engine/state_fields.h"
#include "core/number/display_state.h"

namespace quorix {

static_assert(sizeof(EntryRecord::Step) == 20, "one key costs one small step");

bool IsPastedNumber(std::string_view text, NumberBase base) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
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
      break;
    }
  }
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

bool Identical(const EngineSnapshot& a, const EngineSnapshot& b) {
  bool same = true;
  ForEachStateField(
      [&same](const StateField&, const auto& x, const auto& y) { same = same && SameStateValue(x, y); }, a, b);
  return same;
}

void EntryRecord::Restart(RecordStart why, std::size_t baseLine, EngineSnapshot base) {
  steps_.clear();
  texts_.clear();
  why_ = why;
  baseLine_ = baseLine;
  base_ = std::move(base);
  latestCopy_.reset();
  changes_ = {true, kNoChange};
}

void EntryRecord::ReplaceWith(EntryRecord&& replayed, std::size_t baseLine) {
  Changes changes = changes_;
  if (replayed.why_ != why_ || !Identical(replayed.base_, base_)) {
    changes.restarted = true;
  } else {
    std::size_t same = 0;
    const std::size_t common = std::min(Size(), replayed.Size());
    const auto sameStep = [](const Step& a, const Step& b) {
      return a.firstLine == b.firstLine && std::memcmp(&a.taxRate, &b.taxRate, sizeof a.taxRate) == 0 &&
             a.kind == b.kind && a.arg == b.arg && a.displayState == b.displayState &&
             a.decimalSetting == b.decimalSetting && a.flags == b.flags;
    };
    while (same < common && sameStep(steps_[same], replayed.steps_[same]) && Text(same) == replayed.Text(same)) {
      ++same;
    }
    if (same < Size()) changes.from = std::min(changes.from, same);
  }
  *this = std::move(replayed);
  baseLine_ = baseLine;
  changes_ = changes;
}

bool EntryRecord::HasRoomFor(std::size_t bytes) const {
  return bytes <= std::numeric_limits<std::uint32_t>::max() - texts_.size();
}

void EntryRecord::Append(const Step& step, std::string_view text) {
  steps_.push_back(step);
  texts_.append(text);
  steps_.back().textEnd = static_cast<std::uint32_t>(texts_.size());
  if (step.kind == StepKind::Copy) latestCopy_ = steps_.size() - 1;
}

void EntryRecord::TruncateTo(std::size_t count) {
  if (count >= steps_.size()) return;
  steps_.resize(count);
  texts_.resize(count == 0 ? 0 : steps_.back().textEnd);
  changes_.from = std::min(changes_.from, count);
  if (latestCopy_ && *latestCopy_ >= count) {
    latestCopy_.reset();
    for (std::size_t i = count; i-- > 0;) {
      if (steps_[i].kind == StepKind::Copy) {
        latestCopy_ = i;
        break;
      }
    }
  }
}

void EntryRecord::AppendFrom(const EntryRecord& other, std::size_t i) { Append(other.At(i), other.Text(i)); }

std::string_view EntryRecord::Text(std::size_t i) const {
  const std::size_t begin = i == 0 ? 0 : steps_[i - 1].textEnd;
  return std::string_view(texts_).substr(begin, steps_[i].textEnd - begin);
}

std::optional<std::size_t> EntryRecord::EntryStepOfLine(std::size_t line, std::size_t lineCount) const {
  if (line >= lineCount) return std::nullopt;
  // The last step that started at or before the line: the one that wrote it.
  const auto after = std::upper_bound(steps_.begin(), steps_.end(), line,
                                      [](std::size_t l, const Step& s) { return l < s.firstLine; });
  if (after == steps_.begin()) return std::nullopt;
  const auto i = static_cast<std::size_t>(after - steps_.begin()) - 1;
  const Step& s = steps_[i];
  if (s.firstLine != line || (s.flags & kEntryLine) == 0) return std::nullopt;
  // The step must have written that line (an operation can end without writing any).
  const std::size_t end = i + 1 < steps_.size() ? steps_[i + 1].firstLine : lineCount;
  if (end <= line) return std::nullopt;
  return i;
}

EntryRecord::EntryRun EntryRecord::EntryRunOf(std::size_t i) const {
  std::size_t k = i;
  std::optional<StepKind> earliest;  // the first entry-forming step found
  bool shown = true;                 // the number is what was shown before step k
  while (k > 0) {
    const Step& s = steps_[k - 1];
    if (FormsEntry(s.kind)) {
      earliest = s.kind;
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
    bool continues = earliest && (*earliest == StepKind::Digit || *earliest == StepKind::Point) && !entry.empty() &&
                     entry != "0";
    for (std::size_t j = 0; continues && j < i && !FormsEntry(steps_[j].kind); ++j) {
      continues = steps_[j].kind != StepKind::MemoryClear && steps_[j].kind != StepKind::EndEntry;
    }
    run.carried = shown || continues;
  }
  return run;
}

}  // namespace quorix
