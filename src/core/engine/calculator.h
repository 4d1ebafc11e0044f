// The calculator engine: one operation per key, acting on CalcState, the display text,
// the status texts and the tape.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/calc_state.h"
#include "core/engine/command_id.h"
#include "core/engine/entry_record.h"
#include "core/engine/record_checkpoints.h"
#include "core/number/decimal_comma.h"
#include "core/number/display_state.h"
#include "core/number/number_base.h"
#include "core/tape/tape.h"
#include "core/tape/tape_line.h"

namespace quorix {

// The values of "Main Settings" that belong to the calculator, already corrected.
struct CalculatorSettings {
  std::uint8_t digitGrouping = 1;
  std::uint8_t displayState = kFloatingDecimals;    // "Decimal Setting1"
  std::uint8_t decimalSetting = kFloatingDecimals;  // "Decimal Setting2"
  std::uint8_t autoDecimal = 0;
  float taxRate = 0;
};

class Calculator {
 public:
  // The most of a pasted or loaded text the display keeps: what the display widget shows. Every
  // command that reuses the display text (copies, tape lines, conversions, the tape file) then
  // works on at most this much, and a tape line holding it loads back whole.
  static constexpr std::size_t kMaxDisplayBytes = 4096;
  // Asks a yes/no question (title, text); true for Yes.
  using Question = std::function<bool(const std::string& title, const std::string& text)>;
  // Writes one key of "Main Settings" (key, value text).
  using SettingWriter = std::function<void(const std::string& key, const std::string& value)>;
  // Called once at the end of every operation that may have changed what is shown.
  using Observer = std::function<void()>;

  explicit Calculator(Tape& tape);
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  void SetQuestion(Question question) { question_ = std::move(question); }
  void SetSettingWriter(SettingWriter writer) { settingWriter_ = std::move(writer); }
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

  // Number entry and clearing.
  void PressDigit(int value);  // 0..9, and 10..15 for A..F
  void PressPoint();
  void PressSign();
  void PressBack();
  void PressClearEntry();
  void PressClear();
  void PressClearTape();
  // Operators and totals.
  void PressAdd();
  void PressSubtract();
  void PressMultiply();
  void PressDivide();
  void PressEquals();
  // Memory banks.
  void PressSecond();
  void PressMemoryClear();
  void PressMemoryRecall();
  void PressMemoryStore();
  void PressMemoryAdd();
  // Percent, tax, change, reciprocal.
  void PressPercent();
  void PressAddTax();
  void PressChange();
  void PressReciprocal();
  // Tape feed: one empty line.
  void PressFeed();

  // Number systems: 0 decimal, 1 hexadecimal, 2 binary, 3 octal.
  void SelectNumberBase(int index);

  // View menu commands; they act only in the decimal system.
  void ChooseDigitGrouping();
  void ChooseDecimals(int mode);  // 0..4 fixed decimals, 10 floating
  void ChooseAutoDecimal();

  // Copy: the text to put on the clipboard is DisplayText(); NoteCopy writes the tape line.
  void NoteCopy(std::string_view copiedText);
  // Paste: the clipboard's text (empty when there is none) goes into the display. In the
  // decimal system, a text that can only be a decimal-comma number of the desktop's
  // convention goes in the program's own form ("7,25" as "7.25").
  void PressPaste(std::string_view clipboardText);
  void SetNumberConvention(NumberConvention convention) { convention_ = std::move(convention); }

  // Start-up: takes the corrected settings, sets the View check marks and selects the
  // stored number system.
  void ApplySettings(const CalculatorSettings& settings);
  // Options window: the rate +Tax uses.
  void SetTaxRate(float rate);
  // The unit converter ends the current number entry.
  void EndEntry();
  // Load Tape: the "** " display text and the "***" last total (each when the file had one),
  // then the current calculation ends.
  void RestoreFromTape(const std::optional<std::string>& display, const std::optional<Real>& lastTotal);

  // What the windows show.
  const CalcState& State() const { return state_; }
  const std::string& DisplayText() const { return display_; }
  // Status bar parts 0 (Mem 1), 1 (Mem 2) and 2 (item count).
  const std::string& StatusText(int part) const { return status_.at(static_cast<size_t>(part)); }
  bool KeyEnabled(CommandId key) const;
  bool Mem2Visible() const { return state_.secondBank; }
  // Check marks of the View menu items.
  bool MenuChecked(CommandId item) const;
  // The selected number-system option: 0 Dec, 1 Hex, 2 Bin, 3 Oct.
  int SelectedBase() const { return selectedBase_; }
  Tape& GetTape() { return tape_; }
  const Tape& GetTape() const { return tape_; }

