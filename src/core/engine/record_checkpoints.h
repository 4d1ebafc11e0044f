// Checkpoints beside the record: the engine's state and the record's line count every so many
// steps, so that a replay of the record with a change at step k starts from the last
// checkpoint at or before k instead of from the record's start. A correction then costs the
// steps from that checkpoint on, not the whole record.
//
// What they cost is bounded: one every kInterval steps (about 400 bytes each, against the
// record's own bytes for those steps), and never more than kMost of them; past that every
// other one goes and the interval doubles, so a tape of any length holds at most kMost.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/engine/entry_record.h"

namespace quorix {

struct RecordCheckpoint {
  std::size_t step = 0;  // the steps of the record before it
  std::size_t line = 0;  // the lines those steps made, counted from the record's first line
  EngineSnapshot state;  // the state step `step` starts from
  std::optional<std::size_t> latestCopy;  // the last Copy among the steps before it
};

class RecordCheckpoints {
 public:
  static constexpr std::size_t kInterval = 4096;  // steps between two checkpoints
  static constexpr std::size_t kMost = 4096;      // checkpoints held at most

  // Whether a checkpoint is due before step `step` of the record.
  bool Due(std::size_t step) const { return step >= next_; }
  // Keeps a checkpoint, the latest so far (its step is above every one held).
  void Add(RecordCheckpoint checkpoint);
  // The last checkpoint at or before step `step`; none when the record's start is the last.
  const RecordCheckpoint* LastAtOrBefore(std::size_t step) const;
  // The first checkpoint at or after step `step`, if there is one.
  const RecordCheckpoint* FirstAtOrAfter(std::size_t step) const;
  // Drops the checkpoints after step `step` (the steps after it were written again).
  void DropAfter(std::size_t step);
  // Takes the checkpoints of a replay that went on from step `step` of the record (its own
  // checkpoints all after it), in place of those held after that step.
  void ReplaceAfter(std::size_t step, RecordCheckpoints&& replay);
  // The record started again: none is held, the next is due kInterval steps on.
  void Clear();
  // A replay from `from` (the record's start when none) keeps checkpoints as this store does.
  RecordCheckpoints ForReplayFrom(const RecordCheckpoint* from) const;

  // Steps between two checkpoints; a test sets a few, so short scripts cross several.
  void SetInterval(std::size_t steps);
  std::size_t Interval() const { return interval_; }
  std::size_t Count() const { return list_.size(); }
  const RecordCheckpoint& At(std::size_t i) const { return list_[i]; }
  // Bytes held for them (the list and the states' texts).
  std::size_t BytesReserved() const;

 private:
  void Thin();  // every other one goes, the interval doubles

  std::vector<RecordCheckpoint> list_;  // in step order
  std::size_t interval_ = kInterval;
  std::size_t next_ = kInterval;  // the step the next checkpoint is due at
};

}  // namespace quorix
