/*
 * Turns the calculator's state, steps and notes into lines of text and reads them back. The Put
 * functions append to a string and the Read functions undo them, refusing what does not fit the
 * form instead of repairing it. StateTextWriter and StateTextReader build on these, and both walk
 * ForEachStateField, so names and order agree by construction. The reader goes forward through the
 * text one line at a time, and its first failure sticks: later reads give empty or zero values, so
 * a caller may read a run of items and test once at the end.
 */
#include "core/engine/state_text.h"

#include <charconv>
#include <cstdint>

#include "core/tape/tape.h"

namespace quorix {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";
// The ten bytes of the 80-bit format; the rest of a long double is padding.
constexpr std::size_t kRealBytes = 10;

// Only capitals are taken, as kHex writes them; "a" to "f" count as damage.
std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

void PutEscaped(std::string& out, std::string_view text) {
  for (const char ch : text) {
    // Where char is signed, bytes from 128 up are negative: they would pass the test below 0x20
    // and index kHex out of range. As unsigned they are copied unchanged, so UTF-8 text stays
    // readable.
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

// Bytes go out in memory order, high digit first within each byte, so the text depends on the
// machine's byte order.
void PutHexBytes(std::string& out, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    out += kHex[bytes[i] >> 4];
    out += kHex[bytes[i] & 15];
  }
}

std::optional<std::string> Unescaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // An escape needs all four characters inside the text, so one cut off at the end gives
    // nullopt. For "\x5C" the digits are 5 and 12, and 5 * 16 + 12 = 92 is the backslash itself.
    const auto hi = i + 3 < text.size() && text[i + 1] == 'x' ? HexDigit(text[i + 2]) : std::nullopt;
    const auto lo = hi ? HexDigit(text[i + 3]) : std::nullopt;
    if (!lo) return std::nullopt;
    out += static_cast<char>(*hi * 16 + *lo);
    // Skips three characters; the loop's own step takes the fourth.
    i += 3;
  }
  return out;
}

// The text must hold exactly two digits per byte, 20 for a Real. On a bad digit the bytes before
// it have already been stored in out.
bool ReadHexBytes(std::string_view text, void* out, std::size_t size) {
  if (text.size() != size * 2) return false;
  auto* bytes = static_cast<unsigned char*>(out);
  for (std::size_t i = 0; i < size; ++i) {
    const auto hi = HexDigit(text[2 * i]), lo = HexDigit(text[2 * i + 1]);
    if (!hi || !lo) return false;
    bytes[i] = static_cast<unsigned char>(*hi * 16 + *lo);
  }
  return true;
}

std::optional<long long> ReadWholeNumber(std::string_view text, long long least, long long most) {
  long long n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The number must fill the text: "12x", " 12", "+12" and an empty text are refused, as is one
  // too big for long long.
  if (error != std::errc() || end != text.data() + text.size() || n < least || n > most) return std::nullopt;
  return n;
}

