/*
 * Checks the storage of tape lines and the tape built on it. The storage tests fill TapeLines with
 * texts that TextOf computes from the line's index, so after a cut or a joined batch each expected
 * line can be worked out again. They also compare text addresses, since stored text has to stay
 * where it is. The Tape tests look at what is added on top: how a line is put together, what the
 * listener is told, and how the current line and the unsaved mark follow a cut.
 */
#include "core/tape/tape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorix {
namespace {

// Remembers what a view would be told.
class Recorder : public TapeListener {
 public:
  void LinesAppended(std::size_t first, std::size_t count) override { Log("appended", first, count); }
  // The count is that of the lines left, not of those dropped: cutting 100,002 lines to 5 is
  // logged as "removed 5 0".
  void LinesRemoved(std::size_t count) override { Log("removed", count, 0); }
  void LinesChanged(std::size_t first, std::size_t count) override { Log("changed", first, count); }
  void Cleared() override { Log("cleared", 0, 0); }
  void CurrentLineChanged(std::size_t index) override { Log("current", index, 0); }
  std::vector<std::string> calls;

 private:
  void Log(const char* what, std::size_t a, std::size_t b) {
    calls.push_back(std::string(what) + " " + std::to_string(a) + " " + std::to_string(b));
  }
};

std::vector<std::string> Lines(const Tape& tape) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < tape.Count(); ++i) lines.emplace_back(tape.Line(i));
  return lines;
}

