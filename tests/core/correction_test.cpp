// The record beside the tape: replaying it, correcting and removing entries, Undo, and the
// actions it cannot replay. The property tests drive thousands of random key scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "calculator_script.h"
#include "core/engine/calculator.h"
#include "core/help/help_topics.h"

namespace quorix {
namespace {

using script::Rig;
using script::Start;

// ---------------------------------------------------------------------------------------
// Random scripts

// A typed number: digits, A..F and the point.
bool IsTypedNumber(const std::string& t) {
  const auto typed = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == '.'; };
  return !t.empty() && std::all_of(t.begin(), t.end(), typed);
}

bool IsEntryToken(const std::string& t) {
  if (t.empty()) return false;
  if (t == "." || t == "neg" || t == "Back" || t == "CE" || t == "MR" || t == "1/x" || t == "Paste") return true;
  if (t.rfind("paste:", 0) == 0) return t != "paste:xyz";  // text that is no number ends the record
  return IsTypedNumber(t);
}

bool IsOperatorToken(const std::string& t) { return t == "+" || t == "-" || t == "*" || t == "/"; }

// Keys that change how the shown number reads (and end its entry): number systems, decimals, grouping.
bool IsViewToken(const std::string& t) {
  return t == "grp" || t.rfind("dec", 0) == 0 || t == "Dec" || t == "Hex" || t == "Bin" || t == "Oct";
}

// Entry keys that change the number shown instead of starting one.
bool ChangesShownNumber(const std::string& t) { return t == "neg" || t == "Back" || t == "1/x"; }

// Keys the script helper has no token for: the View menu and the tax rate.
void Press(Rig& rig, const std::string& t) {
  if (t == "grp") return rig.calc.ChooseDigitGrouping();
  if (t == "auto") return rig.calc.ChooseAutoDecimal();
  if (t.rfind("dec", 0) == 0) return rig.calc.ChooseDecimals(t == "decF" ? kFloatingDecimals : t[3] - '0');
  if (t.rfind("rate:", 0) == 0) return rig.calc.SetTaxRate(std::stof(t.substr(5)));
  rig.Press(t);
}

// Types tokens [from, to); gives how many of them started the record again.
int RunTokens(Rig& rig, const std::vector<std::string>& tokens, std::size_t from, std::size_t to) {
  int restarts = 0;
  for (std::size_t i = from; i < to; ++i) {
    Press(rig, tokens[i]);
    restarts += rig.calc.Record().Size() == 0;
  }
  return restarts;
}

struct Generator {
  std::mt19937 rng;
  explicit Generator(unsigned seed) : rng(seed) {}

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

  std::string Number(int base) {
    static const char* kDigits[] = {"0123456789", "0123456789ABCDEF", "01", "01234567"};
    static const int kCount[] = {10, 16, 2, 8};
    const int length = 1 + Pick(base == 2 ? 8 : 5);
    std::string n;
    for (int i = 0; i < length; ++i) n += kDigits[base][Pick(kCount[base])];
    if (base == 0 && Pick(4) == 0) n.insert(static_cast<std::size_t>(Pick(static_cast<int>(n.size()) + 1)), ".");
    return n;
  }

  // A script of keys of every kind; the number system it types in follows its own
  // Dec/Hex/Bin/Oct keys.
  std::vector<std::string> Script(int startBase) {
    std::vector<std::string> t;
    int base = startBase;
    const int length = 10 + Pick(60);
    static const char* kConsuming[] = {"+", "-", "*", "/", "=", "+", "-", "=", "MS", "M+"};
    static const char* kDecimalOnly[] = {"%", "Tax", "Chg", "1/x", "neg", ".", "Tax", "Chg"};
    static const char* kOther[] = {"Back", "CE", "MR", "MC", "2nd", "Feed", "Copy", "Clear", "Paste", "Copy"};
    static const char* kView[] = {"grp", "auto", "dec0", "dec2", "dec4", "decF", "rate:8.25", "rate:5"};
    for (int i = 0; i < length; ++i) {
      const int r = Pick(100);
      if (r < 40) {
        t.push_back(Number(base));
      } else if (r < 65) {
        t.emplace_back(kConsuming[Pick(10)]);
      } else if (r < 75) {
        if (base == 0) t.emplace_back(kDecimalOnly[Pick(8)]);
      } else if (r < 85) {
        t.emplace_back(kOther[Pick(10)]);
      } else if (r < 89) {
        static const char* kBase[] = {"Dec", "Hex", "Bin", "Oct"};
        base = Pick(4) == 0 ? Pick(4) : 0;
        t.emplace_back(kBase[base]);
      } else if (r < 93) {
        if (base == 0) t.emplace_back(kView[Pick(8)]);
      } else if (r < 96) {
        t.push_back("paste:" + (base == 0 ? std::string(Pick(2) ? "1,234.5" : "-7") : Number(base)));
      } else if (r < 98) {
        t.emplace_back("CT");
      } else {
        t.emplace_back(Pick(3) == 0 ? "paste:xyz" : "=");
      }
    }
    return t;
  }
};

Start RandomStart(Generator& g) {
  Start s;
  static const int kStates[] = {kFloatingDecimals, 2, 0, 4, kStateHex, kStateBin, kStateOct, kFloatingDecimals};
  s.displayState = kStates[g.Pick(8)];
  s.grouping = g.Pick(2);
  s.autoDecimal = g.Pick(4) == 0 ? 1 : 0;
  s.taxRate = g.Pick(2) ? 8.25f : 0.f;
  return s;
}

int StartBase(const Start& s) { return s.displayState >= kStateHex ? s.displayState - kStateHex + 1 : 0; }

// What a calculator shows and holds, for comparing two of them byte for byte.
struct Outcome {
  std::vector<std::string> lines;
  EngineSnapshot snapshot;
};
Outcome OutcomeOf(const Rig& rig) { return {rig.Lines(), rig.calc.Snapshot()}; }

void ExpectSame(const Outcome& got, const Outcome& want) {
  EXPECT_EQ(got.lines, want.lines);
  EXPECT_EQ(got.snapshot.display, want.snapshot.display);
  EXPECT_EQ(got.snapshot.status, want.snapshot.status);
  EXPECT_EQ(got.snapshot.state.memoryText, want.snapshot.state.memoryText);
  EXPECT_TRUE(Identical(got.snapshot, want.snapshot)) << "state, numbers or memory differ";
}

std::string Joined(const std::vector<std::string>& tokens) {
  std::string s;
  for (const auto& t : tokens) s += t + ' ';
  return s;
}

// Where each token of a script started on the tape (for the tokens after the last clear).
struct Typed {
  std::vector<std::size_t> lineBefore;
  std::vector<bool> pendingBefore;
  std::vector<std::string> entryBefore;  // the entry being typed when the token came
  std::vector<bool> restarts;            // the token started the record again (CT, a paste of no number)
  // The tokens to type afresh: a paste of what the record's latest Copy copied pastes what
  // that Copy copies then.
  std::vector<std::string> afresh;
  std::size_t lastClear = 0;  // tokens before this one are gone from the tape
};

Typed TypeScript(Rig& rig, const std::vector<std::string>& tokens) {
  Typed typed;
  std::optional<std::string> copied;  // by the record's latest Copy
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    typed.lineBefore.push_back(rig.tape.Count());
    typed.pendingBefore.push_back(rig.calc.State().pendingOperator != 0);
    typed.entryBefore.push_back(rig.calc.State().entryText);
    const bool paste = t == "Paste" || t.rfind("paste:", 0) == 0;
    const std::string pasted = t == "Paste" ? rig.clipboard : t.substr(std::min<std::size_t>(6, t.size()));
    typed.afresh.push_back(paste && copied == pasted ? "Paste" : t);
    const std::size_t before = rig.tape.Count();
    Press(rig, t);
    if (t == "Copy") copied = rig.clipboard;
    typed.restarts.push_back(rig.calc.Record().Size() == 0);
    if (typed.restarts.back()) copied.reset();
    if (rig.tape.Count() < before || (t == "CT" && rig.tape.Count() == 0)) typed.lastClear = i + 1;
  }
  return typed;
}

