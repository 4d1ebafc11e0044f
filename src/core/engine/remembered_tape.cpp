#include "core/engine/remembered_tape.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#include "core/files/file_path.h"
#include "core/files/file_reading.h"
#include "core/files/file_replacement.h"

namespace quorix {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

void PutEscaped(std::string& out, std::string_view text) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7F || c == '\\') {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
}

void PutBytes(std::string& out, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 15];
  }
}

// The ten bytes of the 80-bit format; the rest of a long double is padding.
constexpr std::size_t kRealBytes = 10;

// The pending operator as the file writes it: its character, nothing for none.
std::string_view PendingText(const char& op) { return {&op, op != 0 ? 1u : 0u}; }

class Writer {
 public:
  void Text(std::string_view name, std::string_view value) {
    Name(name);
    PutEscaped(out_, value);
    out_ += '\n';
  }
  void Number(std::string_view name, long long value) {
    Name(name);
    out_ += std::to_string(value);
    out_ += '\n';
  }
  void Bytes(std::string_view name, const void* data, std::size_t size) {
    Name(name);
    PutBytes(out_, data, size);
    out_ += '\n';
  }
  void RealValue(std::string_view name, Real value) { Bytes(name, &value, kRealBytes); }
  void FloatValue(std::string_view name, float value) { Bytes(name, &value, sizeof value); }
  void Snapshot(std::string_view prefix, const EngineSnapshot& s) {
    prefix_ = prefix;
    RealValue("accumulator", s.state.accumulator);
    RealValue("operand", s.state.operand);
    RealValue("lastTotal", s.state.lastTotal);
    Text("pending", PendingText(s.state.pendingOperator));
    Text("entry", s.state.entryText);
    Number("itemCount", s.state.itemCount);
    Number("freshEntry", s.state.freshEntry ? 1 : 0);
    Number("entryLimit", s.state.entryLimit);
    Number("displayState", s.state.displayState);
    Number("decimalSetting", s.state.decimalSetting);
    Number("digitGrouping", s.state.digitGrouping);
    Number("autoDecimal", s.state.autoDecimal);
    FloatValue("taxRate", s.state.taxRate);
    Number("secondBank", s.state.secondBank ? 1 : 0);
    for (std::size_t b = 0; b < 2; ++b) {
      Text("memoryText", s.state.memoryText[b]);
      RealValue("memoryValue", s.state.memoryValue[b]);
    }
    Text("display", s.display);
    for (const std::string& status : s.status) Text("status", status);
    Number("selectedBase", s.selectedBase);
    Number("decimalKeys", s.decimalKeysEnabled ? 1 : 0);
    Number("checkGrouping", s.checkDigitGrouping ? 1 : 0);
    Number("checkedDecimals", s.checkedDecimals);
    Number("checkAutoDecimal", s.checkAutoDecimal ? 1 : 0);
    Number("shownItemCount", s.shownItemCount);
    prefix_ = {};
  }
  std::string Take() { return std::move(out_); }
  void Line(std::string_view text) {
    out_.append(text);
    out_ += '\n';
  }

