#include "core/tape/tape_file.h"

#include "core/files/file_reading.h"
#include "core/files/file_replacement.h"
#include "core/ui_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string_view>

namespace quorix {
namespace {

constexpr std::size_t kPaddedWidth = 30;
constexpr std::string_view kLineEnd = "\r\n";
constexpr char kEndOfFileMark = 26;

// Bounds for reading a file that may be anything at all. A line keeps its first
// kMaxLineBytes bytes; files with more bytes or lines than these are refused as too large.
// Saving keeps to the same bounds, so that whatever is saved loads back whole: the longest
// line the calculator makes (a display text of at most Calculator::kMaxDisplayBytes bytes with
// what surrounds it on a tape line) is far shorter than kMaxLineBytes, and a longer line (only a
// loaded file could bring one) is saved as it was loaded, cut.
constexpr std::size_t kMaxLineBytes = 8192;
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;
constexpr std::size_t kMaxFileLines = 4'000'000;
constexpr std::size_t kWritePiece = std::size_t{1} << 16;

constexpr const char* kReadOnlyText = QUORIX_UI_TEXT("TapeFile", "The file is read-only.");
constexpr const char* kNotRegularText = QUORIX_UI_TEXT("TapeFile", "It is not a regular file.");
constexpr const char* kTooLargeToSaveText = QUORIX_UI_TEXT(
    "TapeFile",
    "The tape is too large to be loaded back (more than 4,000,000 lines or 256 MB of text).");

std::string SystemReason(int error) { return std::strerror(error); }

// The first byte from `p` that can end a tape-file line (CR, LF, byte 26), or `end`. Eight
// bytes at a time: a word with no byte below 27 holds none of them.
const char* FindLineEnd(const char* p, const char* end) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if (((word - kOnes * 27) & ~word & kHighs) != 0) break;
    p += 8;
  }
  for (; p < end; ++p) {
    const char c = *p;
    if (c == '\r' || c == '\n' || c == kEndOfFileMark) return p;
  }
  return end;
}

// The first byte from `p` that is not a space, or `end`.
const char* SkipSpaces(const char* p, const char* end) {
  constexpr std::uint64_t kSpaces = 0x2020202020202020u;
  while (end - p >= 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    if (word != kSpaces) break;
    p += 8;
  }
  while (p < end && *p == ' ') ++p;
  return p;
}


// A line of the file is one line whatever its text holds: line breaks and the end-of-file
// mark (which a pasted display text could carry) become spaces.
std::string OneLine(std::string_view text) {
  std::string line(text.substr(0, kMaxLineBytes));
  for (char& c : line) {
    if (c == '\r' || c == '\n' || c == kEndOfFileMark) c = ' ';
  }
  return line;
}

// Copies `size` bytes, a word at a time (the last word overlapping the one before), as a small
// line is copied fastest; true when none of them is below 27, so none can end a line (CR, LF,
// byte 26). False says only that one may: FindLineEnd tells.
[[gnu::always_inline]] inline bool CopyPlainBytes(char* to, const char* from, std::size_t size) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  const auto low = [](std::uint64_t word) { return (word - kOnes * 27) & ~word & kHighs; };
  std::uint64_t found = 0;
  if (size >= 8) {
    std::uint64_t word;
    for (std::size_t i = 0; i + 8 < size; i += 8) {
      std::memcpy(&word, from + i, 8);
      std::memcpy(to + i, &word, 8);
      found |= low(word);
    }
    std::memcpy(&word, from + size - 8, 8);
    std::memcpy(to + size - 8, &word, 8);
    return (found | low(word)) == 0;
  }
  if (size >= 4) {
    std::uint32_t head, tail;
    std::memcpy(&head, from, 4);
    std::memcpy(&tail, from + size - 4, 4);
    std::memcpy(to, &head, 4);
    std::memcpy(to + size - 4, &tail, 4);
    return low(head | (std::uint64_t{tail} << 32)) == 0;
  }
  bool plain = true;
  for (std::size_t i = 0; i < size; ++i) {
    to[i] = from[i];
    plain = plain && static_cast<unsigned char>(from[i]) >= 27;
  }
  return plain;
}

// What the tape file's text is gathered in for the clipboard.
struct TextOut {
  void Write(std::string_view text) { this->text.append(text); }
  std::string text;
};

// The most one line of the file can take: its padding, its text and its line end.
constexpr std::size_t kMostLineBytes = kPaddedWidth + kMaxLineBytes + kLineEnd.size();

// The file's bytes are laid straight into one buffer, line after line, and handed to the
// output whenever it holds a piece's worth: no string is made for a line.
template <typename Out>
class TapeWriter {
 public:
  explicit TapeWriter(Out& out) : out_(out), buffer_(std::make_unique_for_overwrite<char[]>(kWritePiece + kMostLineBytes)) {}