// The token that wrote `line` (after the last clear), or none.
std::optional<std::size_t> TokenOfLine(const Typed& typed, const std::vector<std::string>& tokens, std::size_t line) {
  for (std::size_t i = typed.lastClear; i < tokens.size(); ++i) {
    const std::size_t after = i + 1 < tokens.size() ? typed.lineBefore[i + 1] : std::size_t(-1);
    if (typed.lineBefore[i] == line && after != line) return i;
  }
  return std::nullopt;
}

// Keys that leave the displayed number alone.
bool LeavesEntryToken(const std::string& t) {
  return t == "2nd" || t == "Feed" || t == "Copy" || t == "MC" || t == "auto" || t.rfind("rate:", 0) == 0;
}

// The keys that typed the number token t takes: tokens [begin, t), with keys that leave the
// display alone among them, and view changes where the number shown went through them.
// `carried`: that number was (partly) made before the record started.
struct Group {
  std::size_t begin = 0;
  bool carried = false;
};

Group GroupOf(const Typed& typed, const std::vector<std::string>& tokens, std::size_t t) {
  std::size_t k = t, earliest = t;
  bool shown = true;  // the number is what was shown before tokens[k]
  while (k > typed.lastClear && !typed.restarts[k - 1]) {
    const std::string& s = tokens[k - 1];
    if (IsEntryToken(s)) {
      earliest = k - 1;
      shown = ChangesShownNumber(s);
    } else if (!LeavesEntryToken(s) && !(IsViewToken(s) && shown)) {
      break;
    }
    --k;
  }
  const bool recordStart = k == typed.lastClear || typed.restarts[k - 1];
  // Typed digits go on with an entry begun before the record.
  const bool continues = earliest < t && IsTypedNumber(tokens[earliest]) && !typed.entryBefore[earliest].empty() &&
                         typed.entryBefore[earliest] != "0";
  return {k, recordStart && (shown || continues)};
}

std::vector<std::size_t> CorrectableLines(Rig& rig) {
  std::vector<std::size_t> lines;
  for (std::size_t i = 0; i < rig.tape.Count(); ++i) {
    if (rig.corrections.EntryAtLine(i).access == Corrections::EntryAccess::Correctable) lines.push_back(i);
  }
  return lines;
}

constexpr int kScripts = 3000;

// The property tests keep a checkpoint every few steps, so that their scripts cross several and
// a correction replays from one of them.
std::size_t CheckpointInterval(int script) { return 2 + static_cast<std::size_t>(script % 5); }

void ExpectSameCheckpoints(const RecordCheckpoints& got, const RecordCheckpoints& want) {
  ASSERT_EQ(got.Count(), want.Count());
  for (std::size_t i = 0; i < got.Count(); ++i) {
    SCOPED_TRACE("checkpoint " + std::to_string(i));
    EXPECT_EQ(got.At(i).step, want.At(i).step);
    EXPECT_EQ(got.At(i).line, want.At(i).line);
    EXPECT_EQ(got.At(i).latestCopy, want.At(i).latestCopy);
    EXPECT_TRUE(Identical(got.At(i).state, want.At(i).state));
  }
}

// Every checkpoint a calculator holds is what a replay of its record from the start stands at
// there: a replay on a calculator of the test's own, with a checkpoint at every step.
void ExpectCheckpointsHold(const Calculator& calc) {
  const EntryRecord& record = calc.Record();
  Tape tape;
  Calculator audit(tape);
  Calculator::Face replay(audit);
  RecordCheckpoints everyStep;
  everyStep.SetInterval(1);
  replay.StartReplayOf(record, everyStep);
  for (std::size_t i = 0; i < record.Size(); ++i) replay.ApplyStep(record.At(i).kind, record.At(i).arg, record.Text(i));
  const RecordCheckpoints& held = calc.Checkpoints();
  const RecordCheckpoints& truth = audit.Checkpoints();
  ASSERT_LT(record.Size(), RecordCheckpoints::kMost);
  for (std::size_t i = 0; i < held.Count(); ++i) {
    const RecordCheckpoint& c = held.At(i);
    SCOPED_TRACE("checkpoint at step " + std::to_string(c.step));
    ASSERT_GT(c.step, 0u);
    ASSERT_LE(c.step, record.Size());
    // One at the record's end holds the state its next step will start from.
    const RecordCheckpoint end{record.Size(), tape.Count(), audit.Snapshot(), audit.Record().LatestCopy()};
    const RecordCheckpoint& t = c.step == record.Size() ? end : truth.At(c.step - 1);
    ASSERT_EQ(t.step, c.step);
    EXPECT_EQ(c.line, t.line);
    EXPECT_EQ(c.latestCopy, t.latestCopy);
    EXPECT_TRUE(Identical(c.state, t.state));
  }
}

// Two records step for step: what each step ran with and read.
void ExpectSameRecord(const EntryRecord& got, const EntryRecord& want) {
  ASSERT_EQ(got.Size(), want.Size());
  for (std::size_t i = 0; i < got.Size(); ++i) {
    const EntryRecord::Step a = got.At(i), b = want.At(i);
    const auto fields = [](const EntryRecord::Step& s) {
      return std::make_tuple(s.firstLine, s.kind, s.arg, s.displayState, s.decimalSetting, s.flags, s.taxRate);
    };
    EXPECT_EQ(fields(a), fields(b)) << "step " << i;
    EXPECT_EQ(got.Text(i), want.Text(i)) << "step " << i;
  }
}

