#include "core/engine/remembered_tape.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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
  w.Line("end");
}

std::string RememberedTapeText(const Calculator& calc) {
  StateTextWriter w;
  WriteRememberedItems(w, calc);
  return w.Take();
}

bool ReadRememberedItems(StateTextReader& r, RememberedContent& content) {
  if (r.RawLine() != kRememberedTapeHeader) return false;
  const auto lineCount = static_cast<std::size_t>(r.Number("lines", 0, static_cast<long long>(kRememberedTapeMostLines)));
  for (std::size_t i = 0; i < lineCount && r.ok(); ++i) content.lines.Append(r.Text("L"));
  content.loaded = static_cast<std::size_t>(r.Number("loaded", 0, static_cast<long long>(lineCount)));
  content.now = r.Snapshot("now.");
  const auto why = static_cast<RecordStart>(r.Number("record", 0, static_cast<int>(RecordStart::Outside)));
  const auto base = static_cast<std::size_t>(r.Number("base", 0, static_cast<long long>(lineCount)));
  EngineSnapshot baseState = r.Snapshot("base.");
  const auto stepCount = static_cast<std::size_t>(r.Number("steps", 0, 1LL << 32));
  content.record.Restart(why, base, std::move(baseState));
  std::string stepText;
  for (std::size_t i = 0; i < stepCount && r.ok(); ++i) {
    const std::string_view line = r.RawLine();
    EntryRecord::Step step;
    if (line.substr(0, 2) != "S " || !ReadStep(line.substr(2), step, stepText)) return false;
    if (!content.record.HasRoomFor(stepText.size())) return false;
    content.record.Append(step, stepText);
  }
  return r.ok() && r.RawLine() == "end";
}

bool PutBackRemembered(RememberedContent content, Calculator& calc) {
  Tape& tape = calc.GetTape();
  if (tape.Count() != 0) return false;
  // The lines first, then the state and the record, which must replay to them.
  tape.AppendLines(std::move(content.lines));
  if (tape.Count() != 0) tape.SetCurrentLine(std::min(content.currentLine.value_or(tape.Count()), tape.Count() - 1));
  if (!calc.RestoreRemembered(content.now, std::move(content.record), content.loaded)) {
    tape.Clear();
    return false;
  }
  return true;
}

bool RestoreRememberedTape(std::string_view text, Calculator& calc) {
  if (calc.GetTape().Count() != 0) return false;
  StateTextReader r(text);
  RememberedContent content;
  if (!ReadRememberedItems(r, content) || !r.AtEnd()) return false;
  return PutBackRemembered(std::move(content), calc);
}

int WriteRememberedTape(const std::string& path, const Calculator& calc) {
  FileReplacement file(path, ".quorix-remembered-");
  file.Write(RememberedTapeText(calc));
  return file.Commit(FileReplacement::FolderSync::Flush);
}

RememberedRead ReadRememberedTape(const std::string& path, Calculator& calc) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? RememberedRead::Missing : RememberedRead::Damaged;
  struct stat info {};
  std::string text;
  bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                  static_cast<std::size_t>(info.st_size) <= kRememberedTapeMostBytes;
  if (readable) {
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    readable = got == text.size();
  }
  ::close(fd);
  if (!readable) return RememberedRead::Damaged;
  return RestoreRememberedTape(text, calc) ? RememberedRead::Restored : RememberedRead::Damaged;
}

}  // namespace quorix