  // A line padded on the left to kPaddedWidth, and its line end; line breaks and the
  // end-of-file mark in it become spaces. `line` has no more than kMaxLineBytes bytes.
  void PaddedLine(std::string_view line) {
    static constexpr char kSpaces[kPaddedWidth] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                   ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                                   ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    // The whole width of spaces is laid first (one fixed-size copy), then the line over its end.
    std::memcpy(at_, kSpaces, kPaddedWidth);
    if (line.size() < kPaddedWidth) at_ += kPaddedWidth - line.size();
    const char* const end = line.data() + line.size();
    if (!CopyPlainBytes(at_, line.data(), line.size()) && FindLineEnd(line.data(), end) != end) {
      const std::string one = OneLine(line);
      std::memcpy(at_, one.data(), one.size());
    }
    at_ += line.size();
    at_[0] = '\r';
    at_[1] = '\n';
    at_ += kLineEnd.size();
    if (at_ >= buffer_.get() + kWritePiece) Hand();
  }
  // Any text of at most kMostLineBytes bytes, as it is.
  void Put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
    if (at_ >= buffer_.get() + kWritePiece) Hand();
  }
  // Bytes written so far, those in the buffer with them.
  std::size_t Bytes() const { return handed_ + static_cast<std::size_t>(at_ - buffer_.get()); }
  void Finish() { Hand(); }

 private:
  void Hand() {
    const auto size = static_cast<std::size_t>(at_ - buffer_.get());
    if (size != 0) out_.Write(std::string_view(buffer_.get(), size));
    handed_ += size;
    at_ = buffer_.get();
  }

  Out& out_;
  std::unique_ptr<char[]> buffer_;
  char* at_ = buffer_.get();
  std::size_t handed_ = 0;
};

// Writes the tape file (to a FileReplacement or a TextOut); false (and nothing committed) when
// it would be larger than a load accepts.
template <typename Out>
bool WriteTape(Out& out, const Tape& tape, const std::string& displayText, Real lastTotal,
               const LocalDateTime& when) {
  // The lines a load keeps: the tape's and the empty line before "** ".
  if (tape.Count() + 1 > kMaxFileLines) return false;
  TapeWriter<Out> writer(out);
  writer.Put(TapeHeading(when));
  writer.Put("\r\n\r\n\r\n");
  for (std::size_t i = 0; i < tape.Count(); ++i) {
    const std::string_view line = tape.Line(i);
    if (line.size() <= kMaxLineBytes) {
      writer.PaddedLine(line);
    } else {
      writer.PaddedLine(OneLine(line));
    }
    // Past the bound nothing more is written: the file is refused.
    if ((i & 0xFFF) == 0 && writer.Bytes() > kMaxFileBytes) return false;
  }
  writer.Put(kLineEnd);
  writer.Put("** ");
  writer.Put(OneLine(displayText.substr(0, kMaxLineBytes - 3)));
  writer.Put(kLineEnd);
  writer.Put("*** ");
  writer.Put(NumberText(lastTotal, kDoubleDigits, PositiveSign::Space));
  writer.Put(kLineEnd);
  writer.Finish();
  return writer.Bytes() <= kMaxFileBytes;
}

// Splits a byte stream into tape-file lines and applies the load rules to each. The stream
// comes in blocks; a line that runs across the end of a block is carried over.
class TapeFileParser {
 public:
  void Feed(const char* data, std::size_t size) {
    const char* p = data;
    const char* const end = data + size;
    while (p < end) {
      if (afterCarriageReturn_) {
        afterCarriageReturn_ = false;
        if (*p == '\n') {  // part of the CR LF line end
          ++p;
          continue;
        }
      }
      const char* lineEnd = FindLineEnd(p, end);
      if (lineEnd != p) {
        started_ = true;
        if (atLineStart_) p = SkipSpaces(p, lineEnd);  // spaces at the start of a line are removed
        if (p != lineEnd) atLineStart_ = false;
      }
      std::string_view text(p, static_cast<std::size_t>(lineEnd - p));
      if (lineEnd == end) {  // the line goes on in the next block
        Carry(text);
        return;
      }
      afterCarriageReturn_ = *lineEnd == '\r';
      if (carrying_) {
        Carry(text);
        text = carry_;
      }
      EndLine(text.substr(0, kMaxLineBytes));
      p = lineEnd + 1;
    }
  }
  void Finish() {
    if (started_) EndLine(std::string_view(carry_).substr(0, kMaxLineBytes));
  }
  bool TooLarge() const { return lines_.Count() > kMaxFileLines; }

