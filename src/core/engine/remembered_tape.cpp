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

namespace {

// A restore's progress: reading the text is the first third of the way, replaying the record
// (the longer part) the rest.
class RestoreProgress {
 public:
  static constexpr std::size_t kReadPart = 1000, kReplayPart = 2000, kTotal = kReadPart + kReplayPart;
  static constexpr std::size_t kReadEvery = 4096;  // lines read between two reports

  RestoreProgress(const Corrections::Progress& progress, std::size_t textSize)
      : progress_(progress), textSize_(textSize) {}

  // Every kReadEvery-th line read (and the first); false when the restore is to stop.
  bool Read(std::size_t line, std::size_t position) const {
    if (!progress_ || line % kReadEvery != 0) return true;
    return progress_(textSize_ == 0 ? kReadPart : position * kReadPart / textSize_, kTotal);
  }
  // The replay's own reports, after the reading.
  Corrections::Progress Replay() const {
    if (!progress_) return {};
    return [this](std::size_t done, std::size_t total) {
      return progress_(kReadPart + (total == 0 ? kReplayPart : done * kReplayPart / total), kTotal);
    };
  }

 private:
  const Corrections::Progress& progress_;
  std::size_t textSize_;
};

bool ReadRememberedItems(StateTextReader& r, RememberedContent& content, const RememberedTapeBounds& bounds,
                         const RestoreProgress* report) {
  if (r.RawLine() != kRememberedTapeHeader) return false;
  const auto lineCount = static_cast<std::size_t>(r.Number("lines", 0, static_cast<long long>(bounds.lines)));
  for (std::size_t i = 0; i < lineCount && r.ok(); ++i) {
    if (report && !report->Read(i, r.Position())) return false;
    content.lines.Append(r.Text("L"));
  }
  content.loaded = static_cast<std::size_t>(r.Number("loaded", 0, static_cast<long long>(lineCount)));
  content.now = r.Snapshot("now.");
  const auto why = static_cast<RecordStart>(r.Number("record", 0, static_cast<int>(RecordStart::Outside)));
  const auto base = static_cast<std::size_t>(r.Number("base", 0, static_cast<long long>(lineCount)));
  EngineSnapshot baseState = r.Snapshot("base.");
  const auto stepCount = static_cast<std::size_t>(r.Number("steps", 0, 1LL << 32));
  content.record.Restart(why, base, std::move(baseState));
  std::string stepText;
  for (std::size_t i = 0; i < stepCount && r.ok(); ++i) {
    if (report && i != 0 && !report->Read(i, r.Position())) return false;
    const std::string_view line = r.RawLine();
    EntryRecord::Step step;
    if (line.substr(0, 2) != "S " || !ReadStep(line.substr(2), step, stepText)) return false;
    if (!content.record.HasRoomFor(stepText.size())) return false;
    content.record.Append(step, stepText);
  }
  std::string_view line = r.RawLine();
  if (r.ok() && line.starts_with("notes ")) {
    const std::optional<long long> count = ReadWholeNumber(line.substr(6), 1, static_cast<long long>(lineCount));
    if (!count) return false;
    for (long long i = 0; i < *count; ++i) {
      const std::optional<std::pair<std::size_t, std::string>> note = ReadNote(r.RawLine(), lineCount);
      // In line order, each line once.
      if (!r.ok() || !note || (!content.notes.empty() && content.notes.rbegin()->first >= note->first)) return false;
      content.notes.emplace_hint(content.notes.end(), note->first, std::move(note->second));
    }
    line = r.RawLine();
  }
  return r.ok() && line == "end";
}

}  // namespace

bool ReadRememberedItems(StateTextReader& reader, RememberedContent& content, const RememberedTapeBounds& bounds) {
  return ReadRememberedItems(reader, content, bounds, nullptr);
}

bool PutBackRemembered(RememberedContent content, Calculator& calc, const Corrections::Progress& replay) {
  Tape& tape = calc.GetTape();
  if (tape.Count() != 0) return false;
  // The lines first, then the state and the record, which must replay to them.
  tape.AppendLines(std::move(content.lines));
  if (tape.Count() != 0) tape.SetCurrentLine(std::min(content.currentLine.value_or(tape.Count()), tape.Count() - 1));
  if (!Corrections::RestoreRemembered(calc, content.now, std::move(content.record), content.loaded, replay)) {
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
  if (record.BaseLine() > content.lines.Count()) return false;
  record.SetBaseLine(before + record.BaseLine());
  tape.AppendLines(std::move(content.lines));
  if (!Corrections::RestoreRemembered(calc, content.now, std::move(record), before + content.loaded, replay)) {
    tape.TruncateTo(before);
    return false;
  }
  for (const auto& [line, note] : content.notes) tape.SetNote(before + line, note);
  return true;
}

bool RestoreRememberedTape(std::string_view text, Calculator& calc, const Corrections::Progress& progress,
                           const RememberedTapeBounds& bounds) {
  if (calc.GetTape().Count() != 0 || text.size() > bounds.bytes) return false;
  const RestoreProgress report(progress, text.size());
  StateTextReader r(text);
  RememberedContent content;
  if (!ReadRememberedItems(r, content, bounds, &report) || !r.AtEnd()) return false;
  return PutBackRemembered(std::move(content), calc, report.Replay());
}

int WriteRememberedTape(const std::string& path, const Calculator& calc, const RememberedTapeBounds& bounds) {
  if (calc.GetTape().Count() > bounds.lines) return EFBIG;
  std::string text = RememberedTapeText(calc);
  if (text.size() > bounds.bytes) return EFBIG;
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    if (const int error = MakePrivateFolders(path.substr(0, slash)); error != 0) return error;
  }
  FileReplacement file(path, ".quorix-remembered-", FileReplacement::Kind::ProgramsOwn);
  file.Write(text);
  return file.Commit(FileReplacement::FolderSync::Flush);
}

RememberedRead ReadRememberedTape(const std::string& path, Calculator& calc, const Corrections::Progress& progress,
                                  const RememberedTapeBounds& bounds) {
  std::string text;
  if (const int error = ReadWholeFile(path, {bounds.bytes}, text); error != 0) {
    return error == ENOENT ? RememberedRead::Missing : RememberedRead::Damaged;
  }
  bool stopped = false;
  const Corrections::Progress watched = [&](std::size_t done, std::size_t total) {
    stopped = progress && !progress(done, total);
    return !stopped;
  };
  if (RestoreRememberedTape(text, calc, progress ? watched : Corrections::Progress(), bounds)) return RememberedRead::Restored;
  return stopped ? RememberedRead::Cancelled : RememberedRead::Damaged;
}

int RemoveOldDamagedTapes(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = NameOf(path) + ".damaged-";
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  // The date and time in the name order the copies; "yyyyMMdd-HHmmss" and nothing else.
  auto isStamp = [](std::string_view s) {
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
    if (name.starts_with(prefix) && isStamp(name.substr(prefix.size())) &&
        ::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode)) {
      aside.emplace_back(name);
    }
  }
  int removed = 0;
  if (aside.size() > kKeptDamagedTapes) {
    std::sort(aside.begin(), aside.end());
    for (std::size_t i = 0; i + kKeptDamagedTapes < aside.size(); ++i) {
      if (::unlinkat(::dirfd(dir), aside[i].c_str(), 0) == 0) ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

}  // namespace quorix