void PutStateValue(std::string& out, const Real& value) { PutHexBytes(out, &value, kRealBytes); }
void PutStateValue(std::string& out, const float& value) { PutHexBytes(out, &value, sizeof value); }
void PutStateValue(std::string& out, const std::string& value) { PutEscaped(out, value); }
void PutStateValue(std::string& out, const bool& value) { out += value ? '1' : '0'; }
void PutStateValue(std::string& out, const char& value) {
  // For 0 nothing is written, and the reader turns the empty value back into 0.
  if (value != 0) out += value;
}
void PutWholeNumber(std::string& out, long long value) {
  // The longest long long takes 20 characters with its sign, so to_chars cannot run out of room.
  // It writes no terminating zero, hence the append by range.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

bool ReadStateValue(std::string_view text, const StateField&, Real& value) {
  // Read into a local first, so a bad digit halfway leaves value as it was.
  Real r = 0;
  if (!ReadHexBytes(text, &r, kRealBytes)) return false;
  value = r;
  return true;
}

bool ReadStateValue(std::string_view text, const StateField&, float& value) {
  return ReadHexBytes(text, &value, sizeof value);
}

bool ReadStateValue(std::string_view text, const StateField&, std::string& value) {
  std::optional<std::string> bytes = Unescaped(text);
  if (bytes) value = std::move(*bytes);
  return bytes.has_value();
}

bool ReadStateValue(std::string_view text, const StateField& field, bool& value) {
  // The range comes from the field's entry in the list; with 0 to 1, a "2" is refused rather than
  // read as false.
  const std::optional<long long> n = ReadWholeNumber(text, field.least, field.most);
  if (n) value = *n == 1;
  return n.has_value();
}

bool ReadStateValue(std::string_view text, const StateField&, char& value) {
  if (text.empty()) {
    value = 0;
    return true;
  }
  if (text.size() != 1 || text.find_first_of("+-*/") != 0) return false;
  value = text[0];
  return true;
}

// Six numbers, the bytes of taxRate, then the text, parted by single spaces. The text comes last
// because its own spaces are not escaped. Kind 3, arg 7, displayState 0, decimalSetting 2, flags 1
// and firstLine 12 begin the line as "3 7 0 2 1 12 ". ReadStep relies on this order.
void PutStep(std::string& out, const EntryRecord::Step& s, std::string_view text) {
  for (const unsigned long n : {static_cast<unsigned long>(s.kind), static_cast<unsigned long>(s.arg),
                                static_cast<unsigned long>(s.displayState), static_cast<unsigned long>(s.decimalSetting),
                                static_cast<unsigned long>(s.flags), static_cast<unsigned long>(s.firstLine)}) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
    out += ' ';
  }
  PutHexBytes(out, &s.taxRate, sizeof s.taxRate);
  out += ' ';
  PutEscaped(out, text);
}

bool ReadStep(std::string_view line, EntryRecord::Step& step, std::string& text) {
  std::string_view rest = line;
  long long fields[6] = {};
  for (long long& field : fields) {
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos) return false;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + space, field);
    // The number must end right at the space, so two spaces in a row or a stray letter fail.
    if (error != std::errc() || end != rest.data() + space || field < 0) return false;
    rest.remove_prefix(space + 1);
  }
  // Tested before the casts below, which would wrap silently: an arg of 256 would become 0.
  if (fields[0] >= static_cast<long long>(StepKind::kCount) || fields[1] > 255 || fields[2] > 255 ||
      fields[3] > 255 || fields[4] > 255 || fields[5] > UINT32_MAX) {
    return false;
  }
  const std::size_t space = rest.find(' ');
  // The space after taxRate is required even when the text is empty, as PutStep writes it in any
  // case.
  if (space == std::string_view::npos) return false;
  // step is overwritten from here on, so after a false it may be half filled; text changes only on
  // success.
  step = EntryRecord::Step();
  step.kind = static_cast<StepKind>(fields[0]);
  step.arg = static_cast<std::uint8_t>(fields[1]);
  step.displayState = static_cast<std::uint8_t>(fields[2]);
  step.decimalSetting = static_cast<std::uint8_t>(fields[3]);
  step.flags = static_cast<std::uint8_t>(fields[4]);
  step.firstLine = static_cast<std::uint32_t>(fields[5]);
  if (!ReadHexBytes(rest.substr(0, space), &step.taxRate, sizeof step.taxRate)) return false;
  std::optional<std::string> bytes = Unescaped(rest.substr(space + 1));
  if (!bytes) return false;
  text = std::move(*bytes);
  return true;
}

void StateTextWriter::Name(std::string_view prefix, std::string_view name) {
  out_.append(prefix);
  out_.append(name);
  out_ += ' ';
}

void StateTextWriter::Text(std::string_view name, std::string_view value) {
  Name({}, name);
  // Escaping turns a line break into \x0A, so a value cannot end its line early.
  PutEscaped(out_, value);
  out_ += '\n';
}

