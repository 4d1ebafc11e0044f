/*
 * Writes the tape, the engine state and the entry record as lines of text, and restores them in
 * two ways. ReadRememberedItems parses a whole text into a RememberedContent, which
 * PutBackRemembered or AppendRemembered puts on the tape and has Corrections replay.
 * StreamedRestore instead takes the bytes as they come and replays each step on the calculator,
 * undoing its work unless Finish succeeds. Both readers depend on the item order
 * WriteRememberedItems sets, so a change there has to be made in all three places. The last
 * function prunes damaged copies that were set aside.
 */
#include "core/engine/remembered_tape.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/files/file_path.h"
#include "core/files/file_reading.h"
#include "core/files/file_replacement.h"

namespace quorix {

void WriteRememberedItems(StateTextWriter& w, const Calculator& calc) {
  const Tape& tape = calc.GetTape();
  const EntryRecord& record = calc.Record();
  w.Line(kRememberedTapeHeader);
  // Counts go ahead of their items, so that a reader knows how many lines belong to each part and
  // can refuse a count beyond its bounds before reading them.
  w.Number("lines", static_cast<long long>(tape.Count()));
  for (std::size_t i = 0; i < tape.Count(); ++i) w.Text("L", tape.Line(i));
  w.Number("loaded", static_cast<long long>(calc.LoadedLines()));
  w.Snapshot("now.", calc.Snapshot());
  w.Number("record", static_cast<int>(record.Why()));
  w.Number("base", static_cast<long long>(record.BaseLine()));
  w.Snapshot("base.", record.Base());
  w.Number("steps", static_cast<long long>(record.Size()));
  for (std::size_t i = 0; i < record.Size(); ++i) {
    std::string& out = w.Out();
    out += "S ";
    PutStep(out, record.At(i), record.Text(i));
    out += '\n';
  }
  // The notes part is left out when there are none, which is why the readers accept either "notes"
  // or "end" here and want a count of at least 1.
  if (tape.HasNotes()) {
    w.Number("notes", static_cast<long long>(tape.Notes().size()));
    std::string& out = w.Out();
    for (const auto& [line, note] : tape.Notes()) PutNote(out, line, note);
  }
  w.Line("end");
}

std::string RememberedTapeText(const Calculator& calc) {
  StateTextWriter w;
  WriteRememberedItems(w, calc);
  return w.Take();
}

bool ReadRememberedItems(StateTextReader& r, RememberedContent& content, const RememberedTapeBounds& bounds) {
  if (r.RawLine() != kRememberedTapeHeader) return false;
  const auto lineCount = static_cast<std::size_t>(r.Number("lines", 0, static_cast<long long>(bounds.lines)));
  // Testing r.ok() on each round ends the loop at the first bad line, so a large count over a
  // short text does not run on.
  for (std::size_t i = 0; i < lineCount && r.ok(); ++i) content.lines.Append(r.Text("L"));
  content.loaded = static_cast<std::size_t>(r.Number("loaded", 0, static_cast<long long>(lineCount)));
  content.now = r.Snapshot("now.");
  const auto why = static_cast<RecordStart>(r.Number("record", 0, static_cast<int>(RecordStart::Outside)));
  const auto base = static_cast<std::size_t>(r.Number("base", 0, static_cast<long long>(lineCount)));
  EngineSnapshot baseState = r.Snapshot("base.");
  const auto stepCount = static_cast<std::size_t>(r.Number("steps", 0, 1LL << 32));
  // The record has to be restarted with its base before the steps are appended to it.
  content.record.Restart(why, base, std::move(baseState));
  std::string stepText;
  for (std::size_t i = 0; i < stepCount && r.ok(); ++i) {
    const std::string_view line = r.RawLine();
    EntryRecord::Step step;
    if (line.substr(0, 2) != "S " || !ReadStep(line.substr(2), step, stepText)) return false;
    if (!content.record.HasRoomFor(stepText.size())) return false;
    content.record.Append(step, stepText);
  }
  // Read raw, because the name on this line decides whether notes follow or the text ends.
  std::string_view line = r.RawLine();
  if (r.ok() && line.starts_with("notes ")) {
    const std::optional<long long> count = ReadWholeNumber(line.substr(6), 1, static_cast<long long>(lineCount));
    if (!count) return false;
    for (long long i = 0; i < *count; ++i) {
      const std::optional<std::pair<std::size_t, std::string>> note = ReadNote(r.RawLine(), lineCount);
      // In line order, each line once.
      if (!r.ok() || !note || (!content.notes.empty() && content.notes.rbegin()->first >= note->first)) return false;
      // The end is a correct hint because the test above lets only rising line numbers through.
      content.notes.emplace_hint(content.notes.end(), note->first, std::move(note->second));
    }
    line = r.RawLine();
  }
  return r.ok() && line == "end";
}

bool PutBackRemembered(RememberedContent content, Calculator& calc, const Corrections::Progress& replay) {
  Tape& tape = calc.GetTape();
  if (tape.Count() != 0) return false;
  // The lines first, then the state and the record, which must replay to them.
  tape.AppendLines(std::move(content.lines));
  // With no current line kept, the last one is chosen: for 5 lines, min(5, 4) gives 4. The test
  // for an empty tape keeps the subtraction from wrapping below zero.
  if (tape.Count() != 0) tape.SetCurrentLine(std::min(content.currentLine.value_or(tape.Count()), tape.Count() - 1));
  if (!Corrections::RestoreRemembered(calc, content.now, std::move(content.record), content.loaded, replay)) {
    // Clearing is a full undo of the lines, as the tape was empty on entry.
    tape.Clear();
    return false;
  }
  for (const auto& [line, note] : content.notes) tape.SetNote(line, note);
  return true;
}

bool AppendRemembered(RememberedContent content, Calculator& calc, const Corrections::Progress& replay) {
  Tape& tape = calc.GetTape();
  const std::size_t before = tape.Count();
  EntryRecord& record = content.record;
  // Tested before anything is changed, so this refusal needs no undo.
  if (record.BaseLine() > content.lines.Count()) return false;
  record.SetBaseLine(before + record.BaseLine());
  tape.AppendLines(std::move(content.lines));
  if (!Corrections::RestoreRemembered(calc, content.now, std::move(record), before + content.loaded, replay)) {
    // Takes off just the lines added here; those that were there before stay.
    tape.TruncateTo(before);
    return false;
  }
  // Notes are set only after the replay succeeded, with the same shift as the base line.
  for (const auto& [line, note] : content.notes) tape.SetNote(before + line, note);
  return true;
}

namespace {

// A remembered tape put back as its text comes, a line at a time: its lines are kept aside,
// the lines before its record go on the tape, and each step of the record is replayed on the
// calculator itself, which so writes the rest of the tape, the state and the record again;
// what it writes must be what the file kept. Neither the text nor a second record is held.
class StreamedRestore {
 public:
  // Progress is told in parts of this total, not in bytes.
  static constexpr std::size_t kTotal = 3000;
  static constexpr std::size_t kReportEvery = 4096;  // lines between two reports

