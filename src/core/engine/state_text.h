// The text the engine's own files are written in (the remembered tape, the session journal):
// lines of "name value". Texts are kept byte for byte (bytes below 32, 127 and "\" written as
// \xHH); numbers of the calculator as the hexadecimal digits of their bytes (ten of a long
// double, four of a float), so they come back to the last bit; whole numbers in decimal.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/engine/entry_record.h"
#include "core/engine/state_fields.h"

namespace quorix {

void PutEscaped(std::string& out, std::string_view text);
void PutHexBytes(std::string& out, const void* data, std::size_t size);
// The bytes an escaped text stands for; none when an escape is broken.
std::optional<std::string> Unescaped(std::string_view text);
// Exactly `size` bytes as 2 * size upper-case hexadecimal digits.
bool ReadHexBytes(std::string_view text, void* out, std::size_t size);
// A whole number in [least, most], the whole text.
std::optional<long long> ReadWholeNumber(std::string_view text, long long least, long long most);

// One field of the state as its value is written, and read back within the field's range.
void PutStateValue(std::string& out, const Real& value);
void PutStateValue(std::string& out, const float& value);
void PutStateValue(std::string& out, const std::string& value);
void PutStateValue(std::string& out, const bool& value);
// The pending operator: its character, nothing for none.
void PutStateValue(std::string& out, const char& value);
void PutWholeNumber(std::string& out, long long value);
template <typename Whole>
  requires std::is_integral_v<Whole>
void PutStateValue(std::string& out, const Whole& value) {
  PutWholeNumber(out, static_cast<long long>(value));
}
bool ReadStateValue(std::string_view text, const StateField& field, Real& value);
bool ReadStateValue(std::string_view text, const StateField& field, float& value);
bool ReadStateValue(std::string_view text, const StateField& field, std::string& value);
bool ReadStateValue(std::string_view text, const StateField& field, bool& value);
bool ReadStateValue(std::string_view text, const StateField& field, char& value);
template <typename Whole>
  requires std::is_integral_v<Whole>
bool ReadStateValue(std::string_view text, const StateField& field, Whole& value) {
  const std::optional<long long> n = ReadWholeNumber(text, field.least, field.most);
  if (n) value = static_cast<Whole>(*n);
  return n.has_value();
}

// One step of a record: "kind arg displayState decimalSetting flags firstLine taxRate text".
// A line's note, as the remembered tape and the journal write it: "N <line> <note>" (escaped).
void PutNote(std::string& out, std::size_t line, std::string_view note);
// Reads one: a line below `lines` and a note NoteText keeps as it is; none when it is not one.
std::optional<std::pair<std::size_t, std::string>> ReadNote(std::string_view item, std::size_t lines);
void PutStep(std::string& out, const EntryRecord::Step& step, std::string_view text);
bool ReadStep(std::string_view line, EntryRecord::Step& step, std::string& text);

class StateTextWriter {
 public:
  void Text(std::string_view name, std::string_view value);
  void Number(std::string_view name, long long value);
  // Every field of the snapshot, each named prefix + its name.
  void Snapshot(std::string_view prefix, const EngineSnapshot& s);
  void Line(std::string_view text);
  std::string& Out() { return out_; }
  std::string Take() { return std::move(out_); }

 private:
  void Name(std::string_view prefix, std::string_view name);
  std::string out_;
};

// Reads lines in order; the first line that is not what is asked for fails it, and once
// failed, everything reads empty.
class StateTextReader {
 public:
  explicit StateTextReader(std::string_view text) : text_(text) {}

  bool ok() const { return ok_; }
  bool AtEnd() const { return pos_ >= text_.size(); }
  std::size_t Position() const { return pos_; }

  // The next line, without its line break.
  std::string_view RawLine();
  // The rest of the next line after "name ", or a failure when the line is another one.
  std::string_view Value(std::string_view name);
  std::string Text(std::string_view name);
  long long Number(std::string_view name, long long least, long long most);
  EngineSnapshot Snapshot(std::string_view prefix);
  // Fails the reading; returns an empty text.
  std::string_view Fail();

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::string prefix_;
  bool ok_ = true;
};

}  // namespace quorix
