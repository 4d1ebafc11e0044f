#include "core/engine/entry_record.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

#include "core/engine/state_fields.h"

namespace quorix {

static_assert(sizeof(EntryRecord::Step) == 20, "one key costs one small step");

bool IsDigitOf(char c, NumberBase base) {
  switch (base) {
    case NumberBase::Hex: return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    case NumberBase::Bin: return c == '0' || c == '1';
    case NumberBase::Oct: return c >= '0' && c <= '7';
    case NumberBase::Decimal: break;
  }
  return c >= '0' && c <= '9';
}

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

bool FormsEntry(StepKind kind) {
  switch (kind) {
    case StepKind::Digit:
    case StepKind::Point:
    case StepKind::Sign:
    case StepKind::Back:
    case StepKind::ClearEntry:
    case StepKind::MemoryRecall:
    case StepKind::Paste:
    case StepKind::Reciprocal:
    case StepKind::EnterNumber:
      return true;
    default:
      return false;
  }
}

bool LeavesEntry(StepKind kind) {
  switch (kind) {
    case StepKind::Second:
    case StepKind::Feed:
    case StepKind::Copy:
    case StepKind::MemoryClear:
    case StepKind::ChooseAutoDecimal:
    case StepKind::SetTaxRate:
    case StepKind::EndEntry:
      return true;
    default:
      return false;
  }
}

bool IsOperatorKey(StepKind kind) {
  return kind == StepKind::Add || kind == StepKind::Subtract || kind == StepKind::Multiply ||
         kind == StepKind::Divide;
}

bool ReadsEntry(StepKind kind) {
  switch (kind) {
    case StepKind::Equals:
    case StepKind::Percent:
    case StepKind::AddTax:
    case StepKind::MemoryStore:
    case StepKind::MemoryAdd:
    case StepKind::Change:
      return true;
    default:
      return IsOperatorKey(kind);
  }
}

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
}

void EntryRecord::TruncateTo(std::size_t count) {
  if (count >= steps_.size()) return;
  steps_.resize(count);
  texts_.resize(count == 0 ? 0 : steps_.back().textEnd);
  changes_.from = std::min(changes_.from, count);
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

std::size_t EntryRecord::EntryRunStart(std::size_t i) const {
  std::size_t start = i;
  while (i > 0 && (FormsEntry(steps_[i - 1].kind) || LeavesEntry(steps_[i - 1].kind))) {
    --i;
    if (FormsEntry(steps_[i].kind)) start = i;
  }
  return start;
}

}  // namespace quorix
