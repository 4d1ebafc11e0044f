// The engine's state, listed once: every field of EngineSnapshot (its CalcState included), in
// the order the remembered tape writes them, with the name it writes and the range a reader
// accepts. Everything that copies, compares, writes or reads the state walks this list, so a
// field added to the state is saved, restored and compared once it is added here (and the
// size check below fails the build until it is).
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/engine/entry_record.h"
#include "core/number/display_state.h"

namespace quorix {

struct StateField {
  std::size_t ordinal = 0;  // its place in the list, 0 for the first
  std::string_view name;    // as the remembered tape names it (repeated for the elements of an array)
  long long least = 0;      // the range a whole number must be in
  long long most = 0;
};

// Calls fn(field, s.member...) for each field of the state, in order; with several snapshots,
// fn gets the same member of each (to copy or compare them).
template <typename Fn, typename... Snapshots>
void ForEachStateField(Fn&& fn, Snapshots&... s) {
  std::size_t n = 0;
  const auto field = [&n](std::string_view name, long long least = 0, long long most = 0) {
    return StateField{n++, name, least, most};
  };
  fn(field("accumulator"), s.state.accumulator...);
  fn(field("operand"), s.state.operand...);
  fn(field("lastTotal"), s.state.lastTotal...);
  fn(field("pending"), s.state.pendingOperator...);
  fn(field("entry"), s.state.entryText...);
  fn(field("itemCount", INT32_MIN, INT32_MAX), s.state.itemCount...);
  fn(field("freshEntry", 0, 1), s.state.freshEntry...);
  fn(field("entryLimit", 0, 64), s.state.entryLimit...);
  fn(field("displayState", 0, kStateOct), s.state.displayState...);
  fn(field("decimalSetting", 0, kFloatingDecimals), s.state.decimalSetting...);
  fn(field("digitGrouping", 0, 1), s.state.digitGrouping...);
  fn(field("autoDecimal", 0, 1), s.state.autoDecimal...);
  fn(field("taxRate"), s.state.taxRate...);
  fn(field("secondBank", 0, 1), s.state.secondBank...);
  for (std::size_t b = 0; b < 2; ++b) {
    fn(field("memoryText"), s.state.memoryText[b]...);
    fn(field("memoryValue"), s.state.memoryValue[b]...);
  }
  fn(field("display"), s.display...);
  for (std::size_t p = 0; p < 3; ++p) fn(field("status"), s.status[p]...);
  fn(field("selectedBase", -1, 3), s.selectedBase...);
  fn(field("decimalKeys", 0, 1), s.decimalKeysEnabled...);
  fn(field("checkGrouping", 0, 1), s.checkDigitGrouping...);
  fn(field("checkedDecimals", -1, kFloatingDecimals), s.checkedDecimals...);
  fn(field("checkAutoDecimal", 0, 1), s.checkAutoDecimal...);
  fn(field("shownItemCount", -1, INT64_MAX), s.shownItemCount...);
}

// Whether two values of a field are the same to the last bit (the ten bytes of the 80-bit
// format; the rest of a long double is padding).
inline bool SameStateValue(const Real& a, const Real& b) { return std::memcmp(&a, &b, 10) == 0; }
inline bool SameStateValue(const float& a, const float& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
template <typename T>
bool SameStateValue(const T& a, const T& b) {
  return a == b;
}

// How many fields the list has.
inline constexpr std::size_t kStateFieldCount = 28;

// A field added to CalcState or EngineSnapshot changes their size: list it above, then
// update these sizes (x86-64, GCC and clang).
static_assert(sizeof(CalcState) == 208, "a field of CalcState was added or removed: list it in ForEachStateField");
static_assert(sizeof(EngineSnapshot) == 368,
              "a field of EngineSnapshot was added or removed: list it in ForEachStateField");

}  // namespace quorix
