#include "core/tape/tape_csv.h"

#include "core/files/cp1252.h"
#include "core/files/file_replacement.h"
#include "core/number/number_text.h"

namespace quorix {
namespace {

constexpr std::size_t kWritePiece = std::size_t{1} << 16;

// The number system of each line, asked for line by line from the top: where the caller knows
// it, that; elsewhere what the tape's own switch lines tell.
class LineSystems {
 public:
  // Lines are asked for from `first` on; the runs start at or before it, or none does.
  LineSystems(const Tape& tape, std::span<const NumberSystemRun> runs, std::size_t first = 0)
      : tape_(tape), runs_(runs) {
    if (runs_.empty() || runs_.front().first > first) Guess(first);
  }

  std::optional<NumberBase> Of(std::size_t line) {
    bool entered = false;
    while (next_ < runs_.size() && runs_[next_].first <= line) {
      system_ = runs_[next_++].system;
      entered = true;
    }
    if (entered) {
      known_ = system_.has_value();
      if (!known_) Guess(line);
    }
    if (known_) return system_;
    if (const auto switched = SwitchLineSystem(tape_.Line(line))) guess_ = switched;
    return guess_;
  }

 private:
  // Lines whose system is not known: decimal, unless the first switch among them is "(Dec)",
  // which the calculator writes only on its way back from another system.
  void Guess(std::size_t from) {
    const std::size_t end = next_ < runs_.size() ? runs_[next_].first : tape_.Count();
    guess_ = NumberBase::Decimal;
    for (std::size_t i = from; i < end; ++i) {
      if (const auto switched = SwitchLineSystem(tape_.Line(i))) {
        if (*switched == NumberBase::Decimal) guess_.reset();
        return;
      }
    }
  }

  const Tape& tape_;
  std::span<const NumberSystemRun> runs_;
  std::size_t next_ = 0;
  std::optional<NumberBase> system_;  // of the run the lines are in
  bool known_ = false;
  std::optional<NumberBase> guess_;
};

// One field: UTF-8, in quotes where it holds a comma, a quote or a line break (a quote doubled).
// Other control characters, which the tape does not show, become spaces.
void AppendField(std::string& out, std::string_view text) {
  bool quoted = false;
  for (const char c : text) quoted = quoted || c == ',' || c == '"' || c == '\r' || c == '\n';
  if (quoted) out += '"';
  const std::size_t start = out.size();
  AppendCp1252AsUtf8(out, text);
  for (std::size_t i = start; i < out.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(out[i]);
    if (c == '"') {
      out.insert(i++, 1, '"');
    } else if ((c < 0x20 && c != '\r' && c != '\n') || c == 0x7F) {
      out[i] = ' ';
    }
  }
  if (quoted) out += '"';
}

}  // namespace

std::string PlainNumberText(std::string_view shown, NumberBase system) {
  if (system != NumberBase::Decimal) {
    return IsNumberInBase(shown, system) ? NumberText(ReadInBase(shown, system), kAllDigits) : std::string();
  }
  std::string plain = RemoveChars(shown, ",");
  if (!IsNumberInBase(plain, NumberBase::Decimal)) return {};
  // The point alone at either end ("100." of a conversion, ".5") gets its digit.
  if (plain.ends_with('.')) plain.pop_back();
  const std::size_t sign = plain.starts_with('-') ? 1 : 0;
  if (plain.size() > sign && plain[sign] == '.') plain.insert(sign, 1, '0');
  return plain;
}

std::optional<NumberBase> SystemOfLine(const Tape& tape, std::span<const NumberSystemRun> systems,
                                      std::size_t line) {
  if (line >= tape.Count()) return std::nullopt;
  if (const std::optional<NumberBase> own = ReadTapeLine(tape.Line(line)).system) return own;
  // Walked from the start of the run the line is in: only there does what went before matter.
  std::size_t run = 0;
  while (run < systems.size() && systems[run].first <= line) ++run;
  const std::size_t from = run == 0 ? 0 : systems[run - 1].first;
  LineSystems lineSystems(tape, systems.subspan(run == 0 ? 0 : run - 1), from);
  std::optional<NumberBase> system;
  for (std::size_t i = from; i <= line; ++i) system = lineSystems.Of(i);
  return system;
}

TapeFileResult ExportTapeCsv(const std::string& path, const Tape& tape, std::span<const NumberSystemRun> systems) {
  FileReplacement out(path, ".quorix-csv-");
  LineSystems lineSystems(tape, systems);
  std::string piece(kTapeCsvHeader);
  auto note = tape.Notes().begin();  // walked beside the lines
  for (std::size_t i = 0; i < tape.Count(); ++i) {
    const std::string_view line = tape.Line(i);
    const std::optional<NumberBase> system = lineSystems.Of(i);
    const TapeLineParts parts = ReadTapeLine(line);
    if (parts.kind == TapeLineKind::Empty || parts.kind == TapeLineKind::Rule) continue;
    const std::optional<NumberBase> numberSystem = parts.system ? parts.system : system;
    piece += std::to_string(i + 1);
    piece += ',';
    AppendField(piece, line);
    piece += ',';
    if (!parts.number.empty() && numberSystem) piece += PlainNumberText(parts.number, *numberSystem);
    piece += ',';
    AppendField(piece, parts.mark);
    piece += ',';
    while (note != tape.Notes().end() && note->first < i) ++note;
    if (note != tape.Notes().end() && note->first == i) AppendField(piece, note->second);
    piece += (tape.LineFlags(i) & kLineCorrected) != 0 ? ",yes\r\n" : ",\r\n";
    if (piece.size() >= kWritePiece) {
      out.Write(piece);
      piece.clear();
    }
  }
  out.Write(piece);
  return CommitTapeFile(out);
}

}  // namespace quorix