 private:
  void Name(std::string_view name) {
    out_.append(prefix_);
    out_.append(name);
    out_ += ' ';
  }
  std::string out_;
  std::string_view prefix_;
};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool ok() const { return ok_; }
  bool AtEnd() const { return pos_ >= text_.size(); }
  std::size_t Position() const { return pos_; }

  // The rest of the next line after "name ", or a failure when the line is another one.
  std::string_view Value(std::string_view name) {
    if (!ok_) return {};
    const std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) return Fail();
    const std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    const std::string full = std::string(prefix_) + std::string(name);
    if (line.size() < full.size() + 1 || line.substr(0, full.size()) != full || line[full.size()] != ' ') {
      return Fail();
    }
    return line.substr(full.size() + 1);
  }
  std::string_view RawLine() {
    const std::size_t end = text_.find('\n', pos_);
    if (!ok_ || end == std::string_view::npos) return Fail();
    const std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return line;
  }
  std::string Text(std::string_view name) { return Unescape(Value(name)); }
  std::string Unescape(std::string_view v) {
    std::string out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (v[i] != '\\') {
        out += v[i];
        continue;
      }
      const auto hi = i + 3 < v.size() && v[i + 1] == 'x' ? HexDigit(v[i + 2]) : std::nullopt;
      const auto lo = hi ? HexDigit(v[i + 3]) : std::nullopt;
      if (!lo) {
        Fail();
        return {};
      }
      out += static_cast<char>(*hi * 16 + *lo);
      i += 3;
    }
    return out;
  }
  long long Number(std::string_view name, long long least, long long most) {
    const std::string_view v = Value(name);
    long long n = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (error != std::errc() || end != v.data() + v.size() || n < least || n > most) Fail();
    return n;
  }
  bool Bytes(std::string_view v, void* out, std::size_t size) {
    if (v.size() != size * 2) return Fail(), false;
    auto* bytes = static_cast<unsigned char*>(out);
    for (std::size_t i = 0; i < size; ++i) {
      const auto hi = HexDigit(v[2 * i]), lo = HexDigit(v[2 * i + 1]);
      if (!hi || !lo) return Fail(), false;
      bytes[i] = static_cast<unsigned char>(*hi * 16 + *lo);
    }
    return true;
  }
  Real RealValue(std::string_view name) {
    Real r = 0;
    Bytes(Value(name), &r, kRealBytes);
    return r;
  }
  float FloatValue(std::string_view name) {
    float f = 0;
    Bytes(Value(name), &f, sizeof f);
    return f;
  }
  EngineSnapshot Snapshot(std::string_view prefix) {
    prefix_ = prefix;
    EngineSnapshot s;
    s.state.accumulator = RealValue("accumulator");
    s.state.operand = RealValue("operand");
    s.state.lastTotal = RealValue("lastTotal");
    s.state.pendingOperator = PendingOperator(Text("pending"));
    s.state.entryText = Text("entry");
    s.state.itemCount = static_cast<std::int32_t>(Number("itemCount", INT32_MIN, INT32_MAX));
    s.state.freshEntry = Number("freshEntry", 0, 1) == 1;
    s.state.entryLimit = static_cast<std::int32_t>(Number("entryLimit", 0, 64));
    s.state.displayState = static_cast<std::uint8_t>(Number("displayState", 0, kStateOct));
    s.state.decimalSetting = static_cast<std::uint8_t>(Number("decimalSetting", 0, kFloatingDecimals));
    s.state.digitGrouping = static_cast<std::uint8_t>(Number("digitGrouping", 0, 1));
    s.state.autoDecimal = static_cast<std::uint8_t>(Number("autoDecimal", 0, 1));
    s.state.taxRate = FloatValue("taxRate");
    s.state.secondBank = Number("secondBank", 0, 1) == 1;
    for (std::size_t b = 0; b < 2; ++b) {
      s.state.memoryText[b] = Text("memoryText");
      s.state.memoryValue[b] = RealValue("memoryValue");
    }
    s.display = Text("display");
    for (std::string& status : s.status) status = Text("status");
    s.selectedBase = static_cast<int>(Number("selectedBase", -1, 3));
    s.decimalKeysEnabled = Number("decimalKeys", 0, 1) == 1;
    s.checkDigitGrouping = Number("checkGrouping", 0, 1) == 1;
    s.checkedDecimals = static_cast<int>(Number("checkedDecimals", -1, kFloatingDecimals));
    s.checkAutoDecimal = Number("checkAutoDecimal", 0, 1) == 1;
    s.shownItemCount = Number("shownItemCount", -1, INT64_MAX);
    prefix_ = {};
    return s;
  }
  std::string_view Fail() {
    ok_ = false;
    return {};
  }
  // The pending operator from its text: none for "", else the one character.
  char PendingOperator(std::string_view text) {
    if (text.empty()) return 0;
    if (text.size() != 1 || text.find_first_of("+-*/") != 0) Fail();
    return text[0];
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::string_view prefix_;
  bool ok_ = true;
};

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

}  // namespace

