/*
 * Turns a calculator and its tape into a versioned text and back, and picks the reader for a file
 * from its first line. Saving builds the text in memory and holds it against the bounds before the
 * replacement file is opened. Loading looks at the first bytes, then goes either to the plain text
 * loader or to the Quorix reader. The latter parses items and marks into a RememberedContent
 * before the calculator is touched, so a text that does not parse changes nothing; after that the
 * replay decides whether the appended lines stay.
 */
#include "core/engine/qtape_file.h"

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "core/files/file_reading.h"
#include "core/files/file_replacement.h"
#include "core/ui_text.h"

namespace quorix {
namespace {

constexpr std::string_view kFamily = "Quorix tape ";
constexpr const char* kTooLargeText = QUORIX_UI_TEXT(
    "TapeFile", "The tape is too large to be loaded back (more than 4,000,000 lines or 256 MB of text).");
constexpr const char* kDamagedText = QUORIX_UI_TEXT(
    "TapeFile", "It is not a Quorix tape that can be read: it is damaged, or its record does not give its tape.");
constexpr const char* kNewerText =
    QUORIX_UI_TEXT("TapeFile", "It is a Quorix tape of a newer version than this Quorix reads.");
constexpr const char* kNotRegularText = QUORIX_UI_TEXT("TapeFile", "It is not a regular file.");

// The first line of a text, without its line end.
std::string_view FirstLine(std::string_view text) {
  const std::size_t end = text.find('\n');
  return text.substr(0, end == std::string_view::npos ? text.size() : end);
}

// The marks after the remembered items: "M <line> <marks>" for lines below `lines`.
bool ReadMarks(StateTextReader& r, std::size_t lines, std::vector<std::pair<std::size_t, std::uint8_t>>& marks) {
  while (!r.AtEnd()) {
    const std::string_view line = r.RawLine();
    if (!line.starts_with("M ")) return false;
    const std::string_view rest = line.substr(2);
    const std::size_t space = rest.find(' ');
    // An empty tape can carry no mark, and without this test the upper bound below would be -1.
    if (space == std::string_view::npos || lines == 0) return false;
    // With 3 lines, "M 2 1" is taken and "M 3 1" refused.
    const auto at = ReadWholeNumber(rest.substr(0, space), 0, static_cast<long long>(lines) - 1);
    // Zero is refused because the writer leaves unmarked lines out; 255 is the most the stored
    // byte holds, so the cast below loses nothing.
    const auto value = ReadWholeNumber(rest.substr(space + 1), 1, 255);
    if (!at || !value) return false;
    marks.emplace_back(static_cast<std::size_t>(*at), static_cast<std::uint8_t>(*value));
  }
  return r.ok();
}

}  // namespace

std::string QuorixTapeText(Calculator& calc) {
  Calculator::Face(calc).SyncRecord();  // lines written behind the record's back start it again
  StateTextWriter w;
  w.Line(kQuorixTapeHeader);
  WriteRememberedItems(w, calc);
  const Tape& tape = calc.GetTape();
  std::string& out = w.Out();
  for (std::size_t i = 0; i < tape.Count(); ++i) {
    // Line index 4 with flags 3 becomes "M 4 3"; the index counts from the tape's first line, from
    // 0.
    if (const std::uint8_t marks = tape.LineFlags(i); marks != 0) {
      out += "M ";
      PutWholeNumber(out, static_cast<long long>(i));
      out += ' ';
      PutWholeNumber(out, marks);
      out += '\n';
    }
  }
  return w.Take();
}

TapeFileResult SaveQuorixTape(const std::string& path, Calculator& calc, const RememberedTapeBounds& bounds) {
  TapeFileResult result;
  // The line count is tested first so that an oversized tape is refused without building its text;
  // the byte size is known only afterwards.
  if (calc.GetTape().Count() > bounds.lines) {
    result.error = kTooLargeText;
    return result;
  }
  const std::string text = QuorixTapeText(calc);
  if (text.size() > bounds.bytes) {
    result.error = kTooLargeText;
    return result;
  }
  FileReplacement out(path, ".quorix-tape-");
  out.Write(text);
  return CommitTapeFile(out);
}

TapeFileKind KindOfTapeFile(std::string_view firstBytes) {
  std::string_view line = FirstLine(firstBytes);
  // A carriage return left by a CRLF line end would otherwise fail the digit test below.
  if (line.ends_with('\r')) line.remove_suffix(1);
  // The family text is 12 characters long, so lines of 13 to 21 pass: one to nine digits of
  // version.
  if (!line.starts_with(kFamily) || line.size() == kFamily.size() || line.size() > kFamily.size() + 9) {
    return TapeFileKind::Text;
  }
  for (const char c : line.substr(kFamily.size())) {
    if (c < '0' || c > '9') return TapeFileKind::Text;
  }
  return TapeFileKind::QuorixTape;
}

TapeReadResult AppendQuorixTape(std::string_view text, Calculator& calc, const LoadProgress& progress,
                                const RememberedTapeBounds& bounds) {
  TapeReadResult result;
  result.kind = TapeFileKind::QuorixTape;
  StateTextReader r(text);
  if (r.RawLine() != kQuorixTapeHeader) {
    // The header must match exactly; one of the same family with another number is reported as a
    // version matter, not as damage.
    result.error = KindOfTapeFile(text) == TapeFileKind::QuorixTape ? kNewerText : kDamagedText;
    return result;
  }
  RememberedContent content;
  std::vector<std::pair<std::size_t, std::uint8_t>> marks;
  // The order matters: the size is tested before parsing, and the marks follow the items' "end"
  // line and need the line count those items gave.
  if (text.size() > bounds.bytes || !ReadRememberedItems(r, content, bounds) ||
      !ReadMarks(r, content.lines.Count(), marks)) {
    result.error = kDamagedText;
    return result;
  }
  // The marks are set while the lines still have the file's own numbering, so no offset for lines
  // already on the tape is needed.
  for (const auto& [line, value] : marks) content.lines.SetFlags(line, value);

  Tape& tape = calc.GetTape();
  // Lines that came from a file are saved there: the tape has nothing new unless it had before.
  const bool hadUnsavedLines = tape.HasUnsavedLines();
  bool stopped = false;
  const Corrections::Progress replay = [&](std::size_t done, std::size_t total) {
    // AppendRemembered returns false for a cancel and for a mismatch alike; this flag tells the
    // two apart afterwards.
    stopped = progress && !progress(done, total);
    return !stopped;
  };
  const bool put = AppendRemembered(std::move(content), calc, progress ? replay : Corrections::Progress());
  // This also runs after a failed append, when the added lines have been taken off again and the
  // tape is back to having nothing unsaved.
  if (!hadUnsavedLines) tape.MarkSaved();
  if (!put) {
    result.cancelled = stopped;
    if (!stopped) result.error = kDamagedText;
    return result;
  }
  result.ok = true;
  return result;
}

TapeReadResult LoadAnyTapeFile(const std::string& path, Calculator& calc, const LoadProgress& progress,
                               const RememberedTapeBounds& bounds) {
  // The first bytes tell what the file is; a file that cannot be read is left to the text
  // file's reader, which says why.
  std::string head;
  (void)ReadFilePieces(path, {bounds.bytes}, [&](std::string_view bytes, std::size_t) {
    // 64 bytes are enough: the longest header accepted has 21 characters, so a first line cut off
    // here is too long to pass. The error returned just ends the reading, and its value is
    // ignored.
    head.assign(bytes.substr(0, 64));
    return ECANCELED;
  });
  if (KindOfTapeFile(head) == TapeFileKind::QuorixTape) {
    TapeReadResult result;
    result.kind = TapeFileKind::QuorixTape;
    std::string text;
    if (const int error = ReadWholeFile(path, {bounds.bytes}, text); error != 0) {
      result.error = error == EFBIG ? kTooLargeText : error == EINVAL ? kNotRegularText : std::strerror(error);
      return result;
    }
    return AppendQuorixTape(text, calc, progress, bounds);
  }
  TapeReadResult result;
  const TapeLoadResult loaded = LoadTapeFile(path, calc.GetTape(), progress);
  result.ok = loaded.ok;
  result.error = loaded.error;
  result.cancelled = loaded.cancelled;
  // The text loader fills the tape itself; the display and last total follow only on success, so a
  // failed or cancelled load leaves the state alone.
  if (loaded.ok) calc.RestoreFromTape(loaded.display, loaded.lastTotal);
  return result;
}

}  // namespace quorix