  // Copies the state, record and checkpoints that Undo needs, and takes the observer out so that
  // it does not hear the replayed steps one by one.
  StreamedRestore(Calculator& calc, const RememberedTapeBounds& bounds, const Corrections::Progress& progress)
      : calc_(calc),
        face_(calc),
        bounds_(bounds),
        progress_(progress),
        original_(calc.Snapshot()),
        originalRecord_(calc.Record()),
        originalLoaded_(calc.LoadedLines()),
        originalCheckpoints_(calc.Checkpoints()),
        observer_(face_.SwapObserver({})) {}
  ~StreamedRestore() {
    // Without a successful Finish the calculator is rolled back here, while the observer is still
    // out, so a caller that gives up has nothing to call.
    if (!done_) Undo();
    face_.SwapObserver(std::move(observer_));
    const auto op = face_.OneOperation();  // the observer hears once, and the journal sees no keys
  }

  // The next bytes of the text, which is `size` bytes in all; false when the restore failed.
  bool Feed(std::string_view bytes, std::size_t size) {
    size_ = size;
    while (ok_ && !bytes.empty()) {
      const std::size_t end = bytes.find('\n');
      if (end == std::string_view::npos) {
        // A line may be split anywhere between pieces: "L 1" followed by "2\nL 3\n" gives the
        // lines "L 12" and "L 3".
        partial_.append(bytes);
        position_ += bytes.size();
        break;
      }
      position_ += end + 1;
      if (partial_.empty()) {
        // A line that lies whole within the piece is handed on as a view, without a copy.
        ok_ = Line(bytes.substr(0, end));
      } else {
        partial_.append(bytes.substr(0, end));
        ok_ = Line(partial_);
        partial_.clear();
      }
      bytes.remove_prefix(end + 1);
    }
    return ok_;
  }