std::string RememberedTapeText(const Calculator& calc) {
  const Tape& tape = calc.GetTape();
  const EntryRecord& record = calc.Record();
  Writer w;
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
    const EntryRecord::Step& s = record.At(i);
    std::string step = std::to_string(static_cast<int>(s.kind)) + ' ' + std::to_string(s.arg) + ' ' +
                       std::to_string(s.displayState) + ' ' + std::to_string(s.decimalSetting) + ' ' +
                       std::to_string(s.flags) + ' ' + std::to_string(s.firstLine) + ' ';
    PutBytes(step, &s.taxRate, sizeof s.taxRate);
    step += ' ';
    PutEscaped(step, record.Text(i));
    w.Line("S " + step);
  }
  w.Line("end");
  return w.Take();
}

bool RestoreRememberedTape(std::string_view text, Calculator& calc, const Corrections::Progress& progress,
                           const RememberedTapeBounds& bounds) {
  Tape& tape = calc.GetTape();
  if (tape.Count() != 0 || text.size() > bounds.bytes) return false;
  const RestoreProgress report(progress, text.size());
  Reader r(text);
  if (r.RawLine() != kRememberedTapeHeader) return false;
  const auto lineCount = static_cast<std::size_t>(r.Number("lines", 0, static_cast<long long>(bounds.lines)));
  TapeLines lines;
  for (std::size_t i = 0; i < lineCount && r.ok(); ++i) {
    if (!report.Read(i, r.Position())) return false;
    lines.Append(r.Text("L"));
  }
  const auto loaded = static_cast<std::size_t>(r.Number("loaded", 0, static_cast<long long>(lineCount)));
  const EngineSnapshot now = r.Snapshot("now.");
  const auto why = static_cast<RecordStart>(r.Number("record", 0, static_cast<int>(RecordStart::Outside)));
  const auto base = static_cast<std::size_t>(r.Number("base", 0, static_cast<long long>(lineCount)));
  EngineSnapshot baseState = r.Snapshot("base.");
  const auto stepCount = static_cast<std::size_t>(r.Number("steps", 0, 1LL << 32));
  EntryRecord record;
  record.Restart(why, base, std::move(baseState));
  for (std::size_t i = 0; i < stepCount && r.ok(); ++i) {
    if (i != 0 && !report.Read(i, r.Position())) return false;
    const std::string_view line = r.RawLine();
    if (line.substr(0, 2) != "S ") return false;
    // kind arg displayState decimalSetting flags firstLine taxRate text
    std::string_view rest = line.substr(2);
    long long fields[6] = {};
    for (long long& field : fields) {
      const std::size_t space = rest.find(' ');
      if (space == std::string_view::npos) return false;
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + space, field);
      if (error != std::errc() || end != rest.data() + space || field < 0) return false;
      rest.remove_prefix(space + 1);
    }
    if (fields[0] >= static_cast<long long>(StepKind::kCount) || fields[1] > 255 || fields[2] > 255 ||
        fields[3] > 255 || fields[4] > 255 || fields[5] > UINT32_MAX) {
      return false;
    }
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos) return false;
    EntryRecord::Step step;
    step.kind = static_cast<StepKind>(fields[0]);
    step.arg = static_cast<std::uint8_t>(fields[1]);
    step.displayState = static_cast<std::uint8_t>(fields[2]);
    step.decimalSetting = static_cast<std::uint8_t>(fields[3]);
    step.flags = static_cast<std::uint8_t>(fields[4]);
    step.firstLine = static_cast<std::uint32_t>(fields[5]);
    if (!r.Bytes(rest.substr(0, space), &step.taxRate, sizeof step.taxRate)) return false;
    const std::string stepText = r.Unescape(rest.substr(space + 1));
    if (!r.ok() || !record.HasRoomFor(stepText.size())) return false;
    record.Append(step, stepText);
  }
  if (!r.ok() || r.RawLine() != "end" || !r.AtEnd()) return false;
  // The lines first, then the state and the record, which must replay to them.
  tape.AppendLines(std::move(lines));
  if (tape.Count() != 0) tape.SetCurrentLine(tape.Count() - 1);
  if (!Corrections::RestoreRemembered(calc, now, std::move(record), loaded, report.Replay())) {
    tape.Clear();
    return false;
  }
  return true;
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