TEST(Record, ReplayGivesTheSameTapeAndStateByteForByte) {
  Generator g(20261221);
  int steps = 0, crossing = 0;
  for (int n = 0; n < kScripts; ++n) {
    const Start start = RandomStart(g);
    const auto tokens = g.Script(StartBase(start));
    SCOPED_TRACE(Joined(tokens));
    Rig rig(start);
    rig.calc.SetCheckpointInterval(CheckpointInterval(n));
    TypeScript(rig, tokens);
    const Outcome before = OutcomeOf(rig);
    const RecordCheckpoints checkpoints = rig.calc.Checkpoints();
    const EntryRecord record = rig.calc.Record();
    steps += static_cast<int>(rig.calc.Record().Size());
    crossing += checkpoints.Count() >= 3;
    const auto replayed = rig.corrections.Replay();
    ASSERT_TRUE(replayed.ok) << replayed.message;
    EXPECT_EQ(replayed.changedLines, 0u);
    ExpectSame(OutcomeOf(rig), before);
    ExpectSameCheckpoints(rig.calc.Checkpoints(), checkpoints);
    ExpectSameRecord(rig.calc.Record(), record);
    if (HasFailure()) return;
  }
  EXPECT_GT(steps, kScripts * 20);
  EXPECT_GT(crossing, kScripts / 2);
}

TEST(Record, CorrectingAnEntryEqualsTypingItSo) {
  Generator g(7);
  int corrected = 0;
  // How often the cases that matter came up: a Chg after the entry, a CT before it, a
  // calculation still open at the end, and each number system.
  int beforeChg = 0, afterCT = 0, midCalculation = 0, copyPasted = 0, copyAfterEntry = 0, longer = 0;
  int inSystem[4] = {};
  // Corrections that replayed from a checkpoint after the record's start, and that stopped
  // replaying where they came to stand as the record stood.
  int fromCheckpoint = 0, rejoined = 0;
  for (int n = 0; n < kScripts; ++n) {
    const Start start = RandomStart(g);
    const auto tokens = g.Script(StartBase(start));
    Rig rig(start);
    rig.calc.SetCheckpointInterval(CheckpointInterval(n));
    const Typed typed = TypeScript(rig, tokens);
    const auto lines = CorrectableLines(rig);
    if (lines.empty()) continue;
    const std::size_t line = lines[static_cast<std::size_t>(g.Pick(static_cast<int>(lines.size())))];
    const auto t = TokenOfLine(typed, tokens, line);
    SCOPED_TRACE(Joined(tokens) + " / line " + std::to_string(line));
    ASSERT_TRUE(t.has_value());
    // A fresh calculator types the same keys with the entry typed as a new number, after the
    // keys that typed the old one and before the keys that leave it alone (a Copy of it).
    std::size_t at = *t;
    while (at > 0 && LeavesEntryToken(tokens[at - 1])) --at;
    Rig fresh(start);
    int restarts = RunTokens(fresh, typed.afresh, 0, at);
    fresh.Press("CE");
    const Corrections::EntryInfo info = rig.corrections.EntryAtLine(line);
    const std::string number = g.Number(static_cast<int>(info.base));
    fresh.Press(number);
    const std::string typedNumber = fresh.calc.DisplayText();
    SCOPED_TRACE("typed " + number + " shows " + typedNumber);
    restarts += RunTokens(fresh, typed.afresh, at, tokens.size());

    const Outcome before = OutcomeOf(rig);
    const EntryRecord record = rig.calc.Record();
    const auto result = rig.corrections.CorrectEntry(line, typedNumber);
    if (restarts != std::count(typed.restarts.begin(), typed.restarts.end(), true)) {
      // A paste of what Copy copied would paste text that is no number, which cannot be replayed.
      EXPECT_FALSE(result.ok);
      ExpectSame(OutcomeOf(rig), before);
      if (HasFailure()) return;
      continue;
    }
    ASSERT_TRUE(result.ok) << result.message;
    ExpectSame(OutcomeOf(rig), OutcomeOf(fresh));
    ExpectCheckpointsHold(rig.calc);
    // The marked lines are the ones whose text changed, from the first line of the keys after
    // the new number (a Copy of it) on. Where a total took one line more (a result became a
    // typed entry) the lines after it moved down, and a line with a text that was not on the
    // tape there before is marked.
    const std::size_t from = typed.lineBefore[at];
    const bool sameLength = before.lines.size() == rig.tape.Count();
    for (std::size_t i = 0; i < rig.tape.Count(); ++i) {
      const bool marked = rig.tape.LineFlags(i) == kLineCorrected;
      if (i < from || sameLength) {
        EXPECT_EQ(marked, i >= from && before.lines[i] != rig.tape.Line(i)) << "line " << i;
      } else if (std::find(before.lines.begin() + static_cast<std::ptrdiff_t>(from), before.lines.end(),
                           rig.tape.Line(i)) == before.lines.end()) {
        EXPECT_TRUE(marked) << "line " << i;
      }
    }
    longer += !sameLength;
    fromCheckpoint += result.replayedFrom > 0;
    rejoined += result.replayedFrom + result.replayedSteps < rig.calc.Record().Size();
    // Undo puts everything back, the checkpoints too.
    ASSERT_TRUE(rig.corrections.CanUndoCorrection());
    ASSERT_TRUE(rig.corrections.UndoCorrection().ok);
    ExpectSame(OutcomeOf(rig), before);
    ExpectSameRecord(rig.calc.Record(), record);
    ExpectCheckpointsHold(rig.calc);
    for (std::size_t i = 0; i < rig.tape.Count(); ++i) EXPECT_EQ(rig.tape.LineFlags(i), 0) << "line " << i;
    if (HasFailure()) return;
    ++corrected;
    beforeChg += std::find(tokens.begin() + static_cast<std::ptrdiff_t>(*t), tokens.end(), "Chg") != tokens.end();
    afterCT += typed.lastClear > 0;
    midCalculation += rig.calc.State().pendingOperator != 0;
    copyPasted += std::find(typed.afresh.begin() + static_cast<std::ptrdiff_t>(*t), typed.afresh.end(), "Paste") !=
                  typed.afresh.end();
    copyAfterEntry += at < *t && std::find(tokens.begin() + static_cast<std::ptrdiff_t>(at),
                                           tokens.begin() + static_cast<std::ptrdiff_t>(*t), "Copy") != tokens.end();
    ++inSystem[static_cast<int>(info.base)];
  }
  EXPECT_GT(corrected, kScripts / 2);
  EXPECT_GT(beforeChg, 100);
  EXPECT_GT(afterCT, 100);
  EXPECT_GT(midCalculation, 100);
  EXPECT_GT(copyPasted, 50);
  EXPECT_GT(copyAfterEntry, 50);
  EXPECT_GT(longer, 5);
  EXPECT_GT(fromCheckpoint, kScripts / 4);
  EXPECT_GT(rejoined, kScripts / 20);
  for (int count : inSystem) EXPECT_GT(count, 50);
}