  // After the last bytes: whether the tape, the state and the record are back.
  bool Finish() {
    const Tape& tape = calc_.GetTape();
    // A non-empty partial line means the last line lacks its line end, which counts as damage. The
    // final report comes last in the chain, so the full total is told only when everything
    // matched, and the callback can still cancel there.
    ok_ = ok_ && partial_.empty() && phase_ == Phase::Over && tape.Count() == lineCount_ &&
          calc_.Record().Size() == stepCount_ && calc_.Record().Why() == why_ && Identical(calc_.Snapshot(), now_) &&
          Report(true);
    if (!ok_) return false;
    if (tape.Count() != 0) calc_.GetTape().SetCurrentLine(tape.Count() - 1);
    for (const auto& [line, note] : notes_) calc_.GetTape().SetNote(line, note);
    // From here on the destructor keeps the result instead of undoing it.
    done_ = true;
    return true;
  }

  bool Stopped() const { return stopped_; }

 private:
  enum class Phase { Header, Lines, Line, Loaded, Now, Record, Base, BaseState, Steps, Step, End, Note, Over };

  // "name value": the value, or none when the line is another one.
  static std::optional<std::string_view> Value(std::string_view line, std::string_view name) {
    // For the name "L", the line "L 12" gives "12" and "L " an empty value, while "L" alone gives
    // none.
    if (line.size() <= name.size() || !line.starts_with(name) || line[name.size()] != ' ') return std::nullopt;
    return line.substr(name.size() + 1);
  }
  static std::optional<std::size_t> Number(std::string_view line, std::string_view name, std::size_t most) {
    const auto value = Value(line, name);
    const auto n = value ? ReadWholeNumber(*value, 0, static_cast<long long>(most)) : std::nullopt;
    if (!n) return std::nullopt;
    return static_cast<std::size_t>(*n);
  }

  // Every so many lines (and at the start and the end), how far the restore has come.
  bool Report(bool last = false) {
    // The first line reports, then the 4097th and so on; the count does not advance for the final
    // report or without a callback.
    if (!progress_ || (!last && lines_++ % kReportEvery != 0)) return true;
    // Held at 2999 until the last report: byte 500 of 1000 gives 1500, while reaching the last
    // byte still gives 2999, because Finish has yet to check the result.
    const std::size_t done = last || size_ == 0 ? kTotal : std::min(kTotal - 1, position_ * kTotal / size_);
    if (progress_(done, kTotal)) return true;
    stopped_ = true;
    return false;
  }

  // A snapshot's lines, gathered and read as one.
  bool Gather(std::string_view line, std::string_view prefix, EngineSnapshot& into) {
    gathered_.append(line);
    gathered_ += '\n';
    // True here means "no error so far", not "complete"; `into` is filled only with the last line.
    // A caller tells completion by the line count being back at 0.
    if (++gatheredLines_ < kStateFieldCount) return true;
    StateTextReader r(gathered_);
    into = r.Snapshot(prefix);
    const bool read = r.ok() && r.AtEnd();
    gathered_.clear();
    gatheredLines_ = 0;
    return read;
  }