void StateTextWriter::Number(std::string_view name, long long value) {
  Name({}, name);
  PutWholeNumber(out_, value);
  out_ += '\n';
}

void StateTextWriter::Snapshot(std::string_view prefix, const EngineSnapshot& s) {
  ForEachStateField(
      [&](const StateField& field, const auto& value) {
        Name(prefix, field.name);
        PutStateValue(out_, value);
        out_ += '\n';
      },
      s);
}

// Written as it is, without escaping: the caller must keep line breaks out of the text.
void StateTextWriter::Line(std::string_view text) {
  out_.append(text);
  out_ += '\n';
}

std::string_view StateTextReader::RawLine() {
  const std::size_t end = text_.find('\n', pos_);
  // A last line without its line break counts as cut off and fails. The view returned points into
  // the text being read and is valid only as long as that is.
  if (!ok_ || end == std::string_view::npos) return Fail();
  const std::string_view line = text_.substr(pos_, end - pos_);
  pos_ = end + 1;
  return line;
}

std::string_view StateTextReader::Value(std::string_view name) {
  const std::string_view line = RawLine();
  if (!ok_) return {};
  const std::size_t size = prefix_.size() + name.size();
  // The length is tested first, so line[size] exists. The space must follow the name directly: for
  // "entry", the line "entry 12" gives "12", while "entryLimit 8" fails at the "L".
  if (line.size() < size + 1 || line.substr(0, prefix_.size()) != prefix_ ||
      line.substr(prefix_.size(), name.size()) != name || line[size] != ' ') {
    return Fail();
  }
  return line.substr(size + 1);
}

std::string StateTextReader::Text(std::string_view name) {
  const std::string_view v = Value(name);
  std::optional<std::string> bytes = Unescaped(v);
  if (!bytes) Fail();
  return ok_ ? std::move(*bytes) : std::string();
}

long long StateTextReader::Number(std::string_view name, long long least, long long most) {
  const std::string_view v = Value(name);
  const std::optional<long long> n = ReadWholeNumber(v, least, most);
  if (!n) Fail();
  // The 0 after a failure may lie outside least to most, so the result means something only while
  // the reader is still ok.
  return n.value_or(0);
}

EngineSnapshot StateTextReader::Snapshot(std::string_view prefix) {
  prefix_ = prefix;
  EngineSnapshot s;
  ForEachStateField(
      [&](const StateField& field, auto& value) {
        const std::string_view v = Value(field.name);
        // ok_ is tested first because an empty value, which a failed Value returns, would be valid
        // for a string or a char.
        if (ok_ && !ReadStateValue(v, field, value)) Fail();
      },
      s);
  // Text and Number go through Value too and would otherwise look for this prefix before their
  // names.
  prefix_.clear();
  return s;
}

std::string_view StateTextReader::Fail() {
  ok_ = false;
  return {};
}

void PutNote(std::string& out, std::size_t line, std::string_view note) {
  out += "N ";
  PutWholeNumber(out, static_cast<long long>(line));
  out += ' ';
  PutEscaped(out, note);
  out += '\n';
}

std::optional<std::pair<std::size_t, std::string>> ReadNote(std::string_view item, std::size_t lines) {
  if (!item.starts_with("N ") || lines == 0) return std::nullopt;
  item.remove_prefix(2);
  const std::size_t space = item.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  // Lines count from 0: with 5 lines, 0 to 4 are accepted.
  const std::optional<long long> line = ReadWholeNumber(item.substr(0, space), 0, static_cast<long long>(lines) - 1);
  std::optional<std::string> note = Unescaped(item.substr(space + 1));
  // An empty note is refused, and so is one that NoteText would change; only notes already in the
  // form it gives are taken.
  if (!line || !note || note->empty() || NoteText(*note) != *note) return std::nullopt;
  return std::pair{static_cast<std::size_t>(*line), std::move(*note)};
}

}  // namespace quorix
