// The session journal's text: written after every operation, it gives back exactly the tape
// (with its marks, notes and current line), the state and the record as of each whole entry, however
// the journal was cut or damaged after it; what is not a journal restores nothing.
#include "core/engine/journal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calculator_script.h"

namespace quorix {
namespace {

using script::Rig;

// Everything the journal must give back, as one text.
std::string Dump(const Calculator& calc) {
  std::string dump = RememberedTapeText(calc);
  const Tape& tape = calc.GetTape();
  for (std::size_t i = 0; i < tape.Count(); ++i) dump += std::to_string(tape.LineFlags(i));
  dump += "\ncurrent " + std::to_string(tape.CurrentLine()) + "\n";
  return dump;
}

// What the journal gives back (a journal of nothing since its window's start too, which is not
// offered).
std::string DumpOfRestored(std::string_view journal, JournalRead* outcome = nullptr) {
  Rig back;
  RememberedContent content;
  const JournalRead read = ReadJournal(journal, content);
  if (outcome) *outcome = read;
  if (read.outcome == JournalRead::Outcome::Unreadable || read.entries == 0) return "(not restored)";
  if (!PutBackRemembered(std::move(content), back.calc)) return "(its record does not give its tape)";
  return Dump(back.calc);
}

// A session of random work: keys, pastes, corrections, removals, undos, a loaded tape, reports
// written behind the calculator's back, CT. After each operation the journal's entry is
// written; kept are the journal's text and, for each length it had, what it must give back.
struct Session {
  struct Point {
    std::size_t length;
    std::string dump;
  };
  struct Segment {  // from one start of the journal to the next
    std::string text;
    std::vector<Point> points;
  };
  std::vector<Segment> segments;
  std::size_t freshStarts = 0;
};

Session RandomSession(unsigned seed, int operations, Rig& rig) {
  std::mt19937 random(seed);
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  JournalWriter writer;
  Session session;
  session.segments.push_back({writer.Start(rig.calc), {}});
  session.segments.back().points.push_back({session.segments.back().text.size(), Dump(rig.calc)});
  static const char* kKeys[] = {"+", "-", "*", "/", "=", "%", "Tax", "Chg", "MS", "M+", "MR", "MC", "2nd", "Feed",
                                "Copy", "neg", "Back", "CE", "Clear", "1/x", "."};
  for (int op = 0; op < operations; ++op) {
    const int what = pick(103);
    if (what < 45) {
      rig.Press(std::to_string(pick(10)));
    } else if (what < 75) {
      rig.Press(kKeys[pick(static_cast<int>(std::size(kKeys)))]);
    } else if (what < 82) {
      // A correction, a removal or an undo of a line that may or may not take one.
      const std::size_t lines = rig.tape.Count();
      if (lines != 0) {
        const std::size_t line = static_cast<std::size_t>(pick(static_cast<int>(lines)));
        const int kind = pick(3);
        if (kind == 0) rig.corrections.CorrectEntry(line, std::to_string(pick(1000)));
        if (kind == 1) rig.corrections.RemoveEntry(line);
        if (kind == 2) rig.corrections.UndoCorrection();
      }
    } else if (what < 85) {
      rig.calc.PressPaste(pick(4) == 0 ? "not a number" : std::to_string(pick(500)) + ".25");
    } else if (what < 88) {
      rig.calc.SelectNumberBase(pick(2) == 0 ? 0 : pick(4));
    } else if (what < 90) {
      rig.calc.ChooseDecimals(pick(2) == 0 ? kFloatingDecimals : pick(5));
    } else if (what < 91) {
      rig.calc.ChooseDigitGrouping();
    } else if (what < 93) {
      // A report: lines written on the tape by a secondary window.
      rig.tape.AppendTapeLine("Loan Analysis...", "");
      rig.tape.AppendTapeLine("Payment\t" + std::to_string(pick(99)), "");
    } else if (what < 95) {
      // Load Tape.
      rig.tape.AddLineKeepCurrent("loaded 1\\2");
      rig.tape.AddLineKeepCurrent("12.5 +");
      rig.calc.RestoreFromTape(std::string("12.5"), Real{12.5});
    } else if (what < 96) {
      rig.Press("CT");
    } else if (what < 100) {
      rig.calc.SetTaxRate(static_cast<float>(pick(20)) / 4);
    } else {
      // A note set, changed or removed on a line (refused where the line shows no number).
      if (rig.tape.Count() != 0) {
        const std::size_t line = static_cast<std::size_t>(pick(static_cast<int>(rig.tape.Count())));
        rig.tape.SetNote(line, pick(3) == 0 ? std::string() : "note " + std::to_string(pick(50)));
      }
    }
    std::string entry = writer.Next(rig.calc);
    if (writer.WantsFreshStart()) {
      ++session.freshStarts;
      session.segments.push_back({writer.Start(rig.calc, true), {}});
    } else {
      session.segments.back().text += entry;
    }
    if (!entry.empty() || session.segments.back().points.empty()) {
      session.segments.back().points.push_back({session.segments.back().text.size(), Dump(rig.calc)});
    }
  }
  return session;
}

TEST(Journal, GivesBackEveryOperationOfRandomWork) {
  std::size_t freshStarts = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Rig rig({.grouping = static_cast<int>(seed % 2), .taxRate = 7.5f});
    const Session session = RandomSession(seed, 400, rig);
    freshStarts += session.freshStarts;
    // The work goes on alike from the journal: keys, and a correction of each line.
    Rig back;
    ASSERT_EQ(RestoreJournal(session.segments.back().text, back.calc).outcome, JournalRead::Outcome::Restored);
    for (Rig* r : {&rig, &back}) {
      r->Run("5 + 3 =");
      for (std::size_t line = 0; line < r->tape.Count(); ++line) r->corrections.CorrectEntry(line, "2");
    }
    EXPECT_EQ(Dump(back.calc), Dump(rig.calc));
    for (const Session::Segment& segment : session.segments) {
      // Whole, and cut after each of the first entries and at random bytes.
      EXPECT_EQ(DumpOfRestored(segment.text), segment.points.back().dump);
      for (std::size_t k = 0; k < segment.points.size() && k < 12; ++k) {
        EXPECT_EQ(DumpOfRestored(std::string_view(segment.text).substr(0, segment.points[k].length)),
                  segment.points[k].dump);
      }
    }
  }
  EXPECT_GT(freshStarts, 20u);  // CT started the journal afresh
}

TEST(Journal, ACutOrDamagedEntryLeavesTheWorkAsOfTheEntryBefore) {
  Rig rig;
  const Session session = RandomSession(7, 120, rig);
  const Session::Segment& segment = session.segments.back();
  ASSERT_GT(segment.points.size(), 10u);
  std::mt19937 random(3);
  for (int round = 0; round < 200; ++round) {
    // The entry the damage falls in, and where in it.
    const std::size_t k = 1 + random() % (segment.points.size() - 1);
    const std::size_t begin = segment.points[k - 1].length, end = segment.points[k].length;
    const std::size_t at = begin + random() % (end - begin);
    SCOPED_TRACE("entry " + std::to_string(k) + ", byte " + std::to_string(at));
    // Cut there (a kill while it was written) ...
    JournalRead read;
    EXPECT_EQ(DumpOfRestored(std::string_view(segment.text).substr(0, at), &read), segment.points[k - 1].dump);
    EXPECT_EQ(read.entries, k);
    EXPECT_EQ(read.damagedTail, at != begin);
    // ... or one byte changed (what follows is left out, and said so).
    std::string damaged = segment.text;
    damaged[at] = static_cast<char>(damaged[at] ^ (1 << (random() % 8)));
    EXPECT_EQ(DumpOfRestored(damaged, &read), segment.points[k - 1].dump);
    EXPECT_TRUE(read.damagedTail);
    EXPECT_EQ(read.entries, k);
  }
}

TEST(Journal, WhatIsNotAWholeJournalRestoresNothing) {
  Rig rig;
  rig.Run("12 + 7 =");
  JournalWriter writer;
  const std::string journal = writer.Start(rig.calc);
  const std::string remembered = RememberedTapeText(rig.calc);
  struct Case {
    std::string text;
    JournalRead::Outcome outcome;
  };
  const std::vector<Case> cases = {
      {"", JournalRead::Outcome::Empty},                          // made, never written
      {"Quorix jour", JournalRead::Outcome::Empty},               // its first line cut short
      {journal.substr(0, journal.size() - 9), JournalRead::Outcome::Empty},  // its first entry too
      {"Quorix journal 3\n" + journal.substr(17), JournalRead::Outcome::Unreadable},  // a newer format
      {"Quorix journal 1\n" + journal.substr(17), JournalRead::Outcome::Unreadable},  // an older one
      {remembered, JournalRead::Outcome::Unreadable},             // a remembered tape
      {"hello\n", JournalRead::Outcome::Unreadable},
      {journal.substr(0, 17) + "F 5 00000000\nhello", JournalRead::Outcome::Unreadable},  // a bad checksum
      {journal.substr(0, 17) + JournalEntry("hello\n"), JournalRead::Outcome::Unreadable},  // not its items
      {journal.substr(0, 17) + JournalEntry(remembered + "Q 1\n"), JournalRead::Outcome::Unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    Rig next;
    next.Run("5 +");
    const EngineSnapshot before = next.calc.Snapshot();
    next.tape.Clear();
    EXPECT_EQ(RestoreJournal(c.text, next.calc).outcome, c.outcome);
    EXPECT_EQ(next.tape.Count(), 0u);
    EXPECT_TRUE(Identical(next.calc.Snapshot(), before));
  }
  // A whole entry whose items are damaged is left out with what follows.
  Rig more;
  more.Run("12 + 7 =");
  JournalWriter w;
  std::string text = w.Start(more.calc);
  more.Run("3 +");
  text += w.Next(more.calc);
  text += JournalEntry("V 99 entry 5\n");  // no such field
  more.Run("4");
  text += w.Next(more.calc);
  JournalRead read;
  Rig expected;
  expected.Run("12 + 7 = 3 +");
  EXPECT_EQ(DumpOfRestored(text, &read), Dump(expected.calc));
  EXPECT_TRUE(read.damagedTail);
  EXPECT_EQ(read.entries, 2u);
}

TEST(Journal, AfterAReportTheWorkGoesOnAsItWouldHave) {
  Rig rig;
  JournalWriter writer;
  std::string journal = writer.Start(rig.calc);
  rig.Run("12 + 7 =");
  journal += writer.Next(rig.calc);
  rig.tape.AppendTapeLine("Area Calculation...", "");  // a report, and no key since
  journal += writer.Next(rig.calc);
  Rig back;
  ASSERT_EQ(RestoreJournal(journal, back.calc).outcome, JournalRead::Outcome::Restored);
  for (Rig* r : {&rig, &back}) {
    r->Run("3 +");
    EXPECT_FALSE(r->corrections.CorrectEntry(0, "13").ok);  // before the report
    EXPECT_TRUE(r->corrections.CorrectEntry(r->tape.Count() - 1, "4").ok);
  }
  EXPECT_EQ(Dump(back.calc), Dump(rig.calc));
}

TEST(Journal, AKeyCostsAFewDozenBytes) {
  Rig rig;
  JournalWriter writer;
  writer.Start(rig.calc);
  rig.Run("1234 + 5678 +");
  writer.Next(rig.calc);
  // The first digit of an entry, the next one, an operator and a paste: each its step alone
  // (its line, the total and the count follow from it).
  rig.Run("9");
  EXPECT_LE(writer.Next(rig.calc).size(), 32u);
  rig.Run("8");
  EXPECT_LE(writer.Next(rig.calc).size(), 32u);
  rig.Run("+");
  EXPECT_LE(writer.Next(rig.calc).size(), 32u);
  rig.calc.PressPaste("12.5");
  EXPECT_LE(writer.Next(rig.calc).size(), 32u);
  // Nothing changed, nothing written.
  EXPECT_EQ(writer.Next(rig.calc), "");
}

}  // namespace
}  // namespace quorix
