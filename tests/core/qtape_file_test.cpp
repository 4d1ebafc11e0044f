// The Quorix tape file: a tape saved in it and loaded again (into a fresh calculator or after
// lines it already has) corrects as if it had never been closed; a damaged or foreign one is
// refused and changes nothing; Load Tape tells the two kinds of file apart by their content.
#include "core/engine/qtape_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_script.h"
#include "core/engine/journal.h"
#include "temp_folder.h"

namespace quorix {
namespace {

using script::Rig;

class QuorixTapeFile : public test::TempFolderTest {};

// What a correction may reach: lines, marks and notes, and the state. (Undo Correction's list is not
// kept in the file: it starts empty, as after Remember Tape.)
void ExpectSame(const Rig& got, const Rig& want, std::size_t offset = 0) {
  ASSERT_EQ(got.tape.Count(), want.tape.Count() + offset);
  for (std::size_t i = 0; i < want.tape.Count(); ++i) {
    EXPECT_EQ(got.tape.Line(offset + i), want.tape.Line(i)) << "line " << i;
    EXPECT_EQ(got.tape.LineFlags(offset + i), want.tape.LineFlags(i)) << "marks of line " << i;
    EXPECT_EQ(got.tape.Note(offset + i), want.tape.Note(i)) << "note of line " << i;
  }
  EXPECT_TRUE(Identical(got.calc.Snapshot(), want.calc.Snapshot()));
}

constexpr const char* kWork = "12.5 + 7 * 3 = 100 Chg 5 MS 2nd 7 M+ Hex 1F + Dec 9 / 4 % 20 + 30 + 40";

TEST_F(QuorixTapeFile, ALoadedTapeCorrectsAsIfNeverClosed) {
  // Each change made on the tape as it was before saving, and on one loaded from the file.
  struct Change {
    const char* name;
    std::size_t line;
    const char* number;  // nullptr: Remove entry
    bool undo;
  };
  const Change changes[] = {
      {"first entry", 0, "2.5", false},
      {"an operand of ×", 2, "4", false},
      {"the last on the tape", 21, "35", false},
      {"removed", 15, nullptr, false},
      {"corrected, then undone", 1, "8", true},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Rig kept({.grouping = 1, .taxRate = 8.25f});
    kept.Run(kWork);
    ASSERT_TRUE(kept.corrections.CorrectEntry(0, "11").ok);  // a mark to keep
    ASSERT_TRUE(kept.tape.SetNote(1, "Rent"));                // and a note
    const std::string path = InDir("monday.qtape");
    ASSERT_TRUE(SaveQuorixTape(path, kept.calc).ok);

    Rig loaded;
    const TapeReadResult read = LoadAnyTapeFile(path, loaded.calc);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.kind, TapeFileKind::QuorixTape);
    ExpectSame(loaded, kept);
    EXPECT_FALSE(loaded.tape.HasUnsavedLines());

    for (Rig* rig : {&kept, &loaded}) {
      const auto done = change.number ? rig->corrections.CorrectEntry(change.line, change.number)
                                      : rig->corrections.RemoveEntry(change.line);
      ASSERT_TRUE(done.ok) << done.message;
      if (change.undo) {
        ASSERT_TRUE(rig->corrections.UndoCorrection().ok);
      }
      rig->Run("= 3 +");  // and typing goes on
    }
    ExpectSame(loaded, kept);
  }
}

TEST_F(QuorixTapeFile, ALoadedTapeIsAppendedAndOnlyItsLinesCorrect) {
  Rig saved;
  saved.Run("10 + 20 + 30 =");
  ASSERT_TRUE(saved.tape.SetNote(4, "Invoice 4411"));
  const std::string path = InDir("tape.txt");  // the name does not matter, the content does
  ASSERT_TRUE(SaveQuorixTape(path, saved.calc).ok);

  Rig rig;
  rig.Run("5 + 6 =");
  JournalWriter journal;
  std::string written = journal.Start(rig.calc);
  const std::size_t before = rig.tape.Count();
  ASSERT_TRUE(LoadAnyTapeFile(path, rig.calc).ok);
  ExpectSame(rig, saved, before);
  // The session journal keeps the load as it keeps any key: a crash now loses nothing of it.
  written += journal.Next(rig.calc);
  Rig restored;
  ASSERT_EQ(RestoreJournal(written, restored.calc).outcome, JournalRead::Outcome::Restored);
  ExpectSame(restored, saved, before);
  EXPECT_EQ(restored.corrections.EntryAtLine(before).access, Corrections::EntryAccess::Correctable);
  EXPECT_EQ(rig.corrections.EntryAtLine(0).access, Corrections::EntryAccess::NotRecorded);
  EXPECT_EQ(rig.corrections.EntryAtLine(before).access, Corrections::EntryAccess::Correctable);

  ASSERT_TRUE(saved.corrections.CorrectEntry(1, "25").ok);
  ASSERT_TRUE(rig.corrections.CorrectEntry(before + 1, "25").ok);
  ExpectSame(rig, saved, before);
  EXPECT_EQ(rig.tape.Line(before + 4), saved.tape.Line(4));
}

TEST_F(QuorixTapeFile, ADamagedOrForeignFileIsRefusedAndChangesNothing) {
  Rig saved;
  saved.Run("10 + 20 * 3 =");
  const std::string good = QuorixTapeText(saved.calc);
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"cut short", good.substr(0, good.size() / 2)},
      {"a line that its record does not give", replaced("L 20 +", "L 21 +")},
      {"a line too many", replaced("lines 6", "lines 7")},
      {"something after the marks", good + "M 0 1\nX\n"},
      {"a mark beyond the lines", good + "M 9 1\n"},
      {"a newer version", replaced("Quorix tape 1", "Quorix tape 2")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = InDir("bad.qtape");
    test::PutFile(path, c.text);
    Rig rig;
    rig.Run("5 + 6 =");
    const std::vector<std::string> lines = rig.Lines();
    const EngineSnapshot state = rig.calc.Snapshot();
    const TapeReadResult read = LoadAnyTapeFile(path, rig.calc);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.error.empty());
    EXPECT_EQ(rig.Lines(), lines);
    EXPECT_TRUE(Identical(rig.calc.Snapshot(), state));
    EXPECT_EQ(rig.corrections.EntryAtLine(0).access, Corrections::EntryAccess::Correctable);
  }

  // A tape text file loads as one, whatever its name says.
  const std::string text = InDir("text.qtape");
  ASSERT_TRUE(SaveTapeFile(text, saved.tape, "60", 60, LocalDateTime{}).ok);
  Rig rig;
  const TapeReadResult read = LoadAnyTapeFile(text, rig.calc);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.kind, TapeFileKind::Text);
  std::vector<std::string> want = saved.Lines();
  want.emplace_back();  // the empty line before the display's
  EXPECT_EQ(rig.Lines(), want);
  EXPECT_EQ(rig.corrections.EntryAtLine(0).access, Corrections::EntryAccess::NotRecorded);
}

}  // namespace
}  // namespace quorix