TEST(Record, RemovingAnEntryEqualsNotTypingIt) {
  Generator g(99);
  int removed = 0, carried = 0, throughView = 0, fromCheckpoint = 0, rejoined = 0;
  for (int n = 0; n < kScripts; ++n) {
    const Start start = RandomStart(g);
    auto tokens = g.Script(StartBase(start));
    Rig rig(start);
    rig.calc.SetCheckpointInterval(CheckpointInterval(n));
    const Typed typed = TypeScript(rig, tokens);
    const auto lines = CorrectableLines(rig);
    if (lines.empty()) continue;
    const std::size_t line = lines[static_cast<std::size_t>(g.Pick(static_cast<int>(lines.size())))];
    const auto t = TokenOfLine(typed, tokens, line);
    SCOPED_TRACE(Joined(tokens) + " / line " + std::to_string(line));
    ASSERT_TRUE(t.has_value());
    const Group group = GroupOf(typed, tokens, *t);

    // The same keys without the entry and the key that took it (keys among them that leave
    // the display alone, and view changes, stay): = still totals, % with a pending operation
    // becomes =, and an operator whose line showed a pending operation hands its own
    // operation to the key that made that one pending. A number made before the record
    // started leaves 0 in its place, as CE does.
    const std::string& taker = tokens[*t];
    std::size_t keepFrom = group.begin;
    if (IsOperatorToken(taker) && typed.pendingBefore[*t]) {
      while (keepFrom > 0 && !IsOperatorToken(tokens[keepFrom - 1])) --keepFrom;
      ASSERT_GT(keepFrom, 0u);
      --keepFrom;
    }
    const auto& afresh = typed.afresh;
    std::vector<std::string> without(afresh.begin(), afresh.begin() + static_cast<std::ptrdiff_t>(group.begin));
    if (keepFrom < group.begin) without[keepFrom] = taker;
    if (group.carried) without.emplace_back("CE");
    for (std::size_t i = group.begin; i < *t; ++i) {
      if (!IsEntryToken(tokens[i])) without.push_back(tokens[i]);
    }
    if (taker == "=" || (taker == "%" && typed.pendingBefore[*t])) without.emplace_back("=");
    without.insert(without.end(), afresh.begin() + static_cast<std::ptrdiff_t>(*t) + 1, afresh.end());
    Rig fresh(start);
    const int restarts = RunTokens(fresh, without, 0, without.size());

    const Outcome before = OutcomeOf(rig);
    const EntryRecord record = rig.calc.Record();
    const auto result = rig.corrections.RemoveEntry(line);
    if (restarts != std::count(typed.restarts.begin(), typed.restarts.end(), true)) {
      EXPECT_FALSE(result.ok);  // a paste of what Copy copied would paste no number
    }
    if (!result.ok) {
      // Only where the pending operation was made before the record starts.
      ExpectSame(OutcomeOf(rig), before);
      continue;
    }
    ExpectSame(OutcomeOf(rig), OutcomeOf(fresh));
    ExpectCheckpointsHold(rig.calc);
    fromCheckpoint += result.replayedFrom > 0;
    rejoined += result.replayedFrom + result.replayedSteps < rig.calc.Record().Size();
    ASSERT_TRUE(rig.corrections.UndoCorrection().ok);
    ExpectSame(OutcomeOf(rig), before);
    ExpectSameRecord(rig.calc.Record(), record);
    ExpectCheckpointsHold(rig.calc);
    if (HasFailure()) return;
    ++removed;
    carried += group.carried && group.begin > 0;
    throughView += std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(group.begin),
                               tokens.begin() + static_cast<std::ptrdiff_t>(*t), IsViewToken);
  }
  EXPECT_GT(removed, kScripts / 2);
  EXPECT_GT(fromCheckpoint, kScripts / 4);
  EXPECT_GT(rejoined, kScripts / 20);
  EXPECT_GT(carried, 50);
  EXPECT_GT(throughView, 50);
}

// ---------------------------------------------------------------------------------------
// Worked cases

// Ten invoices added up; the third was mistyped.
constexpr const char* kInvoices = "12.50 + 7.25 + 31.10 + 4.80 + 19.99 + 2.35 + 8.40 + 15.00 + 6.75 + 11.20 =";

TEST(Record, CorrectingTheThirdInvoice) {
  Rig rig({.displayState = 2});
  rig.Run(kInvoices);
  ASSERT_EQ(rig.tape.Line(11), "119.34 =");
  const auto info = rig.corrections.EntryAtLine(2);
  ASSERT_EQ(info.access, Corrections::EntryAccess::Correctable);
  EXPECT_EQ(info.number, "31.10");
  const auto result = rig.corrections.CorrectEntry(2, "13.10");
  ASSERT_TRUE(result.ok) << result.message;
  Rig typed({.displayState = 2});
  typed.Run("12.50 + 7.25 + 13.10 + 4.80 + 19.99 + 2.35 + 8.40 + 15.00 + 6.75 + 11.20 =");
  EXPECT_EQ(rig.Lines(), typed.Lines());
  EXPECT_EQ(rig.tape.Line(11), "101.34 =");
  EXPECT_EQ(rig.calc.State().lastTotal, typed.calc.State().lastTotal);
  // The corrected line and the total changed; the rule and the other invoices did not.
  EXPECT_EQ(result.firstLine, 2u);
  EXPECT_EQ(result.changedLines, 2u);
  std::vector<int> marked;
  for (std::size_t i = 0; i < rig.tape.Count(); ++i) {
    if (rig.tape.LineFlags(i) != 0) marked.push_back(static_cast<int>(i));
  }
  EXPECT_EQ(marked, (std::vector<int>{2, 11}));
}

// Types a script with the tokens of the random scripts too (grp, dec2, rate:5, ...).
void RunScript(Rig& rig, const std::string& script) {
  std::size_t i = 0;
  while (i < script.size()) {
    const std::size_t end = std::min(script.find(' ', i), script.size());
    if (end > i) Press(rig, script.substr(i, end - i));
    i = end + 1;
  }
}

