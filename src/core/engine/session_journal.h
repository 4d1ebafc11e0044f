// One window's journal on the disk (its text: journal.h), so that a crash or a kill loses no
// key: made when the window starts, written after every operation with one write, flushed to
// the disk by a thread of its own at most a second after the last write (and at once when
// asked), removed at a clean close and kept when the window ends otherwise. The journals that
// windows which died have left are found at the next start, to be offered back.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/engine/calculator.h"
#include "core/engine/journal.h"
#include "core/files/file_replacement.h"

namespace quorix {

// Where journals are kept: $XDG_STATE_HOME/Quorix, else $HOME/.local/state/Quorix (each when
// it is an absolute path); empty when there is no such place.
std::string JournalFolder(const char* stateHome, const char* home);
// Journals are named "journal-<process>-<n>.qrj"; one set aside gets ".discarded" added.
inline constexpr std::string_view kJournalPrefix = "journal-";
inline constexpr std::string_view kJournalSuffix = ".qrj";
inline constexpr std::string_view kSetAsideSuffix = ".discarded";

class SessionJournal {
 public:
  // `folder` as JournalFolder gives it (empty: nowhere to keep it).
  explicit SessionJournal(std::string folder);
  // Flushes and closes the file, which stays unless Remove ran.
  ~SessionJournal();
  SessionJournal(const SessionJournal&) = delete;
  SessionJournal& operator=(const SessionJournal&) = delete;

  // Makes this window's journal, holding the calculator as it is. 0 or the error number.
  int Start(Calculator& calc);
  // After an operation: writes what it changed, with one write. 0, or the error number when it
  // could not be written (the calculator goes on; every so many operations a fresh start is
  // tried, which makes the journal whole again).
  int Note(Calculator& calc);
  // Writes the journal afresh with the calculator as it is (after a restore).
  int StartAfresh(Calculator& calc);
  // Flushes what was written to the disk, now.
  int Flush();
  // Removes the file (a clean close); nothing is written after.
  void Remove();

  // Whether the journal is being written.
  bool Working() const { return working_; }
  // Whether anything was written since the window's start (a journal of nothing else is not
  // worth keeping).
  bool Worked() const { return worked_; }
  const std::string& Path() const { return file_.Path(); }
  const std::string& Folder() const { return folder_; }
  // How many flushes the flushing thread has done (tests wait on it).
  std::size_t Flushes() const { return flushes_.load(); }

  // After a failure, a fresh start is tried once in this many operations.
  static constexpr int kRetryEvery = 64;

 private:
  int Fail(int error);
  int WriteStart(Calculator& calc, bool create);
  void FlushSoon();
  void FlushLoop();

  std::string folder_;
  AppendedFile file_;
  JournalWriter writer_;
  bool working_ = false;
  bool removed_ = false;
  bool worked_ = false;
  int sinceFailure_ = 0;

  // The flushing thread: it waits until something is written, flushes, then rests a second.
  std::thread flusher_;
  std::mutex fileMutex_;   // the file's descriptor, between a flush and a fresh start
  std::mutex stateMutex_;  // dirty_'s waiting
  std::condition_variable wake_;
  std::atomic<bool> dirty_{false};
  bool stop_ = false;
  std::atomic<std::size_t> flushes_{0};
};

// A journal left by a window that is no longer running: open, read, and locked, so that no
// other start offers it meanwhile. Closed (and the lock gone) when it is dropped.
class LeftJournal {
 public:
  LeftJournal(std::string path, int fd, std::string text, std::int64_t modified);
  LeftJournal(LeftJournal&& other) noexcept;
  LeftJournal& operator=(LeftJournal&& other) noexcept;
  ~LeftJournal();

  const std::string& Path() const { return path_; }
  const std::string& Text() const { return text_; }
  // The time of its last change, in seconds since 1970.
  std::int64_t Modified() const { return modified_; }

  // Removes it (it was put back, or held nothing).
  void Remove();
  // Renames it aside (path + ".discarded"); the next start removes it. The new path, or empty
  // when it could not be renamed (it then stays where it is).
  std::string SetAside();

 private:
  void Close();
  std::string path_;
  int fd_ = -1;
  std::string text_;
  std::int64_t modified_ = 0;
};

// The journals in `folder` that no running window holds (the oldest first), each taken; the
// file `except` (this window's own) is left alone.
std::vector<LeftJournal> TakeLeftJournals(const std::string& folder, const std::string& except = {});
// Removes the journals an earlier start set aside. Returns how many.
int RemoveJournalsSetAside(const std::string& folder);

}  // namespace quorix
