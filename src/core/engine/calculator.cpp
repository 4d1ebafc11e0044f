// Number entry, clearing, the shared display steps, and the operations the windows call
// (copy, paste, load tape, end of entry).
#include "core/engine/calculator.h"

#include "core/ui_text.h"

#include <cmath>
#include <cstring>

#include "core/settings/settings.h"

namespace quorix {
namespace {

// Typing never makes an entry longer than the longest entry limit plus one letter, so a
// pasted text is kept as an entry only up to this length (the display keeps up to
// kMaxDisplayBytes of it).
constexpr std::size_t kMaxKeptEntry = 64;

// The number a decimal text holds, read with its digit-grouping commas removed. Texts
// without a comma (nearly all, and any huge pasted one) are read in place.
Real ReadDecimal(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return TextToNumber(text);
  return TextToNumber(RemoveChars(text, ","));
}

// A pasted number whose text needs an exponent ("1E+30", "1.5E-12") is an entry that typing
// cannot extend, nor Back shorten, digit by digit: a digit would land in the exponent.
bool IsExponentEntry(bool decimal, std::string_view entry) {
  return decimal && entry.find('E') != std::string_view::npos;
}

}  // namespace

Calculator::Calculator(Tape& tape) : tape_(tape) {}

// ---------------------------------------------------------------------------------------
// Shared steps

Real Calculator::DisplayValue() const {
  if (IsDecimal()) return ReadDecimal(display_);
  return ReadInBase(display_, Base());
}

Real Calculator::TakeDisplayValue() {
  const Real v = DisplayValue();
  if (std::isfinite(v)) return v;
  display_ = std::string(kOverflowText);
  return 0;
}

void Calculator::ShowValue(Real v) {
  display_ = NumberText(v, kAllDigits);
  ReformatDisplay();
}

void Calculator::ReformatDisplay() {
  display_ = FormatDisplay(display_, state_.displayState);
  if (state_.digitGrouping == 1) display_ = GroupDisplay(display_);
}

void Calculator::ShowItemCount() {
  if (shownItemCount_ == state_.itemCount) return;  // the text would be the same
  shownItemCount_ = state_.itemCount;
  status_[2] =
      NumberText(state_.itemCount, kDoubleDigits, PositiveSign::Space) +
      (state_.itemCount == 1 ? QUORIX_UI_TEXT("Calculator", " Item") : QUORIX_UI_TEXT("Calculator", " Items"));
}

void Calculator::WriteSetting(std::string_view key, Real value) {
  if (settingWriter_) settingWriter_(std::string(key), SettingNumberText(value));
}

// ---------------------------------------------------------------------------------------
// Number entry

void Calculator::PressDigit(int value) {
  Operation op(*this, StepKind::Digit, value);
  if (value < 0 || value > 15) return;
  if (IsExponentEntry(IsDecimal(), state_.entryText)) return;  // as full as an entry can be
  if (!EntryTakesDigit(static_cast<std::int64_t>(state_.entryText.size()), value, state_.entryLimit)) return;
  const bool letter = value >= 10;
  if (state_.entryText == "0") state_.entryText.clear();
  state_.entryText += static_cast<char>(letter ? 55 + value : '0' + value);
  display_ = state_.entryText;
  if (!letter && IsDecimal()) {
    if (state_.autoDecimal == 1) display_ = AutoDecimalDisplay(display_, state_.displayState);
    if (state_.digitGrouping == 1) display_ = GroupDisplay(display_);
  }
  state_.freshEntry = true;
}

void Calculator::PressPoint() {
  Operation op(*this, StepKind::Point);
  if (static_cast<std::int64_t>(state_.entryText.size()) > state_.entryLimit) return;
  if (IsExponentEntry(IsDecimal(), state_.entryText)) return;
  if (state_.entryText == "0") state_.entryText.clear();
  state_.entryText += '.';
  display_ = state_.entryText;
  if (state_.digitGrouping == 1) display_ = GroupDisplay(display_);
  state_.freshEntry = true;
}

void Calculator::PressSign() {
  Operation op(*this, StepKind::Sign);
  if (ReadDecimal(display_) == 0) return;
  // The sign changes on the text as shown (formatted and grouped); nothing is recomputed.
  if (display_.empty() || display_[0] != '-') {
    display_.insert(0, 1, '-');
    if (TextToNumber(state_.entryText) != 0) state_.entryText.insert(0, 1, '-');
  } else {
    display_.erase(0, 1);
    if (!state_.entryText.empty() && state_.entryText[0] == '-') state_.entryText.erase(0, 1);
  }
  state_.freshEntry = true;
}

void Calculator::PressBack() {
  Operation op(*this, StepKind::Back);
  if (IsExponentEntry(IsDecimal(), state_.entryText)) {
    state_.entryText.clear();  // the pasted number stays, reformatted, as after a result
  } else if (!state_.entryText.empty()) {
    state_.entryText.pop_back();
    display_ = state_.entryText;
  }
  if (state_.entryText == "-") state_.entryText.clear();
  if (state_.entryText.empty()) display_ = FormatDisplay(display_, state_.displayState);
  if (IsDecimal()) {
    if (state_.autoDecimal == 1) display_ = AutoDecimalDisplay(display_, state_.displayState);
    if (state_.digitGrouping == 1) display_ = GroupDisplay(display_);
  }
}

// ---------------------------------------------------------------------------------------
// Clearing

void Calculator::PressClearEntry() {
  Operation op(*this, StepKind::ClearEntry);
  state_.entryText.clear();
  display_ = FormatDisplay("", state_.displayState);
}

void Calculator::PressClear() {
  Operation op(*this, StepKind::Clear);
  state_.entryText.clear();
  state_.accumulator = 0;
  state_.itemCount = 0;
  state_.pendingOperator = 0;
  display_ = FormatDisplay("", state_.displayState);
  tape_.AppendTapeLine("Clear", "");
  ShowItemCount();
}

void Calculator::PressClearTape() {
  Operation op(*this);
  const bool yes =
      question_ && question_(QUORIX_UI_TEXT("Calculator", "Calculator"),
                             QUORIX_UI_TEXT("Calculator",
                                            "Clear tape history?  This also clears current calculations!\r\n"));
  if (!yes) return;
  tape_.Clear();
  state_.entryText.clear();
  state_.accumulator = 0;
  state_.itemCount = 0;
  state_.pendingOperator = 0;
  display_ = FormatDisplay(display_, state_.displayState);
  // Grouped like every other reformatted display.
  if (IsDecimal() && state_.digitGrouping == 1) display_ = GroupDisplay(display_);
  ShowItemCount();
  loadedLines_ = 0;
  RestartRecord(RecordStart::ClearedTape);
}

void Calculator::PressFeed() {
  Operation op(*this, StepKind::Feed);
  tape_.AppendTapeLine("", "");
}

// ---------------------------------------------------------------------------------------
// Clipboard, options, converter and tape file

void Calculator::NoteCopy(std::string_view copiedText) {
  Operation op(*this, StepKind::Copy, 0, copiedText);
  std::string line = "Copy (";
  line.append(copiedText);
  line += ')';
  tape_.AppendTapeLine(line, "");
}

void Calculator::PressPaste(std::string_view clipboardText) {
  // Only what the display can show is kept (and recorded).
  clipboardText = clipboardText.substr(0, kMaxDisplayBytes);
  // Text that the record's own latest Copy put on the clipboard is, to a replay, what that
  // Copy copies then.
  SyncRecord();
  const std::optional<std::size_t> copy = record_.LatestCopy();
  Paste(clipboardText, copy && record_.Text(*copy) == clipboardText);
}

void Calculator::Paste(std::string_view clipboardText, bool copied) {
  // Read in the program's own form, and recorded so: a replay needs no convention.
  const std::optional<std::string> commaNumber =
      IsDecimal() ? FromDecimalComma(clipboardText, convention_) : std::nullopt;
  if (commaNumber) clipboardText = *commaNumber;
  clipboardText = clipboardText.substr(0, kMaxDisplayBytes);
  Operation op(*this, StepKind::Paste, copied ? 1 : 0, clipboardText);
  display_.assign(clipboardText);
  state_.freshEntry = true;
  if (IsDecimal()) {
    const Real v = ReadDecimal(clipboardText);
    // A text too large for a number leaves no entry to extend.
    state_.entryText = std::isfinite(v) ? NumberText(v, kDoubleDigits) : std::string();
  } else {
    state_.entryText.assign(clipboardText.substr(0, kMaxKeptEntry));
  }
  if (!IsPastedNumber(clipboardText, Base())) RestartRecord(RecordStart::Paste);
}

void Calculator::SetTaxRate(float rate) {
  char bytes[sizeof rate];
  std::memcpy(bytes, &rate, sizeof rate);
  Operation op(*this, StepKind::SetTaxRate, 0, std::string_view(bytes, sizeof bytes));
  state_.taxRate = rate;
}

void Calculator::EndEntry() {
  Operation op(*this, StepKind::EndEntry);
  state_.entryText.clear();
}

void Calculator::RestoreFromTape(const std::optional<std::string>& display, const std::optional<Real>& lastTotal) {
  Operation op(*this);
  if (display) display_ = display->substr(0, kMaxDisplayBytes);
  if (lastTotal && std::isfinite(*lastTotal)) state_.lastTotal = *lastTotal;
  state_.entryText.clear();
  state_.itemCount = 0;
  state_.accumulator = 0;
  state_.pendingOperator = 0;
  state_.freshEntry = false;
  loadedLines_ = tape_.Count();
  RestartRecord(RecordStart::LoadedTape);
}

}  // namespace quorix