  // The record (calculator_record.cpp): every operation is kept in a record beside the tape,
  // from which corrections (corrections.h) replay the tape with one entry changed.
  const EntryRecord& Record() const { return record_; }
  // The session journal: what changed in the record since the last call. The record starts
  // again first when lines were written on the tape behind its back (a report), as the next
  // key would start it.
  EntryRecord::Changes TakeRecordChanges();
  const EngineSnapshot& Snapshot() const { return now_; }
  // The checkpoints kept beside the record, so that a correction replays from the last one
  // before its entry (record_checkpoints.h).
  const RecordCheckpoints& Checkpoints() const { return checkpoints_; }
  // Steps between two checkpoints (tests use a few, so that short scripts cross several).
  void SetCheckpointInterval(std::size_t steps) { checkpoints_.SetInterval(steps); }
  std::size_t LoadedLines() const { return loadedLines_; }
  // How many operations the record does not replay have run (settings applied, CT, a tape
  // loaded, a correction): while it stays the same, the state follows from the record's steps.
  std::uint64_t UnrecordedOperations() const { return unrecorded_; }
  // The number system the tape's lines were written in, where the calculator knows it
  // (calculator_systems.cpp): runs in line order, the first from line 0 on. Lines loaded from a
  // file, written by a secondary window or kept from before a restart are in runs without one.
  std::vector<NumberSystemRun> NumberSystemRuns() const;
  // Edit > Use Number: the number tape line `line` shows becomes a new entry in the current
  // number system, as if typed (recorded, so it can be corrected). False, with nothing changed,
  // when the line shows no number, or none the current system's keys could type.
  bool UseLineNumber(std::size_t line);
  // What corrections work on; defined below.
  class Face;

 private:
  // Marks one operation; the outermost one tells the observer when it ends.
  // The outermost operation of a kind the record replays is recorded as one step.
  class Operation {
   public:
    explicit Operation(Calculator& calculator, std::optional<StepKind> kind = std::nullopt, int arg = 0,
                       std::string_view text = {})
        : calculator_(calculator), recorded_(calculator.depth_ == 0 && kind) {
      if (calculator_.depth_++ == 0 && !kind) ++calculator_.unrecorded_;
      if (recorded_) calculator_.BeginStep(*kind, arg, text);
    }
    ~Operation() {
      if (recorded_) calculator_.recordEnd_ = calculator_.tape_.Count();
      if (--calculator_.depth_ == 0 && calculator_.observer_) calculator_.observer_();
    }
    Operation(const Operation&) = delete;
    Operation& operator=(const Operation&) = delete;

   private:
    Calculator& calculator_;
    bool recorded_;
  };

  // Shared steps (calculator.cpp).
  bool IsDecimal() const { return Base() == NumberBase::Decimal; }
  NumberBase Base() const { return NumberSystemOf(state_.displayState); }
  Real DisplayValue() const;        // the number the display text holds, in the current system
  Real TakeDisplayValue();          // the same; a text beyond range becomes the overflow text, 0
  void ShowValue(Real v);           // decimal: number text, decimals, grouping
  void ReformatDisplay();           // decimal: decimals and grouping of the current text
  void ShowItemCount();
  // Ends a calculation: the total becomes lastTotal and the next number starts a new one.
  void CloseCalculation();
  void WriteSetting(std::string_view key, Real value);
  // Operators (calculator_operators.cpp); op is '+', '-', '*' or '/'.
  void PressOperator(char op);
  void StartCalculation();
  void ApplyOperator(char op);
  // Memory (calculator_memory.cpp).
  int Bank() const { return state_.secondBank ? 1 : 0; }
  void ShowBankStatus(int bank);

  // The record (calculator_record.cpp).
  void BeginStep(StepKind kind, int arg, std::string_view text);
  void SyncRecord();  // starts the record again when the tape changed behind its back
  void RestartRecord(RecordStart why);
  void RestoreSnapshot(const EngineSnapshot& snapshot);
  void KeepCheckpoint(std::size_t step);  // before step `step` of the record
  void EnterNumber(std::string_view text);
  // Paste of a text, `copied` when it is what the record's latest Copy copied.
  void Paste(std::string_view clipboardText, bool copied);
  // Runs one step of the record as its key did.
  void ApplyStep(StepKind kind, int arg, std::string_view text);