// Texts of many lengths: empty, short, and lines longer than a storage block.
std::string TextOf(std::size_t i) {
  if (i % 97 == 0) return {};
  if (i == 5000) return std::string(700'000, 'L');
  // For example, 2 gives "299 +", and 3 gives the digit, three blanks and " +".
  return std::to_string(i) + std::string(i % 40, i % 2 ? ' ' : '9') + " +";
}

TEST(TapeLines, EveryLineReadsBackAsAppendedAcrossBlocks) {
  TapeLines lines;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < 60'000; ++i) {
    expected.push_back(TextOf(i));
    lines.Append(expected.back(), static_cast<std::uint8_t>(i % 3 == 0 ? kLineCorrected : 0));
  }
  ASSERT_EQ(lines.Count(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(lines.Line(i), expected[i]) << i;
    ASSERT_EQ(lines.Flags(i), i % 3 == 0 ? kLineCorrected : 0) << i;
  }
  // Text and entries, slack included, stay close to the bytes themselves.
  std::size_t bytes = 0;
  for (const std::string& text : expected) bytes += text.size();
  // The allowance is 8 bytes a line for its entry, plus 1 MiB in all for unused room in the
  // blocks.
  EXPECT_LT(lines.BytesReserved(), bytes + expected.size() * 8 + (std::size_t{1} << 20));
}

TEST(TapeLines, StoredTextNeverMoves) {
  TapeLines lines;
  lines.Append("first");
  const std::string_view first = lines.Line(0);
  // These are 2,000,000 bytes of text, enough to need further blocks. A view taken earlier must
  // still point at the same bytes.
  for (int i = 0; i < 200'000; ++i) lines.Append("1,234.56 +");
  EXPECT_EQ(lines.Line(0).data(), first.data());
  EXPECT_EQ(first, "first");
}

TEST(TapeLines, TruncateThenAppendAgain) {
  // Cut points: nothing, one line, inside a block, at the long line, past the end.
  for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, std::size_t{4097}, std::size_t{5000},
                                std::size_t{5001}, std::size_t{12'000}, std::size_t{20'000}}) {
    TapeLines lines;
    for (std::size_t i = 0; i < 12'000; ++i) lines.Append(TextOf(i), static_cast<std::uint8_t>(i % 2));
    lines.TruncateTo(cut);
    // The cut at 20,000 lies past the end and keeps all 12,000 lines.
    const std::size_t kept = std::min<std::size_t>(cut, 12'000);
    ASSERT_EQ(lines.Count(), kept) << cut;
    for (std::size_t i = 0; i < 300; ++i) lines.Append("new " + std::to_string(i));
    for (std::size_t i = 0; i < kept; ++i) ASSERT_EQ(lines.Line(i), TextOf(i)) << cut << " " << i;
    for (std::size_t i = 0; i < 300; ++i) ASSERT_EQ(lines.Line(kept + i), "new " + std::to_string(i)) << cut;
    for (std::size_t i = 0; i < kept; ++i) ASSERT_EQ(lines.Flags(i), i % 2) << cut;
    // After an odd cut such as 4097, the line that stood here had its flag set. The new line must
    // start without it.
    EXPECT_EQ(lines.Flags(kept), 0) << cut;
  }
}

TEST(TapeLines, AppendLinesMovesABatchOnTheEnd) {
  for (const std::size_t before : {std::size_t{0}, std::size_t{3}, std::size_t{9000}}) {
    TapeLines lines;
    for (std::size_t i = 0; i < before; ++i) lines.Append(TextOf(i));
    lines.TruncateTo(before > 0 ? before - 1 : 0);  // may leave an empty block behind
    const std::size_t kept = lines.Count();
    TapeLines batch;
    for (std::size_t i = 0; i < 7000; ++i) batch.Append("b" + TextOf(i), kLineCorrected);
    // The address is noted before the move, to show later that the batch's blocks were taken over
    // whole.
    const char* batchText = batch.Line(1).data();
    lines.AppendLines(std::move(batch));
    EXPECT_TRUE(batch.Empty());
    ASSERT_EQ(lines.Count(), kept + 7000) << before;
    EXPECT_EQ(lines.Line(kept + 1).data(), batchText) << "no text copied";
    for (std::size_t i = 0; i < kept; ++i) ASSERT_EQ(lines.Line(i), TextOf(i)) << before;
    for (std::size_t i = 0; i < 7000; ++i) ASSERT_EQ(lines.Line(kept + i), "b" + TextOf(i)) << before;
    EXPECT_EQ(lines.Flags(kept + 6999), kLineCorrected);
    lines.Append("after");  // appends go on after the batch
    EXPECT_EQ(lines.Line(lines.Count() - 1), "after");
    EXPECT_EQ(lines.Line(lines.Count() - 2), "b" + TextOf(6999));
  }
}

TEST(Tape, AppendForms) {
  Tape tape;
  tape.AppendTapeLine("5", " ");
  tape.AppendTapeLine("", "");
  tape.AppendTapeLine("Mem 1", "Clear");
  tape.AppendTapeLine("8 =");
  // The two-part form joins with one blank, so "5" and " " end in two blanks, but two empty parts
  // give an empty line.
  EXPECT_EQ(Lines(tape), (std::vector<std::string>{"5  ", "", "Mem 1 Clear", "8 ="}));
  EXPECT_EQ(tape.CurrentLine(), 3u);
}

TEST(Tape, ListenerHearsOfABatchOnceAndOfEachChange) {
  Tape tape;
  Recorder recorder;
  tape.SetListener(&recorder);
  tape.AppendTapeLine("1", " ");
  TapeLines batch;
  for (int i = 0; i < 100'000; ++i) batch.Append("2 +");
  tape.AppendLines(std::move(batch));
  tape.AppendLines(TapeLines());  // an empty batch says nothing
  tape.AddLineKeepCurrent("3 +");
  tape.SetLineFlags(2, kLineCorrected);
  tape.SetLineFlags(2, kLineCorrected);  // no change, nothing told
  // The tape holds 1 + 100,000 + 1 lines, so its last index is 100,001.
  tape.SetLineFlags(100'002, kLineCorrected);  // no such line
  tape.TruncateTo(5);
  tape.TruncateTo(9);  // nothing to drop
  tape.Clear();
  // Only AppendTapeLine moves the current line here: neither the batch nor AddLineKeepCurrent is
  // followed by a "current" call.
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"appended 0 1", "current 0 0", "appended 1 100000",
                                                      "appended 100001 1", "changed 2 1", "removed 5 0",
                                                      "cleared 0 0"}));
}

TEST(Tape, TruncateKeepsTheCurrentLineOnTheTape) {
  struct Case {
    std::size_t current, cut, currentAfter;
  };
  for (const Case c : {Case{2, 5, 2}, Case{7, 5, 4}, Case{9, 1, 0}, Case{4, 0, 0}}) {
    Tape tape;
    for (int i = 0; i < 10; ++i) tape.AppendTapeLine(std::to_string(i));
    // Marked saved after filling, so that only the cut can make the tape unsaved again.
    tape.MarkSaved();
    tape.SetCurrentLine(c.current);
    tape.TruncateTo(c.cut);
    EXPECT_EQ(tape.Count(), c.cut);
    EXPECT_EQ(tape.CurrentLine(), c.currentAfter) << c.cut;
    EXPECT_EQ(tape.HasUnsavedLines(), c.cut > 0) << "a cut tape differs from its file; an empty one is cleared";
  }
}

}  // namespace
}  // namespace quorix