  // Handles one line according to the phase. A phase may move on before its line has proved valid,
  // which does no harm, since a false result stops Feed from passing further lines.
  bool Line(std::string_view line) {
    if (!Report()) return false;
    switch (phase_) {
      case Phase::Header:
        phase_ = Phase::Lines;
        return line == kRememberedTapeHeader;
      case Phase::Lines: {
        const auto n = Number(line, "lines", bounds_.lines);
        lineCount_ = n.value_or(0);
        // The Line phase expects at least one line, so a count of zero has to skip it; steps are
        // treated the same way below.
        phase_ = lineCount_ == 0 ? Phase::Loaded : Phase::Line;
        return n.has_value();
      }
      case Phase::Line: {
        const auto text = Value(line, "L");
        std::optional<std::string> bytes = text ? Unescaped(*text) : std::nullopt;
        if (!bytes) return false;
        kept_.Append(*bytes);
        if (kept_.Count() == lineCount_) phase_ = Phase::Loaded;
        return true;
      }
      case Phase::Loaded: {
        const auto n = Number(line, "loaded", lineCount_);
        loaded_ = n.value_or(0);
        phase_ = Phase::Now;
        return n.has_value();
      }
      case Phase::Now:
        // Tested before the call, because Gather sets the count back to 0 on the last line.
        if (gatheredLines_ + 1 == kStateFieldCount) phase_ = Phase::Record;
        return Gather(line, "now.", now_);
      case Phase::Record: {
        const auto n = Number(line, "record", static_cast<std::size_t>(RecordStart::Outside));
        why_ = static_cast<RecordStart>(n.value_or(0));
        phase_ = Phase::Base;
        return n.has_value();
      }
      case Phase::Base: {
        const auto n = Number(line, "base", lineCount_);
        base_ = n.value_or(0);
        phase_ = Phase::BaseState;
        return n.has_value();
      }
      case Phase::BaseState: {
        EngineSnapshot start;
        if (!Gather(line, "base.", start)) return false;
        // A count above zero means the snapshot is still incomplete; at zero, `start` has just
        // been filled.
        if (gatheredLines_ != 0) return true;
        // The lines before the record go on the tape; the record starts after them.
        TapeLines before;
        for (std::size_t i = 0; i < base_; ++i) before.Append(kept_.Line(i));
        calc_.GetTape().AppendLines(std::move(before));
        // Must come before the restart below, which moves `start` away. The steps are then
        // replayed from this state.
        face_.Restore(start);
        EntryRecord record;
        record.Restart(why_, base_, std::move(start));
        face_.PutBackRecord(std::move(record), loaded_);
        phase_ = Phase::Steps;
        return true;
      }
      case Phase::Steps: {
        const auto n = Number(line, "steps", std::size_t{1} << 32);
        stepCount_ = n.value_or(0);
        phase_ = stepCount_ == 0 ? Phase::End : Phase::Step;
        return n.has_value();
      }
      case Phase::Step:
        // Counted before the step is replayed, so that the last one already leaves the phase at
        // End.
        if (++stepsRead_ == stepCount_) phase_ = Phase::End;
        return Step(line);
      case Phase::End:
        if (line.starts_with("notes ")) {
          // The notes of the lines, where there are any, in line order.
          const auto n = ReadWholeNumber(line.substr(6), 1, static_cast<long long>(lineCount_));
          noteCount_ = static_cast<std::size_t>(n.value_or(0));
          // After the last note the phase returns to End, where the "end" line is then expected.
          phase_ = Phase::Note;
          return n.has_value();
        }
        phase_ = Phase::Over;
        return line == "end";
      case Phase::Note: {
        std::optional<std::pair<std::size_t, std::string>> note = ReadNote(line, lineCount_);
        if (!note || (!notes_.empty() && notes_.rbegin()->first >= note->first)) return false;
        notes_.emplace_hint(notes_.end(), note->first, std::move(note->second));
        if (notes_.size() == noteCount_) phase_ = Phase::End;
        return true;
      }
      case Phase::Over:
        // Anything after the "end" line makes the restore fail.
        break;
    }
    return false;
  }

  // One step: it must read what the file says it read, and write the lines the file kept.
  bool Step(std::string_view line) {
    const auto rest = Value(line, "S");
    EntryRecord::Step step;
    if (!rest || !ReadStep(*rest, step, stepText_) || !calc_.Record().HasRoomFor(stepText_.size())) return false;
    const Tape& tape = calc_.GetTape();
    // Checked before the step runs, against the state the earlier steps left. The step's first
    // line counts from the record's start: with base 2 and 7 lines on the tape it must be 5. The
    // display text is compared only for steps flagged as entry lines.
    if (step.firstLine != tape.Count() - base_ || step.displayState != face_.State().displayState ||
        ((step.flags & EntryRecord::kEntryLine) != 0 && stepText_ != face_.DisplayText())) {
      return false;
    }
    const std::size_t from = tape.Count();
    face_.ApplyStep(step.kind, step.arg, stepText_);
    // Keeps the indexes below within the kept lines when a step writes more than the file has.
    if (tape.Count() < from || tape.Count() > kept_.Count()) return false;
    // Only the lines this step added are compared, so the work stays in proportion to the tape's
    // length.
    for (std::size_t i = from; i < tape.Count(); ++i) {
      if (tape.Line(i) != kept_.Line(i)) return false;
    }
    return true;
  }

  // A restore that did not come through leaves the calculator as it was.
  void Undo() {
    // Clearing the tape is enough, because both users of this class refuse a tape that has lines.
    calc_.GetTape().Clear();
    face_.Restore(original_);
    face_.PutBackRecord(std::move(originalRecord_), originalLoaded_, std::move(originalCheckpoints_));
  }