  Tape& tape_;
  // Everything a snapshot holds lives in one struct (Snapshot and RestoreSnapshot copy it
  // whole); the engine's code names its parts.
  EngineSnapshot now_;
  CalcState& state_ = now_.state;
  std::string& display_ = now_.display;
  std::array<std::string, 3>& status_ = now_.status;
  int& selectedBase_ = now_.selectedBase;
  bool& decimalKeysEnabled_ = now_.decimalKeysEnabled;
  bool& checkDigitGrouping_ = now_.checkDigitGrouping;
  int& checkedDecimals_ = now_.checkedDecimals;  // the mode whose Decimals item is checked, -1 for none
  bool& checkAutoDecimal_ = now_.checkAutoDecimal;
  std::int64_t& shownItemCount_ = now_.shownItemCount;  // the count status part 2 was last written with
  int depth_ = 0;  // nesting of operations, so the observer hears once per outer operation
  NumberConvention convention_;       // how the desktop writes numbers, for paste
  EntryRecord record_;
  RecordCheckpoints checkpoints_;
  // A replay that starts at a checkpoint (Face::StartReplayOf): where its record starts in the
  // record it replays, and what the last Copy before that copied.
  struct ReplayStart {
    std::size_t step = 0, line = 0;
    std::optional<std::size_t> copy;
    std::string copied;
  };
  ReplayStart replayStart_;
  std::size_t recordEnd_ = 0;    // the tape's line count after the last recorded step
  std::size_t loadedLines_ = 0;  // lines at the top of the tape that came from a file
  std::uint64_t recordStarts_ = 0;  // how often the record started again (or was put back)
  std::uint64_t unrecorded_ = 0;    // outer operations that are no step of the record
  std::vector<NumberSystemRun> priorRuns_;  // the number systems of the lines before the record
  Question question_;
  SettingWriter settingWriter_;
  Observer observer_;
};

// The narrow face of a calculator that corrections work on: its state as a whole, its keys one
// step at a time, its tape and its record. A correction replays the record on a calculator of
// its own and gives the calculator the outcome; nothing else of the engine is theirs.
class Calculator::Face {
 public:
  explicit Face(Calculator& calc) : calc_(calc) {}

  // Marks what follows, up to the end of the returned value's life, as one operation: the
  // observer hears once, at its end.
  [[nodiscard]] Operation OneOperation() { return Operation(calc_); }

  const EngineSnapshot& Snapshot() const { return calc_.Snapshot(); }
  void Restore(const EngineSnapshot& snapshot) { calc_.RestoreSnapshot(snapshot); }
  const CalcState& State() const { return calc_.state_; }
  const std::string& DisplayText() const { return calc_.display_; }
  void ApplyStep(StepKind kind, int arg, std::string_view text) { calc_.ApplyStep(kind, arg, text); }
  Tape& GetTape() const { return calc_.tape_; }

  // Starts the record again when the tape changed behind its back.
  void SyncRecord() { calc_.SyncRecord(); }
  const EntryRecord& Record() const { return calc_.record_; }
  // The tape's line count after the record's last step.
  std::size_t RecordEnd() const { return calc_.recordEnd_; }
  std::size_t LoadedLines() const { return calc_.loadedLines_; }
  // Counts each start of the record (what was made on an earlier one no longer applies).
  std::uint64_t RecordStarts() const { return calc_.recordStarts_; }

  const RecordCheckpoints& Checkpoints() const { return calc_.checkpoints_; }
  RecordCheckpoints TakeCheckpoints() { return std::move(calc_.checkpoints_); }

  // A fresh calculator, about to replay `record` from checkpoint `from` of it (from its start
  // when none): the state the replay starts from, an empty record of the same start, and
  // checkpoints kept as `checkpoints` keeps them. Its tape is to hold the lines from there on.
  void StartReplayOf(const EntryRecord& record, const RecordCheckpoints& checkpoints,
                     const RecordCheckpoint* from = nullptr);
  // Whether this replay of `record` stands where checkpoint `at` of it stood: the same state,
  // and the same text for a paste of what the latest Copy copied. What follows then comes out
  // as before.
  bool StandsAt(const EntryRecord& record, const RecordCheckpoint& at) const;
  // Where StandsAt holds: the rest of `record` is taken as it was, its steps from `at` on, its
  // checkpoints after `at`, and its lines up to `recordEnd` from `tape` (which holds the
  // record's first line at `base`), each moved to where this replay stands; the state becomes
  // `end`, the state the record ended in.
  void GoOnAsBefore(const EntryRecord& record, const RecordCheckpoints& checkpoints, const RecordCheckpoint& at,
                    const Tape& tape, std::size_t base, std::size_t recordEnd, const EngineSnapshot& end);
  // The state and the record that `replay` (a replay of this calculator's record) ended with;
  // the tape has been written again from it, and the record's first line stays `baseLine`.
  // The record and the checkpoints before the replay's start stay as they are.
  void TakeOver(Face& replay, std::size_t baseLine);
  // Remember Tape: the record kept with the tape, which has just been put back, and the
  // checkpoints of its replay; the record starts there, after `loadedLines` lines from a file.
  void PutBackRecord(EntryRecord record, std::size_t loadedLines, RecordCheckpoints checkpoints);
  // The same for a record whose steps are still to be replayed onto it: its checkpoints are
  // kept afresh as the steps come.
  void PutBackRecord(EntryRecord record, std::size_t loadedLines);

  // The session journal's reader: the record written as it was kept (each change followed by
  // RecordWritten, when the tape holds the lines it made), and the lines from a file.
  EntryRecord& RecordToWrite() { return calc_.record_; }
  void RecordWritten() { calc_.recordEnd_ = calc_.tape_.Count(); }
  void SetLoadedLines(std::size_t lines) { calc_.loadedLines_ = lines; }
  // A restore that replays many steps: the observer it hands back hears nothing meanwhile.
  Observer SwapObserver(Observer observer) {
    std::swap(calc_.observer_, observer);
    return observer;
  }

 private:
  Calculator& calc_;
};

}  // namespace quorix
