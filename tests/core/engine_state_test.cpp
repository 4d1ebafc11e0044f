// The engine's state is listed once (ForEachStateField): each field, changed alone, is told
// apart by Identical, kept by the calculator's snapshot and restore, and saved and read back
// by the remembered tape and the session journal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculator_script.h"
#include "core/engine/journal.h"
#include "core/engine/remembered_tape.h"
#include "core/engine/state_fields.h"

namespace quorix {
namespace {

using script::Rig;

// The ways one field is changed: each byte that a careless copy or comparison could miss.
enum class Change { Low, High };

void ChangeValue(Real& v, Change how) {
  // Lowest bit of the significand (byte 0), or the exponent (bytes 8 and 9).
  v = how == Change::Low ? std::nextafter(v, Real{1e30}) : std::ldexp(v, 300);
}
void ChangeValue(float& v, Change how) { v = how == Change::Low ? std::nextafter(v, 1e30f) : -v; }
void ChangeValue(std::string& v, Change how) { v = how == Change::Low ? v + "\\\n" : "x" + v; }
void ChangeValue(bool& v, Change) { v = !v; }
// The pending operator: another one, or none.
void ChangeValue(char& v, Change how) { v = how == Change::Low ? (v == '+' ? '-' : '+') : char{0}; }
template <typename Whole>
void ChangeValue(Whole& v, Change how, const StateField& f) {
  const long long n = static_cast<long long>(v);
  const long long changed = how == Change::Low ? (n < f.most ? n + 1 : n - 1) : (n > f.least ? f.least : f.most);
  v = static_cast<Whole>(changed);
}

// A state whose numbers are all normal and not 0, so that every change below stays a number.
EngineSnapshot Base() {
  Rig rig({.grouping = 1, .taxRate = 8.25f});
  rig.Run("12.5 MS 2nd 7 MS 2nd 3 + 4 = 6 *");
  EngineSnapshot s = rig.calc.Snapshot();
  EXPECT_NE(s.state.accumulator, 0);
  s.state.operand = 0.75L;
  EXPECT_NE(s.state.lastTotal, 0);
  return s;
}

// `base` with field `ordinal` changed.
EngineSnapshot Changed(const EngineSnapshot& base, std::size_t ordinal, Change how) {
  EngineSnapshot s = base;
  ForEachStateField(
      [&](const StateField& field, auto& value) {
        if (field.ordinal != ordinal) return;
        using T = std::remove_reference_t<decltype(value)>;
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) {
          ChangeValue(value, how, field);
        } else {
          ChangeValue(value, how);
        }
      },
      s);
  return s;
}

std::string FieldName(std::size_t ordinal) {
  std::string name;
  EngineSnapshot s;
  ForEachStateField(
      [&](const StateField& field, auto&) {
        if (field.ordinal == ordinal) name = std::string(field.name) + " #" + std::to_string(ordinal);
      },
      s);
  return name;
}

TEST(EngineState, TheListHasEveryFieldOnceInOrder) {
  std::size_t count = 0;
  EngineSnapshot s;
  ForEachStateField(
      [&](const StateField& field, auto&) {
        EXPECT_EQ(field.ordinal, count);
        ++count;
      },
      s);
  EXPECT_EQ(count, kStateFieldCount);
}

TEST(EngineState, EachFieldChangedAloneIsComparedRestoredSavedAndRead) {
  const EngineSnapshot base = Base();
  ASSERT_TRUE(Identical(base, base));
  for (std::size_t ordinal = 0; ordinal < kStateFieldCount; ++ordinal) {
    for (const Change how : {Change::Low, Change::High}) {
      SCOPED_TRACE(FieldName(ordinal) + (how == Change::Low ? " (low byte)" : " (high byte)"));
      const EngineSnapshot changed = Changed(base, ordinal, how);
      // Compared.
      EXPECT_FALSE(Identical(changed, base));
      EXPECT_FALSE(Identical(base, changed));
      EXPECT_TRUE(Identical(changed, changed));

      // Restored and taken again by the calculator (its record starts at that state).
      Rig rig;
      EntryRecord record;
      record.Restart(RecordStart::Start, 0, changed);
      ASSERT_TRUE(Corrections::RestoreRemembered(rig.calc, changed, std::move(record), 0));
      EXPECT_TRUE(Identical(rig.calc.Snapshot(), changed));

      // Saved in the remembered tape and read back from it.
      Rig remembered;
      ASSERT_TRUE(RestoreRememberedTape(RememberedTapeText(rig.calc), remembered.calc));
      EXPECT_TRUE(Identical(remembered.calc.Snapshot(), changed));

      // Written by the journal as a change of that field alone, and read back.
      Rig journalled;
      EntryRecord start;
      start.Restart(RecordStart::Start, 0, base);
      ASSERT_TRUE(Corrections::RestoreRemembered(journalled.calc, base, std::move(start), 0));
      JournalWriter writer;
      std::string journal = writer.Start(journalled.calc);
      EntryRecord again;
      again.Restart(RecordStart::Start, 0, changed);
      ASSERT_TRUE(Corrections::RestoreRemembered(journalled.calc, changed, std::move(again), 0));
      journal += writer.Next(journalled.calc);
      Rig back;
      const JournalRead read = RestoreJournal(journal, back.calc);
      EXPECT_EQ(read.outcome, JournalRead::Outcome::Restored);
      EXPECT_TRUE(Identical(back.calc.Snapshot(), changed));
    }
  }
}

}  // namespace
}  // namespace quorix
