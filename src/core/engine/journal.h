// The session journal's text: everything needed to put a window's work back after a crash or
// a kill, written as the work goes.
//
// A journal is a first line naming the format, then entries. Each entry is a line
// "F <bytes> <checksum>" and that many bytes of body (its CRC-32 in eight hexadecimal digits),
// so that an entry cut short by a kill, or damaged, is told from a whole one: reading stops
// at the last whole entry. The first entry is a remembered tape (the same items, read by the
// same reader) followed by the marks of the lines and the current line; every later entry
// holds only what one operation changed, one item a line. A key the record took, with nothing
// else changed, is its step alone: the reader replays it, and the lines, the state and the
// record's step follow from it. Everything else is written as it came out:
//
//   K <kind> <arg>[ <text>]     a key to replay (the text for a paste, a tax rate or an entry)
//   T <n>                       the tape was cut to n lines
//   L <text>                    a line was added (as the remembered tape writes it)
//   M <line> <marks>            the marks of a line
//   C <line>                    the current line
//   loaded <n>                  how many lines at the top came from a tape file
//   V <ordinal> <name> <value>  one field of the state (see state_fields.h)
//   R <why> <line>              the record started again at that line; the base.* fields of its
//                               start follow, as in the remembered tape
//   X <n>                       the record was cut to n steps
//   S <step>                    a step was added (as in the remembered tape)
//   W                           (in a first entry) the window had worked before it
//   n <line>                    the notes from that line on were set again: the N items follow
//   N <line> <note>             the note of a line
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/calculator.h"
#include "core/engine/remembered_tape.h"

namespace quorix {

// The first line of a journal.
inline constexpr std::string_view kJournalHeader = "Quorix journal 2";
// A larger journal is not read: it never grows past three times its first entry (the
// remembered tape's bound) before it starts afresh.
inline constexpr std::size_t kJournalMostBytes = 4 * RememberedTapeBounds{}.bytes;

// CRC-32 (the polynomial of zip and PNG) of the bytes.
std::uint32_t JournalChecksum(std::string_view bytes);
// One entry: its line of length and checksum, then the body.
std::string JournalEntry(std::string_view body);

// Writes a journal for one calculator: Start gives its beginning, then Next after every
// operation gives what changed, found from the tape's and the record's own notes of what
// changed and from the state as the journal last wrote it.
class JournalWriter {
 public:
  // The file's first line and its first entry: the calculator as it is now. `worked`: the
  // window has worked since it started (a fresh start of its journal, or one after a restore),
  // which the entry then says ("W"); a journal of one entry that does not say so holds nothing
  // the window's start did not give, and is not offered back.
  std::string Start(Calculator& calc, bool worked = false);
  // The entry for what changed since the last one; empty when nothing did.
  std::string Next(Calculator& calc);
  // Whether the journal had better start afresh: CT emptied the tape (or all of it was
  // written again), or what was added
  // since the start has outgrown twice the start (so the file stays within three times its
  // content).
  bool WantsFreshStart() const;

  std::size_t Lines() const { return lines_; }

 private:
  // Whether only keys were taken since the last entry (they are then written as their steps).
  bool OnlyKeys(const Calculator& calc, const EntryRecord::Changes& changes, std::size_t changedFrom) const;

  std::size_t lines_ = 0;    // the tape's lines as written
  std::size_t current_ = 0;  // its current line
  std::size_t loaded_ = 0;
  EngineSnapshot now_;       // the state as written
  std::size_t steps_ = 0;    // the record's steps
  std::size_t baseLine_ = 0;
  std::uint64_t unrecorded_ = 0;  // the calculator's operations outside the record, as written
  std::size_t startBytes_ = 0;  // the size of the first entry
  std::size_t addedBytes_ = 0;  // what was written since
  bool emptied_ = false;        // the tape was cut to nothing since the start
};

struct JournalRead {
  enum class Outcome {
    Restored,    // the work is back (up to the last whole entry)
    Empty,       // nothing was worked on: only the window's start is in it
    Unreadable,  // not a journal of this format, or its first entry is damaged
  };
  Outcome outcome = Outcome::Unreadable;
  std::size_t entries = 0;     // whole entries taken
  bool damagedTail = false;    // what followed them was cut short or damaged, and left out
  std::size_t lines = 0;       // the tape's lines
};

// Reads a journal's text into `content` (nothing else changes): the entries are put into a
// calculator of the reader's own, which replays the keys; a first entry whose record does not
// give its tape makes the journal Unreadable.
JournalRead ReadJournal(std::string_view text, RememberedContent& content);
// Reads it and puts it into a calculator whose tape is empty; a journal whose record does not
// give its tape is Unreadable, and then nothing changed.
JournalRead RestoreJournal(std::string_view text, Calculator& calc);

}  // namespace quorix
