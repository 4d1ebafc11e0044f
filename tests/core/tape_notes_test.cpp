// Notes on tape lines: which lines carry them, and how they travel with their lines through
// corrections, Undo Correction, the remembered tape and the journal; Find looks in them; the
// tape file and the printout's lines stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_script.h"
#include "core/engine/journal.h"
#include "core/engine/remembered_tape.h"
#include "core/tape/tape_file.h"
#include "core/tape/tape_find.h"
#include "core/tape/tape_print.h"

namespace quorix {
namespace {

using script::Rig;

// Each note with its line: "line text|note".
std::vector<std::string> Noted(const Tape& tape) {
  // The order is the one Notes() iterates in, so the lists the tests expect also hold the notes to
  // ascending line numbers.
  std::vector<std::string> noted;
  for (const auto& [line, note] : tape.Notes()) noted.push_back(std::string(tape.Line(line)) + "|" + note);
  return noted;
}

constexpr const char* kBills = "12.50 + 7.25 + 31.10 + 4.80 =";

// The bills with a note on three entries and on the total.
void NoteTheBills(Rig& rig) {
  rig.Run(kBills);
  ASSERT_EQ(rig.tape.Line(5), "55.65 =");
  for (const auto& [line, note] : {std::pair{0, "Rent"}, {2, "Invoice 4411"}, {3, "Fuel"}, {5, "May"}}) {
    ASSERT_TRUE(rig.tape.SetNote(static_cast<std::size_t>(line), note));
  }
}

TEST(TapeNotes, OnlyLinesThatShowANumberCarryOneOfAtMostEightyBytes) {
  const struct {
    const char* line;
    bool carries;
  } lines[] = {
      {"1,250.00 +", true}, {"1,250.00  ", true}, {"55.65 =", true},   {"100.00 Tx", true},
      {"5.00 MS", true},    {"20.00 - 511.00", true}, {"-491.00 CH", true}, {"(Hex) FF =", true},
      {"", false},          {"--------------------------", false}, {"Clear", false}, {"(Hex)", false},
  };
  Tape tape;
  for (const auto& l : lines) tape.AppendTapeLine(l.line);
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    // SetNote tells by its result whether the line took the note. A refused line must also read
    // back as empty.
    EXPECT_EQ(tape.SetNote(i, "Rent"), lines[i].carries) << lines[i].line;
    EXPECT_EQ(tape.Note(i), lines[i].carries ? "Rent" : "") << lines[i].line;
  }
  EXPECT_FALSE(tape.SetNote(tape.Count(), "Rent"));

  // The limit counts bytes after cleaning: blanks at both ends go, a tab inside becomes a blank,
  // and \xE9 stays the single byte it is.
  const struct {
    std::string typed, kept;
  } texts[] = {
      {"  Rent  ", "Rent"},
      {"Invoice\t4411\r\n", "Invoice 4411"},
      {std::string(79, 'x') + " y", std::string(79, 'x')},  // cut at 80, the blank left at its end dropped
      {std::string(100, 'z'), std::string(80, 'z')},
      {"caf\xE9", "caf\xE9"},
      {"   ", ""},
  };
  for (const auto& t : texts) {
    EXPECT_EQ(NoteText(t.typed), t.kept) << t.typed;
    // A note is put there first, so that the row of blanks shows a note being removed and not
    // merely one that was never set. SetNote still returns true for it.
    ASSERT_TRUE(tape.SetNote(0, "before"));
    ASSERT_TRUE(tape.SetNote(0, t.typed));
    EXPECT_EQ(tape.Note(0), t.kept) << t.typed;
  }
  EXPECT_FALSE(tape.Notes().contains(0));  // the empty note removed it