  TapeLines& Lines() { return lines_; }
  std::optional<std::string>& Display() { return display_; }
  std::optional<Real>& LastTotal() { return lastTotal_; }

 private:
  void Carry(std::string_view text) {
    carrying_ = true;
    if (carry_.size() < kMaxLineBytes) carry_.append(text.substr(0, kMaxLineBytes - carry_.size()));
  }
  void EndLine(std::string_view line) {
    ++count_;
    if (count_ > 3 && !line.starts_with("**")) lines_.Append(line);
    if (line.starts_with("** ")) display_ = std::string(line.substr(3));
    if (line.starts_with("***")) lastTotal_ = TextToNumber(line.substr(3));
    carry_.clear();
    carrying_ = false;
    atLineStart_ = true;
    started_ = false;
  }

  std::size_t count_ = 0;
  std::string carry_;      // the start of a line begun in an earlier block
  bool carrying_ = false;  // whether carry_ holds the line's start (it may be empty)
  bool atLineStart_ = true;
  bool started_ = false;  // bytes seen since the last line end
  bool afterCarriageReturn_ = false;
  TapeLines lines_;
  std::optional<std::string> display_;
  std::optional<Real> lastTotal_;
};

}  // namespace

LocalDateTime CurrentLocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  LocalDateTime when;
  if (::localtime_r(&now, &local) == nullptr) return when;
  when.year = local.tm_year + 1900;
  when.month = local.tm_mon + 1;
  when.day = local.tm_mday;
  when.hour = local.tm_hour;
  when.minute = local.tm_min;
  when.second = local.tm_sec;
  return when;
}

std::string TapeHeading(const LocalDateTime& when) {
  char text[96];
  std::snprintf(text, sizeof text, "Tape Report (%02d-%02d-%04d at %02d:%02d:%02d)", when.month, when.day,
                when.year, when.hour, when.minute, when.second);
  return std::string(kPaddedWidth, ' ') + text;
}

std::string PaddedTapeLine(std::string_view line) {
  std::string padded(kPaddedWidth > line.size() ? kPaddedWidth - line.size() : 0, ' ');
  padded.append(line);
  return padded;
}

TapeFileResult CommitTapeFile(FileReplacement& out) {
  TapeFileResult result;
  if (const int error = out.Commit(FileReplacement::FolderSync::Flush); error != 0) {
    result.error = out.TargetReadOnly() ? kReadOnlyText : error == EINVAL ? kNotRegularText : SystemReason(error);
    return result;
  }
  result.ok = true;
  return result;
}

std::optional<std::string> TapeFileText(const Tape& tape, const std::string& displayText, Real lastTotal,
                                        const LocalDateTime& when) {
  TextOut out;
  out.text.reserve(std::min(tape.Count(), kMaxFileLines) * (kPaddedWidth + kLineEnd.size()) + 256);
  if (!WriteTape(out, tape, displayText, lastTotal, when)) return std::nullopt;
  return std::move(out.text);
}

TapeFileResult SaveTapeFile(const std::string& path, const Tape& tape, const std::string& displayText,
                            Real lastTotal, const LocalDateTime& when) {
  FileReplacement out(path, ".quorix-tape-");
  if (!WriteTape(out, tape, displayText, lastTotal, when)) {
    TapeFileResult result;
    result.error = kTooLargeToSaveText;
    return result;
  }
  return CommitTapeFile(out);
}

TapeLoadResult LoadTapeFile(const std::string& path, Tape& tape, const LoadProgress& progress) {
  TapeLoadResult result;
  TapeFileParser parser;
  std::size_t total = 0;
  int error = ReadFilePieces(path, {kMaxFileBytes}, [&](std::string_view bytes, std::size_t size) {
    total += bytes.size();
    parser.Feed(bytes.data(), bytes.size());
    if (parser.TooLarge()) return EFBIG;
    if (progress && !progress(total, size)) return ECANCELED;
    return 0;
  });
  if (error == ECANCELED) {
    result.cancelled = true;
    return result;
  }
  if (error == 0) {
    parser.Finish();
    if (parser.TooLarge()) error = EFBIG;
  }
  if (error != 0) {
    result.error = error == EINVAL ? kNotRegularText : SystemReason(error);
    return result;
  }

  // Lines that came from a file are saved there: the tape has nothing new unless it had before.
  const bool hadUnsavedLines = tape.HasUnsavedLines();
  tape.AppendLines(std::move(parser.Lines()));
  if (!hadUnsavedLines) tape.MarkSaved();
  result.ok = true;
  result.display = std::move(parser.Display());
  result.lastTotal = parser.LastTotal();
  return result;
}

}  // namespace quorix
