// Corrections of the tape: the entry on a line changed or removed, and Undo Correction. The
// calculator keeps the record of its keys beside the tape, with checkpoints of its state every
// few thousand steps; a correction replays that record from the last checkpoint before the
// change, with the change in place, on a calculator of its own, then writes the tape again from
// the first line that came out different and gives the calculator the state, the record and
// the checkpoints the replay ended with. It works on the calculator only through Calculator::Face.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/engine/calculator.h"

namespace quorix {

class Corrections {
 public:
  explicit Corrections(Calculator& calc);

  enum class EntryAccess { Correctable, NotAnEntry, NotRecorded };
  struct EntryInfo {
    EntryAccess access = EntryAccess::NotAnEntry;
    std::string number;  // the number as the operation read it from the display
    NumberBase base = NumberBase::Decimal;
    std::string reason;  // why the line cannot be corrected
  };
  // Reports on progress (steps done, steps in all) while a replay runs; false cancels it.
  using Progress = std::function<bool(std::size_t done, std::size_t total)>;
  struct CorrectionResult {
    bool ok = false;
    std::string message;           // why it was refused, when it was
    std::size_t firstLine = 0;     // the first line written again
    std::size_t changedLines = 0;  // lines whose text changed, appeared or went
    // The replay: the record's step it started from (a checkpoint before the change), and the
    // steps it ran before it stood where the record stood (the rest was taken as it was).
    std::size_t replayedFrom = 0;
    std::size_t replayedSteps = 0;
  };
  // How far back Undo Correction goes: the newest corrections, no more of them than
  // `corrections` and no more than `bytes` held for them.
  struct UndoBounds {
    std::size_t corrections = 100;
    std::size_t bytes = std::size_t{64} << 20;
  };

  EntryInfo EntryAtLine(std::size_t line);
  // The entry on `line` becomes `number` (a number of the system it was entered in).
  CorrectionResult CorrectEntry(std::size_t line, std::string_view number, const Progress& progress = {});
  // The entry on `line` and the key that took it are left out.
  CorrectionResult RemoveEntry(std::size_t line, const Progress& progress = {});
  // Puts back what the last correction since the record's start changed.
  CorrectionResult UndoCorrection(const Progress& progress = {});
  bool CanUndoCorrection() const;
  void SetUndoBounds(UndoBounds bounds);
  // Bytes held for the corrections Undo Correction can take back.
  std::size_t UndoBytes() const;
  // Replays the record as it stands (nothing changes when all is well).
  CorrectionResult Replay(const Progress& progress = {});

  // The text to enter for a typed correction in a number system, or none when it is not a
  // number that system's keys could type.
  static std::optional<std::string> EntryTextFor(std::string_view text, NumberBase base);
  // Remember Tape: puts back the state of a calculator whose tape has just been restored, and
  // the record kept with them. False, and nothing changed, when the record does not replay to
  // that tape and state, or when `progress` stopped the replay.
  static bool RestoreRemembered(Calculator& calc, const EngineSnapshot& state, EntryRecord record,
                                std::size_t loadedLines, const Progress& progress = {});

 private:
  struct Splice {
    std::size_t from = 0, to = 0;  // steps [from, to) of the record are replaced ...
    EntryRecord steps;             // ... by these
    // Lines the replaced steps wrote (counted from the record's start) that stand for
    // nothing after it: the lines of a removed entry.
    std::size_t goneFrom = 0, goneTo = 0;
  };
  struct UndoStep {
    Splice splice;
    std::size_t firstLine = 0;        // the first line the correction wrote again
    std::vector<std::uint8_t> marks;  // the line marks from there on before it
    std::vector<std::pair<std::size_t, std::string>> notes;  // the notes from there on before it, by line
  };
  // One replay of a record with a splice in place, and its tape compared with the one the
  // record made (corrections.cpp).
  class Rerun;

  std::optional<std::size_t> CorrectableStep(std::size_t line, std::string& reason);
  // Correct, Remove and Replay: the record replayed with the splice in place is written, the
  // lines that differ marked as corrected, and the change kept for Undo Correction.
  CorrectionResult Change(Splice splice, const Progress& progress);
  // Writes what a rerun of the calculator's own record gave: the tape from its first changed
  // line on, the state and the record.
  CorrectionResult Write(Rerun& rerun);
  // Undo Correction's list belongs to the record it was made on: drops it when the record
  // started again since.
  void ForgetUndoOfAnEarlierRecord();
  void KeepUndoInBounds();  // drops the oldest corrections beyond undoBounds_
  static std::size_t BytesOf(const UndoStep& undo);

  Calculator::Face engine_;
  std::vector<UndoStep> undo_;
  std::uint64_t undoRecordStart_ = 0;  // the engine's count of record starts the list belongs to
  UndoBounds undoBounds_;
};

}  // namespace quorix
