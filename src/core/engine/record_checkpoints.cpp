/*
 * Holds saved engine states in step order and finds the one nearest a given step by binary search.
 * Whatever changes the end of the list also sets `next_` anew, since Due looks at nothing else. A
 * replay collects into a store of its own, which ReplaceAfter then merges.
 */
#include "core/engine/record_checkpoints.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "core/engine/state_fields.h"

namespace quorix {

void RecordCheckpoints::Add(RecordCheckpoint checkpoint) {
  next_ = checkpoint.step + interval_;
  list_.push_back(std::move(checkpoint));
  if (list_.size() > kMost) Thin();
}

void RecordCheckpoints::Thin() {
  std::size_t kept = 0;
  // The odd positions stay: of 4097 checkpoints 2048 remain, and the newest, at index 4096, goes.
  // The next due step is therefore counted from the new last one.
  for (std::size_t i = 1; i < list_.size(); i += 2) list_[kept++] = std::move(list_[i]);
  list_.resize(kept);
  interval_ *= 2;
  next_ = (list_.empty() ? 0 : list_.back().step) + interval_;
}

const RecordCheckpoint* RecordCheckpoints::LastAtOrBefore(std::size_t step) const {
  const auto after = std::upper_bound(list_.begin(), list_.end(), step,
                                      [](std::size_t s, const RecordCheckpoint& c) { return s < c.step; });
  // With checkpoints at 10, 20 and 30, step 25 gives 20 and step 9 gives none.
  return after == list_.begin() ? nullptr : &*(after - 1);
}

const RecordCheckpoint* RecordCheckpoints::FirstAtOrAfter(std::size_t step) const {
  const auto at = std::lower_bound(list_.begin(), list_.end(), step,
                                   [](const RecordCheckpoint& c, std::size_t s) { return c.step < s; });
  return at == list_.end() ? nullptr : &*at;
}

void RecordCheckpoints::DropAfter(std::size_t step) {
  while (!list_.empty() && list_.back().step > step) list_.pop_back();
  next_ = (list_.empty() ? 0 : list_.back().step) + interval_;
}

void RecordCheckpoints::ReplaceAfter(std::size_t step, RecordCheckpoints&& replay) {
  DropAfter(step);
  for (RecordCheckpoint& c : replay.list_) {
    // Going through Add keeps the limit, so the merge may thin the list.
    if (c.step > step) Add(std::move(c));
  }
  replay.Clear();
}

void RecordCheckpoints::Clear() {
  list_.clear();
  // The interval stays as it is, even after doubling.
  next_ = interval_;
}

RecordCheckpoints RecordCheckpoints::ForReplayFrom(const RecordCheckpoint* from) const {
  RecordCheckpoints replay;
  replay.interval_ = interval_;
  replay.next_ = (from ? from->step : 0) + interval_;
  return replay;
}

void RecordCheckpoints::SetInterval(std::size_t steps) {
  // Zero would stay zero when doubled.
  interval_ = std::max<std::size_t>(steps, 1);
  Clear();
}

std::size_t RecordCheckpoints::BytesReserved() const {
  const std::size_t inPlace = std::string().capacity();  // what a string holds without the heap
  std::size_t bytes = list_.capacity() * sizeof(RecordCheckpoint);
  for (const RecordCheckpoint& c : list_) {
    ForEachStateField(
        [&](const StateField&, const auto& value) {
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            if (value.capacity() > inPlace) bytes += value.capacity() + 1;
          }
        },
        c.state);
  }
  return bytes;
}

}  // namespace quorix
