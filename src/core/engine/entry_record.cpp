#include "core/engine/entry_record.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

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

namespace {

bool SameBits(Real a, Real b) {
  // The 80-bit format's ten bytes; the rest of the object is padding.
  return std::memcmp(&a, &b, 10) == 0;
}

}  // namespace

bool Identical(const EngineSnapshot& a, const EngineSnapshot& b) {
  const CalcState& s = a.state;
  const CalcState& t = b.state;
  return SameBits(s.accumulator, t.accumulator) && SameBits(s.operand, t.operand) &&
         SameBits(s.lastTotal, t.lastTotal) && s.pendingOperator == t.pendingOperator && s.entryText == t.entryText &&
         s.itemCount == t.itemCount && s.freshEntry == t.freshEntry && s.entryLimit == t.entryLimit &&
         s.displayState == t.displayState && s.decimalSetting == t.decimalSetting &&
         s.digitGrouping == t.digitGrouping && s.autoDecimal == t.autoDecimal &&
         std::memcmp(&s.taxRate, &t.taxRate, sizeof s.taxRate) == 0 && s.secondBank == t.secondBank &&
         s.memoryText == t.memoryText && SameBits(s.memoryValue[0], t.memoryValue[0]) &&
         SameBits(s.memoryValue[1], t.memoryValue[1]) && a.display == b.display && a.status == b.status &&
         a.selectedBase == b.selectedBase && a.decimalKeysEnabled == b.decimalKeysEnabled &&
         a.checkDigitGrouping == b.checkDigitGrouping && a.checkedDecimals == b.checkedDecimals &&
         a.checkAutoDecimal == b.checkAutoDecimal && a.shownItemCount == b.shownItemCount;
}

void EntryRecord::Restart(RecordStart why, std::size_t baseLine, EngineSnapshot base) {
  steps_.clear();
  texts_.clear();
  why_ = why;
  baseLine_ = baseLine;
  base_ = std::move(base);
}

bool EntryRecord::HasRoomFor(std::size_t bytes) const {
  return bytes <= std::numeric_limits<std::uint32_t>::max() - texts_.size();
}

void EntryRecord::Append(const Step& step, std::string_view text) {
  steps_.push_back(step);
  texts_.append(text);
  steps_.back().textEnd = static_cast<std::uint32_t>(texts_.size());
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