  // Lines that go take their notes with them.
  tape.TruncateTo(2);
  EXPECT_EQ(Noted(tape), (std::vector<std::string>{"1,250.00  |Rent"}));
  tape.AppendTapeLine("3 +");
  // The new line takes index 2, where the noted "55.65 =" stood before the cut. It must not
  // inherit that note.
  EXPECT_EQ(tape.Note(2), "");
  tape.Clear();
  EXPECT_FALSE(tape.HasNotes());
}

TEST(TapeNotes, TravelWithTheirLinesThroughCorrectionsAndUndo) {
  Rig rig({.displayState = 2});
  NoteTheBills(rig);
  // The steps run in order on one rig, so each expectation builds on those before it. The totals
  // follow the entries: 55.65 with 31.10 corrected to 13.10 is 37.65, and without the 12.50 it is
  // 25.15. After both undos, removing the 7.25 leaves 48.40.
  const struct {
    const char* what;
    std::function<bool(Rig&)> step;
    std::vector<std::string> noted;
  } steps[] = {
      {"a corrected entry keeps its note; the total it changed keeps its own",
       [](Rig& r) { return r.corrections.CorrectEntry(2, "13.10").ok; },
       {"12.50  |Rent", "13.10 +|Invoice 4411", "4.80 +|Fuel", "37.65 =|May"}},
      {"a removed entry's note goes with it; the lines after move up with theirs",
       [](Rig& r) { return r.corrections.RemoveEntry(0).ok; },
       {"13.10 +|Invoice 4411", "4.80 +|Fuel", "25.15 =|May"}},
      {"a note changed since", [](Rig& r) { return r.tape.SetNote(2, "Fuel card"); },
       {"13.10 +|Invoice 4411", "4.80 +|Fuel card", "25.15 =|May"}},
      {"undone, the removed entry comes back with its note; a line left as it was keeps its own",
       [](Rig& r) { return r.corrections.UndoCorrection().ok; },
       {"12.50  |Rent", "13.10 +|Invoice 4411", "4.80 +|Fuel card", "37.65 =|May"}},
      {"undone, the entry and the total are as they were, notes and all",
       [](Rig& r) { return r.corrections.UndoCorrection().ok; },
       {"12.50  |Rent", "31.10 +|Invoice 4411", "4.80 +|Fuel card", "55.65 =|May"}},
      {"keys typed after", [](Rig& r) { r.Run("2 + 3 ="); return r.tape.SetNote(r.tape.Count() - 2, "Later"); },
       {"12.50  |Rent", "31.10 +|Invoice 4411", "4.80 +|Fuel card", "55.65 =|May", "5.00 =|Later"}},
      {"a correction before them moves nothing of theirs",
       [](Rig& r) { return r.corrections.RemoveEntry(1).ok; },
       {"12.50  |Rent", "31.10 +|Invoice 4411", "4.80 +|Fuel card", "48.40 =|May", "5.00 =|Later"}},
      {"CT", [](Rig& r) { r.Press("CT"); return true; }, {}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    ASSERT_TRUE(s.step(rig));
    EXPECT_EQ(Noted(rig.tape), s.noted);
  }
}

TEST(TapeNotes, AreRememberedAndComeBackAtTheNextStart) {
  Rig rig({.displayState = 2});
  rig.Run(kBills);
  // Taken before any note is set, to be compared at the end with the text after all notes are
  // removed again.
  const std::string withoutNotes = RememberedTapeText(rig.calc);
  // A quote, a backslash and a byte above ASCII try the writer's escaping: the quotes stay as they
  // are, and the backslash is written as \x5C.
  ASSERT_TRUE(rig.tape.SetNote(2, "Invoice \"4411\"\\caf\xE9"));
  ASSERT_TRUE(rig.tape.SetNote(5, "May"));
  const std::string text = RememberedTapeText(rig.calc);

  Rig back({.displayState = 2});
  ASSERT_TRUE(RestoreRememberedTape(text, back.calc));
  EXPECT_EQ(Noted(back.tape), Noted(rig.tape));
  // And they go on travelling with their lines there.
  ASSERT_TRUE(back.corrections.CorrectEntry(2, "1").ok);
  // The corrected total is 12.50 + 7.25 + 1.00 + 4.80 = 25.55.
  EXPECT_EQ(Noted(back.tape), (std::vector<std::string>{"1.00 +|Invoice \"4411\"\\caf\xE9", "25.55 =|May"}));

  // A tape without notes is remembered as before they were kept.
  ASSERT_TRUE(rig.tape.SetNote(2, ""));
  ASSERT_TRUE(rig.tape.SetNote(5, ""));
  EXPECT_EQ(RememberedTapeText(rig.calc), withoutNotes);

  // Notes that are not what the writer writes make the file damaged: nothing comes back.
  // They come last, before the end.
  const std::size_t notes = text.find("\nnotes 2\nN 2 Invoice \"4411\"\\x5C");
  ASSERT_NE(notes, std::string::npos) << text;
  EXPECT_TRUE(text.substr(notes).ends_with("\nN 5 May\nend\n")) << text.substr(notes);
  // Everything up to and including the line break before the notes is kept, so each damaged ending
  // below follows an intact tape and only the notes can cause the refusal.
  const std::string kept = text.substr(0, notes + 1);
  // In turn: a count above the notes present, lines out of order, a count below them, a line that
  // cannot carry a note, an empty note, a note with a leading blank, a count of zero, and a note
  // line without its text.
  for (const char* damaged : {"notes 2\nN 2 A\nend\n", "notes 2\nN 5 A\nN 2 B\nend\n", "notes 1\nN 2 A\nN 5 B\nend\n",
                              "notes 1\nN 7 A\nend\n", "notes 1\nN 2 \nend\n", "notes 1\nN 2  A\nend\n",
                              "notes 0\nend\n", "notes 1\nN 2\nend\n"}) {
    // A new rig for each text, so that a count of 0 shows that no part of the tape was put back
    // before the damage was found.
    Rig none;
    EXPECT_FALSE(RestoreRememberedTape(kept + damaged, none.calc)) << damaged;
    EXPECT_EQ(none.tape.Count(), 0u) << damaged;
  }
  // One byte more than SetNote keeps. Typed text is cut at 80, but a remembered note that is too
  // long is refused.
  std::string longNote = kept + "notes 1\nN 2 " + std::string(81, 'x') + "\nend\n";
  Rig none;
  EXPECT_FALSE(RestoreRememberedTape(longNote, none.calc));
}

TEST(TapeNotes, TheJournalGivesThemBackAfterAKill) {
  Rig rig({.displayState = 2});
  JournalWriter writer;
  std::string journal = writer.Start(rig.calc);
  // After each operation, what a restore of the journal so far gives back.
  const std::function<void(Rig&)> operations[] = {
      [](Rig& r) { NoteTheBills(r); },
      [](Rig& r) { ASSERT_TRUE(r.corrections.CorrectEntry(2, "13.10").ok); },
      [](Rig& r) { ASSERT_TRUE(r.tape.SetNote(3, "")); },
      [](Rig& r) { ASSERT_TRUE(r.corrections.RemoveEntry(0).ok); },
      [](Rig& r) { ASSERT_TRUE(r.tape.SetNote(0, "Dinner")); },
      [](Rig& r) { ASSERT_TRUE(r.corrections.UndoCorrection().ok); },
      [](Rig& r) { r.Run("7 + 8 ="); ASSERT_TRUE(r.tape.SetNote(r.tape.Count() - 2, "Later")); },
  };
  // The journal only grows: each round adds what Next returns for the latest operation and then
  // reads the whole journal from its start into a new calculator. An operation the writer missed
  // shows in the round where it happened.
  for (const auto& operation : operations) {
    operation(rig);
    journal += writer.Next(rig.calc);
    Rig back({.displayState = 2});
    ASSERT_EQ(RestoreJournal(journal, back.calc).outcome, JournalRead::Outcome::Restored);
    EXPECT_EQ(Noted(back.tape), Noted(rig.tape));
    // The remembered text covers more than the notes, so the rest of the work has to come back as
    // well.
    EXPECT_EQ(RememberedTapeText(back.calc), RememberedTapeText(rig.calc));
  }
  EXPECT_EQ(Noted(rig.tape), (std::vector<std::string>{"12.50  |Rent", "7.25 +|Dinner", "13.10 +|Invoice 4411",
                                                       "37.65 =|May", "15.00 =|Later"}));
  // A journal started afresh holds them in its first entry.
  Rig fresh({.displayState = 2});
  ASSERT_EQ(RestoreJournal(JournalWriter().Start(rig.calc, true), fresh.calc).outcome, JournalRead::Outcome::Restored);
  EXPECT_EQ(Noted(fresh.tape), Noted(rig.tape));
}

TEST(TapeNotes, FindLooksInThemAndTheTapeFileAndPrintoutLinesStayAsTheyWere) {
  Rig plain({.displayState = 2});
  plain.Run(kBills);
  // The same bills without notes give the file text and printout that the noted tape must match
  // below.
  const std::string file = *TapeFileText(plain.tape, plain.calc.DisplayText(), plain.calc.State().lastTotal, {});
  const std::vector<PrintLine> printed = PrintoutLines(plain.tape, {});
  Rig rig({.displayState = 2});
  NoteTheBills(rig);

  // Letters match in either case and anywhere in a note: "e" is in "Rent", "Invoice" and "Fuel"
  // but not in "May".
  const struct {
    const char* typed;
    std::vector<std::size_t> found;  // the lines found from the top on
  } finds[] = {
      {"rent", {0}},       {"INVOICE", {2}}, {"4411", {2}}, {"e", {0, 2, 3}},
      {"31.10", {2}},      {"1", {0, 2}},  // "1" is in "Invoice 4411" and in two numbers
      {"Salary", {}},
  };
  for (const auto& f : finds) {
    SCOPED_TRACE(f.typed);
    const TapeFindQuery query(f.typed);
    std::vector<std::size_t> found;
    std::size_t start = 0;
    // Each search starts one line after the last find. Since the search goes round the tape, a
    // line not beyond the last one found means that all were seen: for "4411" the search from 3
    // comes back to 2 and stops. The bound on k ends the loop in any case.
    for (std::size_t k = 0; k < rig.tape.Count(); ++k) {
      const FindStep step = FindInTape(rig.tape.Lines(), query, start, FindDirection::Next, &rig.tape.Notes());
      if (!step.line || (!found.empty() && *step.line <= found.back())) break;
      // The count covers the whole tape, wherever the search starts.
      EXPECT_EQ(step.count, f.found.size());
      found.push_back(*step.line);
      start = *step.line + 1;
    }
    EXPECT_EQ(found, f.found);
  }

  EXPECT_EQ(*TapeFileText(rig.tape, rig.calc.DisplayText(), rig.calc.State().lastTotal, {}), file);
  const std::vector<PrintLine> noted = PrintoutLines(rig.tape, {});
  ASSERT_EQ(noted.size(), printed.size());
  for (std::size_t i = 0; i < noted.size(); ++i) {
    EXPECT_EQ(noted[i].text, printed[i].text);
    // The first three printed lines come before the tape and carry no note, so printed line i
    // belongs to tape line i - 3.
    EXPECT_EQ(noted[i].note, i >= 3 ? std::string(rig.tape.Note(i - 3)) : "");
  }
  EXPECT_EQ(noted[3].note, "Rent");
}

}  // namespace
}  // namespace quorix