TEST(Record, CorrectionsEqualTypingTheKeysSo) {
  struct Row {
    const char* what;
    const char* script;
    std::size_t line;
    const char* number;   // the new number; nullptr removes the entry
    const char* asTyped;  // the keys that give the same tape and state; nullptr: refused
    const char* shows;    // a line the tape then holds
  } rows[] = {
      // A paste of what the record's own latest Copy copied pastes what that Copy copies now.
      {"paste of the copied total", "5 + 3 = Copy 1 + Paste =", 1, "4", "5 + 4 = Copy 1 + Paste =", "10 ="},
      {"paste of other text", "5 + 3 = Copy 1 + paste:7 =", 1, "4", "5 + 4 = Copy 1 + paste:7 =", "8 ="},
      {"paste of an earlier copy", "5 Copy + 6 Copy + paste:5 =", 1, "2", "2 Copy + 6 Copy + paste:5 =", "13 ="},
      {"removed: the copy and its paste show 0", "1 = Copy Paste", 0, nullptr, "= Copy Paste", "Copy (0)"},
      {"the paste would be no number", "5 Copy + Paste =", 1, ".", nullptr, ""},
      // A removed entry leaves no number behind, also where it was made before the record
      // starts (0 in its place) or before a change of the view.
      {"made before the record", "Hex paste:xyz + 5 =", 1, nullptr, "Hex paste:xyz CE 5 =", "(Hex) 5 ="},
      {"decimals changed after it", "159.28255 dec2 / MS", 0, nullptr, "dec2 MS", "0.00 MS"},
      {"grouping changed after it", "1234 grp + MS", 0, nullptr, "grp MS", "0 MS"},
      {"typed after the change", "15 dec2 3 + MS", 0, nullptr, "15 dec2 MS", "15.00 MS"},
      // A Copy between the entry and the key that takes it copies the corrected number.
      {"copy of the entry", "1 Copy =", 1, "2", "2 Copy =", "Copy (2)"},
      {"copy of the number shown", "5 + Copy 2nd +", 2, "7", "5 + 7 Copy 2nd +", "Copy (7)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Rig rig;
    RunScript(rig, r.script);
    const Outcome before = OutcomeOf(rig);
    const auto result = r.number ? rig.corrections.CorrectEntry(r.line, r.number) : rig.corrections.RemoveEntry(r.line);
    if (!r.asTyped) {
      EXPECT_FALSE(result.ok);
      EXPECT_NE(result.message.find("not a number"), std::string::npos) << result.message;
      ExpectSame(OutcomeOf(rig), before);
      continue;
    }
    ASSERT_TRUE(result.ok) << result.message;
    Rig typed;
    RunScript(typed, r.asTyped);
    ExpectSame(OutcomeOf(rig), OutcomeOf(typed));
    const auto lines = typed.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), r.shows), lines.end());
    ASSERT_TRUE(rig.corrections.UndoCorrection().ok);
    ExpectSame(OutcomeOf(rig), before);
  }
}

TEST(Record, RemovingAnEntryMarksOnlyTheLinesThatChanged) {
  // A line is marked (and counted) when it differs from the line that stood in its place,
  // with the removed entry's own lines taken out.
  struct Row {
    const char* what;
    Start start;
    const char* script;
    std::size_t line;
    std::vector<int> marked;
  } rows[] = {
      {"the third invoice: the total", {.displayState = 2}, kInvoices, 2, {10}},
      {"the first invoice: the new first line and the total", {.displayState = 2}, kInvoices, 0, {0, 10}},
      {"the entry = took: the total", {}, "5 + 3 =", 1, {2}},
      {"the amount tendered: nothing else", {}, "100 Chg 5 + 6 =", 0, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Rig rig(r.start);
    rig.Run(r.script);
    const auto result = rig.corrections.RemoveEntry(r.line);
    ASSERT_TRUE(result.ok) << result.message;
    std::vector<int> marked;
    for (std::size_t i = 0; i < rig.tape.Count(); ++i) {
      if (rig.tape.LineFlags(i) != 0) marked.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(marked, r.marked);
    EXPECT_EQ(result.changedLines, r.marked.size());
  }
}

TEST(Record, UndoKeepsTheNewestCorrectionsWithinItsBounds) {
  // At most the last 100, as the help says.
  const Corrections::UndoBounds bounds;
  EXPECT_NE(HelpTopicText(220).find("the last " + std::to_string(bounds.corrections) + " corrections"),
            std::string_view::npos);
  EXPECT_NE(HelpTopicText(220).find(std::to_string(bounds.bytes >> 20) + " MB"), std::string_view::npos);
  Rig rig;
  rig.Run("1 + 2 =");
  for (std::size_t n = 0; n <= bounds.corrections; ++n) {
    ASSERT_TRUE(rig.corrections.CorrectEntry(0, std::to_string(n)).ok);
  }
  std::size_t undone = 0;
  while (rig.corrections.CanUndoCorrection() && rig.corrections.UndoCorrection().ok) ++undone;
  EXPECT_EQ(undone, bounds.corrections);
  EXPECT_EQ(rig.tape.Line(0), "0  ");  // the first correction stays

  // Fewer where what they keep passes the bytes allowed: on a long tape a correction keeps a
  // mark for every line after the corrected one.
  Rig tall;
  for (int i = 0; i < 20000; ++i) tall.Run("1 +");
  tall.Run("=");
  ASSERT_TRUE(tall.corrections.CorrectEntry(0, "2").ok);
  const std::size_t one = tall.corrections.UndoBytes();
  EXPECT_GT(one, 20000u);
  tall.corrections.SetUndoBounds({.corrections = 100, .bytes = one * 5 / 2});
  for (const char* n : {"3", "4", "5", "6"}) ASSERT_TRUE(tall.corrections.CorrectEntry(0, n).ok);
  EXPECT_LE(tall.corrections.UndoBytes(), one * 5 / 2);
  undone = 0;
  while (tall.corrections.CanUndoCorrection() && tall.corrections.UndoCorrection().ok) ++undone;
  EXPECT_EQ(undone, 2u);
  EXPECT_EQ(tall.tape.Line(0), "4  ");
}

TEST(Record, EveryLineThatShowsAnEntryAndNoOther) {
  Rig rig({.taxRate = 8.25f});
  rig.Run("50 Tax + 5 MS 2 M+ = 100 Chg Copy Feed 10 + 10 % Hex 1F + Dec Clear");
  // = took the 2 still on the display after M+.
  const std::vector<std::string> entries = {"50 Tx", "54.125  ", "5 MS",  "2 M+", "2 +",
                                            "100 - 56.125", "10  ", "10% +", "1F  "};
  std::vector<std::string> got;
  for (std::size_t i : CorrectableLines(rig)) got.emplace_back(rig.tape.Line(i));
  EXPECT_EQ(got, entries);
  // A line that is no entry says so.
  const auto rule = rig.corrections.EntryAtLine(5);
  EXPECT_EQ(rule.access, Corrections::EntryAccess::NotAnEntry);
  EXPECT_NE(rule.reason.find("number you entered"), std::string::npos);
  EXPECT_FALSE(rig.corrections.CorrectEntry(5, "1").ok);
}

TEST(Record, EntriesTakeNumbersOfTheirOwnSystem) {
  struct Row {
    const char* text;
    NumberBase base;
    const char* entered;  // nullptr: refused
  } rows[] = {
      {"12.5", NumberBase::Decimal, "12.5"},   {"-1,234.50", NumberBase::Decimal, "-1234.50"},
      {" 7 ", NumberBase::Decimal, "7"},       {"1.2.3", NumberBase::Decimal, nullptr},
      {"", NumberBase::Decimal, nullptr},      {"12a", NumberBase::Decimal, nullptr},
      {"-", NumberBase::Decimal, nullptr},     {"1234567890123456789", NumberBase::Decimal, nullptr},
      {"1f", NumberBase::Hex, "1F"},           {"123456789", NumberBase::Hex, nullptr},
      {"102", NumberBase::Bin, nullptr},       {"1010", NumberBase::Bin, "1010"},
      {"78", NumberBase::Oct, nullptr},        {"-7", NumberBase::Oct, nullptr},
      // As many digits as the keys can type, and one more.
      {"123456789012345678", NumberBase::Decimal, "123456789012345678"},
      {"12345670123", NumberBase::Oct, "12345670123"}, {"123456701234", NumberBase::Oct, nullptr},
  };
  static const char* const kSystemKey[] = {"Dec", "Hex", "Bin", "Oct"};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const auto got = Corrections::EntryTextFor(r.text, r.base);
    EXPECT_EQ(got.has_value(), r.entered != nullptr);
    if (got && r.entered) {
      EXPECT_EQ(*got, r.entered);
    }
    // The same text as the correction of an entry made in that system.
    Rig entry;
    entry.Run(std::string(kSystemKey[static_cast<int>(r.base)]) + " 1 + 1 =");
    const std::size_t line = entry.tape.Count() - 4;
    ASSERT_EQ(entry.corrections.EntryAtLine(line).access, Corrections::EntryAccess::Correctable);
    EXPECT_EQ(entry.corrections.CorrectEntry(line, r.text).ok, r.entered != nullptr);
  }
  // A correction is typed in the system its entry was made in.
  Rig rig;
  rig.Run("Hex 1F + 2 = Dec");
  const auto refused = rig.corrections.CorrectEntry(1, "9.5");
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.message.find("not a number"), std::string::npos);
  ASSERT_TRUE(rig.corrections.CorrectEntry(1, "a0").ok);
  EXPECT_EQ(rig.tape.Line(4), "(Hex) A2 =");
}