  Calculator& calc_;
  Calculator::Face face_;
  // This and the progress callback are held by reference, so the caller's objects must outlive the
  // restore.
  const RememberedTapeBounds& bounds_;
  const Corrections::Progress& progress_;
  EngineSnapshot original_;
  EntryRecord originalRecord_;
  std::size_t originalLoaded_;
  RecordCheckpoints originalCheckpoints_;
  // Declared after `face_`, since members are initialized in that order and the swap goes through
  // it.
  Calculator::Observer observer_;
  Phase phase_ = Phase::Header;
  bool ok_ = true, done_ = false, stopped_ = false;
  std::string partial_;        // a line the bytes so far cut short
  // `lines_` counts the text lines seen for progress reports, not tape lines.
  std::size_t position_ = 0, size_ = 0, lines_ = 0;
  std::string gathered_;
  std::size_t gatheredLines_ = 0;
  std::size_t lineCount_ = 0, loaded_ = 0, base_ = 0, stepCount_ = 0, stepsRead_ = 0;
  TapeLines kept_;  // the file's lines, to compare with what the replay writes
  TapeNotes notes_;
  std::size_t noteCount_ = 0;
  // The state the file was saved with; it is not put on the calculator but compared in Finish with
  // what the replay reached.
  EngineSnapshot now_;
  RecordStart why_ = RecordStart::Start;
  std::string stepText_;
};

}  // namespace

bool RestoreRememberedTape(std::string_view text, Calculator& calc, const Corrections::Progress& progress,
                           const RememberedTapeBounds& bounds) {
  if (calc.GetTape().Count() != 0 || text.size() > bounds.bytes) return false;
  StreamedRestore restore(calc, bounds, progress);
  // On failure the destructor has rolled the calculator back by the time the caller sees false.
  return restore.Feed(text, text.size()) && restore.Finish();
}

int WriteRememberedTape(const std::string& path, const Calculator& calc, const RememberedTapeBounds& bounds) {
  if (calc.GetTape().Count() > bounds.lines) return EFBIG;
  std::string text = RememberedTapeText(calc);
  if (text.size() > bounds.bytes) return EFBIG;
  const std::size_t slash = path.rfind('/');
  // A bare name or a file directly under the root has no folder to make; "/a/b/tape" asks for
  // "/a/b".
  if (slash != std::string::npos && slash > 0) {
    if (const int error = MakePrivateFolders(path.substr(0, slash)); error != 0) return error;
  }
  FileReplacement file(path, ".quorix-remembered-", FileReplacement::Kind::ProgramsOwn);
  file.Write(text);
  return file.Commit(FileReplacement::FolderSync::Flush);
}

RememberedRead ReadRememberedTape(const std::string& path, Calculator& calc, const Corrections::Progress& progress,
                                  const RememberedTapeBounds& bounds) {
  if (calc.GetTape().Count() != 0) return RememberedRead::Damaged;
  // Read a piece at a time into the restore, never the whole text at once.
  StreamedRestore restore(calc, bounds, progress);
  const int error = ReadFilePieces(path, {bounds.bytes}, [&](std::string_view bytes, std::size_t size) {
    // The error code serves to end the reading; whether it was a cancel or damage is asked of the
    // restore afterwards.
    return restore.Feed(bytes, size) ? 0 : EILSEQ;
  });
  // Reading without an error is not enough: a text that stops early passes Feed and is caught by
  // Finish.
  if (error == 0 && restore.Finish()) return RememberedRead::Restored;
  if (error == ENOENT) return RememberedRead::Missing;
  return restore.Stopped() ? RememberedRead::Cancelled : RememberedRead::Damaged;
}

int RemoveOldDamagedTapes(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = NameOf(path) + ".damaged-";
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  // The date and time in the name order the copies; "yyyyMMdd-HHmmss" and nothing else.
  auto isStamp = [](std::string_view s) {
    // Eight digits, a dash at index 8 and six digits make 15 characters.
    if (s.size() != 15 || s[8] != '-') return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (i != 8 && (s[i] < '0' || s[i] > '9')) return false;
    }
    return true;
  };
  std::vector<std::string> aside;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    struct stat st {};
    // The name is tested first, so unrelated entries cost no stat call. Links are not followed but
    // judged as themselves, and folders are passed over.
    if (name.starts_with(prefix) && isStamp(name.substr(prefix.size())) &&
        ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) {
      aside.emplace_back(name);
    }
  }
  int removed = 0;
  if (aside.size() > kKeptDamagedTapes) {
    // The stamps are digits of fixed width after a common prefix, so plain text order is time
    // order, oldest first.
    std::sort(aside.begin(), aside.end());
    // Written as a sum so that nothing is subtracted from an unsigned size. If 3 were kept out of
    // 5, indexes 0 and 1 would go.
    for (std::size_t i = 0; i + kKeptDamagedTapes < aside.size(); ++i) {
      // A copy that cannot be removed is left out of the count, and the loop goes on with the
      // next.
      if (::unlinkat(::dirfd(dir), aside[i].c_str(), 0) == 0) ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

}  // namespace quorix