TEST(Record, CorrectionsTakeWhatTheKeysCanType) {
  // The keys take a letter also when the entry is at its limit, so a hexadecimal entry can
  // have a ninth character; a corrected entry may be anything the keys can type, and no more.
  struct Row {
    NumberBase base;
    std::string text;
  } rows[] = {
      {NumberBase::Hex, "12345678"},     {NumberBase::Hex, "12345678A"},  {NumberBase::Hex, "1234567AB"},
      {NumberBase::Hex, "123456789"},    {NumberBase::Hex, "12345678AB"}, {NumberBase::Hex, "AAAAAAAAA"},
      {NumberBase::Bin, std::string(32, '1')}, {NumberBase::Bin, std::string(33, '1')},
      {NumberBase::Oct, "12345670123"}, {NumberBase::Oct, "123456701234"},
      {NumberBase::Decimal, "123456789012345678"}, {NumberBase::Decimal, "1234567890123456789"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const std::string system(SystemOf(r.base).name);  // the key that selects it
    Rig keys;
    keys.Run(system + " 1 + " + r.text);
    const bool typed = keys.calc.State().entryText == r.text;
    EXPECT_EQ(Corrections::EntryTextFor(r.text, r.base).has_value(), typed);
    // A corrected entry reads as the typed one.
    Rig corrected;
    corrected.Run(system + " 1 + 1 =");
    ASSERT_EQ(corrected.corrections.CorrectEntry(corrected.tape.Count() - 4, r.text).ok, typed);
    if (!typed) continue;
    keys.Run("=");
    EXPECT_EQ(corrected.Lines(), keys.Lines());
  }
}

TEST(Record, RefusesWhereTheReplayWouldCrossWhatItCannotReplay) {
  // A report written on the tape by a secondary window.
  Rig rig;
  rig.Run("12 + 3 =");
  rig.tape.AppendTapeLine("Loan Payment ...", "");
  rig.Run("5 + 6 =");
  const auto before = rig.corrections.EntryAtLine(1);
  EXPECT_EQ(before.access, Corrections::EntryAccess::NotRecorded);
  EXPECT_NE(before.reason.find("report"), std::string::npos);
  EXPECT_FALSE(rig.corrections.CorrectEntry(1, "4").ok);
  EXPECT_EQ(rig.tape.Line(1), "3 +");
  // After the report the record goes on.
  ASSERT_TRUE(rig.corrections.CorrectEntry(6, "7").ok);
  EXPECT_EQ(rig.tape.Line(9), "13 =");
  EXPECT_EQ(rig.tape.Line(5), "Loan Payment ...");

  // Text pasted that is not a number.
  Rig paste;
  paste.Run("12 + paste:xyz + 3 =");
  const auto pasted = paste.corrections.EntryAtLine(0);
  EXPECT_EQ(pasted.access, Corrections::EntryAccess::NotRecorded);
  EXPECT_NE(pasted.reason.find("pasted"), std::string::npos);
  EXPECT_EQ(paste.corrections.EntryAtLine(2).access, Corrections::EntryAccess::Correctable);
  // A number with blanks round it is a number: the record goes on across it.
  for (const char* pasted : {" 7 ", "\t7", "7\t "}) {
    SCOPED_TRACE(pasted);
    Rig blanks;
    blanks.Run("12 +");
    blanks.calc.PressPaste(pasted);
    blanks.Run("+ 3 =");
    ASSERT_EQ(blanks.tape.Line(4), "22 =");
    EXPECT_EQ(blanks.corrections.EntryAtLine(0).access, Corrections::EntryAccess::Correctable);
    ASSERT_TRUE(blanks.corrections.CorrectEntry(0, "2").ok);
    EXPECT_EQ(blanks.tape.Line(4), "12 =");
  }

  // Lines loaded from a tape file.
  Rig loaded;
  loaded.tape.AddLineKeepCurrent("12  ");
  loaded.tape.AddLineKeepCurrent("3 +");
  loaded.calc.RestoreFromTape(std::string("15"), Real{15});
  loaded.Run("= 4 + 5 =");
  const auto file = loaded.corrections.EntryAtLine(1);
  EXPECT_EQ(file.access, Corrections::EntryAccess::NotRecorded);
  EXPECT_NE(file.reason.find("loaded tape file"), std::string::npos);
  ASSERT_TRUE(loaded.corrections.CorrectEntry(6, "6").ok);
  EXPECT_EQ(loaded.tape.Line(8), "10 =");
  EXPECT_EQ(loaded.tape.Line(1), "3 +");
}

TEST(Record, UndoGoesBackOneCorrectionAtATimeUntilCT) {
  Rig rig;
  rig.Run("1 + 2 + 3 =");
  const auto original = OutcomeOf(rig);
  ASSERT_TRUE(rig.corrections.CorrectEntry(1, "20").ok);
  const auto once = OutcomeOf(rig);
  ASSERT_TRUE(rig.corrections.RemoveEntry(0).ok);
  EXPECT_EQ(rig.Lines(), (std::vector<std::string>{"20  ", "3 +", script::kRule, "23 =", ""}));
  ASSERT_TRUE(rig.corrections.UndoCorrection().ok);
  ExpectSame(OutcomeOf(rig), once);
  ASSERT_TRUE(rig.corrections.UndoCorrection().ok);
  ExpectSame(OutcomeOf(rig), original);
  EXPECT_FALSE(rig.corrections.CanUndoCorrection());
  EXPECT_FALSE(rig.corrections.UndoCorrection().ok);

  // Keys typed after a correction stay when it is undone.
  ASSERT_TRUE(rig.corrections.CorrectEntry(1, "20").ok);
  rig.Run("4 + 5 =");
  ASSERT_TRUE(rig.corrections.UndoCorrection().ok);
  Rig typed;
  typed.Run("1 + 2 + 3 = 4 + 5 =");
  EXPECT_EQ(rig.Lines(), typed.Lines());

  ASSERT_TRUE(rig.corrections.CorrectEntry(1, "20").ok);
  rig.Run("CT");
  EXPECT_FALSE(rig.corrections.CanUndoCorrection());
  // Nor after a report written on the tape, which starts the record again.
  Rig report;
  report.Run("1 + 2 =");
  ASSERT_TRUE(report.corrections.CorrectEntry(0, "5").ok);
  report.tape.AppendTapeLine("Loan Payment ...", "");
  const std::vector<std::string> reported = report.Lines();
  const auto none = report.corrections.UndoCorrection();
  EXPECT_FALSE(none.ok);
  EXPECT_EQ(none.message, "There is no correction to undo.");
  EXPECT_EQ(report.Lines(), reported);
  EXPECT_FALSE(report.corrections.CanUndoCorrection());

  // A corrected entry removed: the correction goes with the keys that typed it.
  Rig removed;
  removed.Run("5 + 3 + 2 =");
  ASSERT_TRUE(removed.corrections.CorrectEntry(1, "4").ok);
  ASSERT_EQ(removed.tape.Line(4), "11 =");
  ASSERT_TRUE(removed.corrections.RemoveEntry(1).ok);
  Rig without;
  without.Run("5 + 2 =");
  ExpectSame(OutcomeOf(removed), OutcomeOf(without));

  // Two corrections, one undone: the lines the first one changed keep their marks.
  Rig twice({.displayState = 2});
  twice.Run(kInvoices);
  ASSERT_TRUE(twice.corrections.CorrectEntry(2, "13.10").ok);
  ASSERT_TRUE(twice.corrections.CorrectEntry(5, "3.35").ok);
  ASSERT_TRUE(twice.corrections.UndoCorrection().ok);
  std::vector<std::size_t> marked;
  for (std::size_t i = 0; i < twice.tape.Count(); ++i) {
    if (twice.tape.LineFlags(i) == kLineCorrected) marked.push_back(i);
  }
  EXPECT_EQ(marked, (std::vector<std::size_t>{2, 11}));
  EXPECT_EQ(twice.tape.Line(11), "101.34 =");
  EXPECT_TRUE(twice.corrections.CanUndoCorrection());
}

TEST(Record, OneSmallStepPerKey) {
  Rig rig;
  rig.Run("123 + 45 = MS");
  // Seven keys, seven steps; the entries' numbers as read.
  ASSERT_EQ(rig.calc.Record().Size(), 8u);
  EXPECT_EQ(rig.calc.Record().Text(3), "123");
  EXPECT_EQ(rig.calc.Record().Text(6), "45");
  EXPECT_EQ(rig.calc.Record().Text(7), "168");
}

// A typed invoice tape (five digits, a point and + a line) costs the record a few dozen bytes
// a line, held as well as used.
TEST(Record, ATypedLineCostsAFewDozenBytes) {
  Rig rig;
  rig.calc.ApplySettings({1, 2, 2, 0, 0});
  for (int invoice = 0; invoice < 20000; ++invoice) {
    for (const int d : {1 + invoice % 9, invoice % 7, 3}) rig.calc.PressDigit(d);
    rig.calc.PressPoint();
    for (const int d : {invoice % 10, 5}) rig.calc.PressDigit(d);
    rig.calc.PressAdd();
    if (invoice % 46 == 45) rig.calc.PressEquals();
  }
  const auto lines = static_cast<double>(rig.tape.Count());
  EXPECT_LE(static_cast<double>(rig.calc.Record().BytesUsed()) / lines, 48.0);
  EXPECT_LE(static_cast<double>(rig.calc.Record().BytesReserved()) / lines, 48.0);
}

// The record gives back every step as it was appended, whatever its line, argument, settings
// and text, also after it was cut back and grew again.
TEST(Record, GivesBackEveryStepAsAppended) {
  std::mt19937 random(7);
  EntryRecord record;
  std::vector<std::pair<EntryRecord::Step, std::string>> kept;
  std::uint32_t line = 0;
  for (int round = 0; round < 6; ++round) {
    for (int n = 0; n < 3000; ++n) {
      EntryRecord::Step s;
      const unsigned pick = random() % 100;
      // Mostly a few lines on, now and then many, or back (a record read from a file).
      line = pick < 3 ? line + 1000 : pick < 4 && line > 5 ? line - 5 : line + random() % 4;
      s.firstLine = line;
      s.kind = static_cast<StepKind>(random() % static_cast<unsigned>(StepKind::kCount));
      s.arg = static_cast<std::uint8_t>(pick < 10 ? random() % 256 : random() % 16);
      s.flags = static_cast<std::uint8_t>(random() % 32);
      const bool change = pick > 96;
      s.displayState = static_cast<std::uint8_t>(change ? random() % 14 : 2);
      s.decimalSetting = static_cast<std::uint8_t>(change ? random() % 11 : 2);
      s.taxRate = change ? static_cast<float>(random() % 100) / 7.0f : 8.25f;
      std::string text;
      const std::size_t length = pick < 40 ? 0 : pick < 99 ? random() % 12 : 200 + random() % 9000;
      for (std::size_t k = 0; k < length; ++k) text += static_cast<char>(random() % 256);
      record.Append(s, text);
      kept.emplace_back(s, text);
    }
    const auto same = [&](std::size_t i) {
      const EntryRecord::Step got = record.At(i), want = kept[i].first;
      return got.firstLine == want.firstLine && got.kind == want.kind && got.arg == want.arg &&
             got.flags == want.flags && got.displayState == want.displayState &&
             got.decimalSetting == want.decimalSetting && got.taxRate == want.taxRate &&
             record.Text(i) == kept[i].second;
    };
    ASSERT_EQ(record.Size(), kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) ASSERT_TRUE(same(i)) << "step " << i << " in order";
    for (int k = 0; k < 2000; ++k) {
      const std::size_t i = random() % kept.size();
      ASSERT_TRUE(same(i)) << "step " << i << " out of order";
    }
    const std::size_t cut = random() % kept.size();
    record.TruncateTo(cut);
    kept.resize(cut);
    line = cut == 0 ? 0 : kept.back().first.firstLine;
  }
}

TEST(Record, ACorrectionReplaysFromTheLastCheckpointBeforeItsEntry) {
  // A long tape: a correction near its end replays the steps from the checkpoint before the
  // entry on, not the whole record; its first line's correction, and the undo of it, replay
  // it all (one calculation runs through it). Each comes out as typing it so.
  constexpr int kEntries = 20000;
  const auto type = [](Rig& rig, int last) {
    for (int i = 0; i < kEntries; ++i) rig.Run(i + 1 == kEntries ? std::to_string(last) + " +" : "1 +");
    rig.Run("=");
  };
  Rig rig;
  type(rig, 1);
  const std::size_t steps = rig.calc.Record().Size();
  EXPECT_EQ(rig.calc.Checkpoints().Count(), steps / RecordCheckpoints::kInterval);
  const auto before = OutcomeOf(rig);
  const std::size_t lastEntry = rig.tape.Count() - 4;
  ASSERT_EQ(rig.tape.Line(lastEntry), "1 +");
  auto result = rig.corrections.CorrectEntry(lastEntry, "7");
  ASSERT_TRUE(result.ok);
  EXPECT_GT(result.replayedFrom, 0u);
  EXPECT_LE(result.replayedSteps, RecordCheckpoints::kInterval + 3);
  Rig typed;
  type(typed, 7);
  ExpectSame(OutcomeOf(rig), OutcomeOf(typed));
  result = rig.corrections.UndoCorrection();
  ASSERT_TRUE(result.ok);
  EXPECT_LE(result.replayedSteps, RecordCheckpoints::kInterval + 3);
  ExpectSame(OutcomeOf(rig), before);

  result = rig.corrections.CorrectEntry(0, "2");
  ASSERT_TRUE(result.ok);
  EXPECT_GE(result.replayedSteps, steps);
  EXPECT_EQ(rig.tape.Line(rig.tape.Count() - 2), "20001 =");
  ASSERT_TRUE(rig.corrections.UndoCorrection().ok);
  ExpectSame(OutcomeOf(rig), before);

  // A tape of many totals: the replay of a correction of its first line stops at the first
  // checkpoint where it stands as the record stood (the second total ended what the first
  // changed), and the rest is taken as it was.
  Rig totals;
  Rig totalsTyped;
  for (int i = 0; i < 4000; ++i) {
    totals.Run("1 + 2 + 3 =");
    totalsTyped.Run(i == 0 ? "5 + 2 + 3 =" : "1 + 2 + 3 =");
  }
  result = totals.corrections.CorrectEntry(0, "5");
  ASSERT_TRUE(result.ok);
  EXPECT_LE(result.replayedSteps, RecordCheckpoints::kInterval + 3);
  ExpectSame(OutcomeOf(totals), OutcomeOf(totalsTyped));
  EXPECT_EQ(result.changedLines, 2u);

  // However long the record, the checkpoints stay within their bound: beyond it every other
  // one goes, and corrections still replay from the last one before their entry.
  Rig dense;
  dense.calc.SetCheckpointInterval(1);
  type(dense, 1);
  EXPECT_LE(dense.calc.Checkpoints().Count(), RecordCheckpoints::kMost);
  EXPECT_GT(dense.calc.Checkpoints().Interval(), 1u);
  result = dense.corrections.CorrectEntry(lastEntry, "7");
  ASSERT_TRUE(result.ok);
  EXPECT_LE(result.replayedSteps, dense.calc.Checkpoints().Interval() + 3);
  ExpectSame(OutcomeOf(dense), OutcomeOf(typed));
}

TEST(Record, ProgressIsReportedAndCancelLeavesAllAsItWas) {
  Rig rig;
  for (int i = 0; i < 3000; ++i) rig.Run("12.5 +");
  rig.Run("=");
  const auto before = OutcomeOf(rig);
  std::size_t reports = 0;
  const auto cancelled = rig.corrections.CorrectEntry(2, "1", [&](std::size_t done, std::size_t total) {
    ++reports;
    EXPECT_LE(done, total);
    return done < total / 2;
  });
  EXPECT_FALSE(cancelled.ok);
  EXPECT_GT(reports, 0u);
  ExpectSame(OutcomeOf(rig), before);
  EXPECT_FALSE(rig.corrections.CanUndoCorrection());

  // A cancelled undo changes nothing and can be asked for again.
  ASSERT_TRUE(rig.corrections.CorrectEntry(2, "1").ok);
  const auto corrected = OutcomeOf(rig);
  EXPECT_FALSE(rig.corrections.UndoCorrection([](std::size_t, std::size_t) { return false; }).ok);
  ExpectSame(OutcomeOf(rig), corrected);
  ASSERT_TRUE(rig.corrections.CanUndoCorrection());
  ASSERT_TRUE(rig.corrections.UndoCorrection().ok);
  ExpectSame(OutcomeOf(rig), before);
}

}  // namespace
}  // namespace quorix
