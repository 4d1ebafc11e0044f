/*
 * Keeps a calculator's work in a file while it goes on, and finds the files that ended windows
 * left. Start writes the whole calculator and launches the flushing thread; after that Note
 * appends what an operation changed, or has the whole written again when the writer asks for it or
 * a retry is due. Writes raise dirty_ and wake the thread, so the caller does not wait for the
 * disk. fileMutex_ keeps a sync and a rewrite apart, stateMutex_ covers stop_ and the waiting, and
 * the two are not held together. TakeLeftJournals hands out locked LeftJournal objects, settled by
 * Remove or SetAside.
 */
#include "core/engine/session_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "core/files/file_lock.h"
#include "core/files/file_path.h"
#include "core/files/file_reading.h"

namespace quorix {
namespace {

// The size test asks for at least one character between prefix and suffix, so "journal-.qrj" (8 +
// 4 characters) is refused. A name ending in kSetAsideSuffix fails too, which keeps journals set
// aside from being offered again.
bool IsJournalName(std::string_view name) {
  return name.size() > kJournalPrefix.size() + kJournalSuffix.size() && name.starts_with(kJournalPrefix) &&
         name.ends_with(kJournalSuffix);
}

// Shared by all journals of the process, since their names differ in this number alone.
std::atomic<unsigned> journalNumber{0};

}  // namespace

std::string JournalFolder(const char* stateHome, const char* home) {
  if (stateHome && stateHome[0] == '/') return std::string(stateHome) + "/Quorix";
  if (home && home[0] == '/') return std::string(home) + "/.local/state/Quorix";
  return {};
}

SessionJournal::SessionJournal(std::string folder) : folder_(std::move(folder)) {}

SessionJournal::~SessionJournal() {
  // The lock is released before the join, because the thread's wait cannot return without
  // stateMutex_. The last flush comes after the join, when nothing else syncs the file.
  if (flusher_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(stateMutex_);
      stop_ = true;
    }
    wake_.notify_one();
    flusher_.join();
  }
  if (!removed_ && working_) Flush();
}

int SessionJournal::Fail(int error) {
  working_ = false;
  sinceFailure_ = 0;
  return error;
}

// The caller holds fileMutex_, so that the thread does not sync the file while it is being
// replaced.
int SessionJournal::WriteStart(Calculator& calc, bool create) {
  const std::string text = writer_.Start(calc, worked_);
  if (calc.GetTape().Count() > RememberedTapeBounds{}.lines || text.size() > RememberedTapeBounds{}.bytes) {
    return EFBIG;  // more than its reader would take back
  }
  if (!create) return file_.Replace(text);
  if (folder_.empty()) return ENOENT;
  int error = EEXIST;
  // EEXIST means the name is taken, for instance by a journal left by an earlier process with the
  // same number. Process 4321 tries journal-4321-1.qrj, then journal-4321-2.qrj; any other result
  // ends the loop at once.
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    const std::string name = std::string(kJournalPrefix) + std::to_string(::getpid()) + "-" +
                             std::to_string(++journalNumber) + std::string(kJournalSuffix);
    error = file_.Create(folder_, name, text);
  }
  return error;
}

int SessionJournal::Start(Calculator& calc) {
  removed_ = false;
  int error = 0;
  {
    std::lock_guard<std::mutex> lock(fileMutex_);
    error = WriteStart(calc, !file_.IsOpen());
  }
  if (error != 0) return Fail(error);
  working_ = true;
  if (!flusher_.joinable()) flusher_ = std::thread([this] { FlushLoop(); });
  FlushSoon();
  return 0;
}

int SessionJournal::StartAfresh(Calculator& calc) {
  if (removed_) return 0;
  worked_ = true;
  int error = 0;
  {
    std::lock_guard<std::mutex> lock(fileMutex_);
    error = WriteStart(calc, !file_.IsOpen());
  }
  if (error != 0) return Fail(error);
  working_ = true;
  FlushSoon();
  return 0;
}

int SessionJournal::Note(Calculator& calc) {
  if (removed_) return 0;
  // Until the retry, operations return 0 though nothing is written: with kRetryEvery at 64, 63 of
  // them only count and the 64th starts afresh. What was missed needs no entries, as the fresh
  // start holds the whole calculator.
  if (!working_) {
    // Now and then the journal is made whole again by a fresh start.
    if (++sinceFailure_ < kRetryEvery) return 0;
    sinceFailure_ = 0;
    const int error = StartAfresh(calc);
    if (error != 0) return Fail(error);
    return 0;
  }
  const std::string entry = writer_.Next(calc);
  if (entry.empty()) return 0;
  worked_ = true;
  if (calc.GetTape().Count() > RememberedTapeBounds{}.lines) return Fail(EFBIG);
  int error = 0;
  // The entry is dropped here, because the whole calculator written in its place already includes
  // the change.
  if (writer_.WantsFreshStart()) {
    std::lock_guard<std::mutex> lock(fileMutex_);
    error = WriteStart(calc, false);
  } else {
    error = file_.Append(entry);
  }
  if (error != 0) return Fail(error);
  FlushSoon();
  return 0;
}

void SessionJournal::FlushSoon() {
  if (dirty_.exchange(true)) return;  // the flusher has it already
  // dirty_ was set before this lock. A thread that had just found it false keeps stateMutex_ until
  // it sleeps, so the notice cannot fall between its test and its wait.
  std::lock_guard<std::mutex> lock(stateMutex_);
  wake_.notify_one();
}

int SessionJournal::Flush() {
  std::lock_guard<std::mutex> lock(fileMutex_);
  dirty_ = false;
  return file_.IsOpen() ? file_.Sync() : 0;
}

void SessionJournal::Remove() {
  std::lock_guard<std::mutex> lock(fileMutex_);
  file_.Remove();
  // Makes later calls of Note and StartAfresh return 0 without writing, and the destructor skip
  // its flush.
  removed_ = true;
  working_ = false;
}

void SessionJournal::FlushLoop() {
  std::unique_lock<std::mutex> state(stateMutex_);
  while (!stop_) {
    wake_.wait(state, [this] { return stop_ || dirty_.load(); });
    if (stop_) break;
    // Cleared before the sync, not after it: a write that arrives during the sync raises it again
    // and is flushed in the next round.
    dirty_ = false;
    state.unlock();
    {
      std::lock_guard<std::mutex> lock(fileMutex_);
      if (file_.IsOpen()) file_.Sync();
    }
    ++flushes_;
    state.lock();
    // A stream of operations costs one flush a second.
    wake_.wait_for(state, std::chrono::seconds(1), [this] { return stop_; });
  }
}

LeftJournal::LeftJournal(std::string path, int fd, std::string text, std::int64_t modified)
    : path_(std::move(path)), fd_(fd), text_(std::move(text)), modified_(modified) {}

// The source is left with -1, so the descriptor is closed once and the lock lives on in the new
// object.
LeftJournal::LeftJournal(LeftJournal&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), text_(std::move(other.text_)),
      modified_(other.modified_) {}

LeftJournal& LeftJournal::operator=(LeftJournal&& other) noexcept {
  if (this != &other) {
    Close();
    path_ = std::move(other.path_);
    fd_ = std::exchange(other.fd_, -1);
    text_ = std::move(other.text_);
    modified_ = other.modified_;
  }
  return *this;
}

LeftJournal::~LeftJournal() { Close(); }

void LeftJournal::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void LeftJournal::Remove() {
  // The name goes while the descriptor is still open and locked, so no other start can take the
  // file in between. After a move or an earlier Close, fd_ is -1 and nothing is unlinked.
  if (fd_ >= 0) ::unlink(path_.c_str());
  Close();
}

std::string LeftJournal::SetAside() {
  if (fd_ < 0) return {};
  const std::string aside = path_ + std::string(kSetAsideSuffix);
  const bool moved = ::rename(path_.c_str(), aside.c_str()) == 0;
  Close();
  return moved ? aside : std::string();
}

std::vector<LeftJournal> TakeLeftJournals(const std::string& folder, const std::string& except) {
  std::vector<LeftJournal> left;
  if (folder.empty()) return left;
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dirFd < 0) return left;
  // From here the stream owns dirFd and closedir closes it; only when fdopendir fails is it closed
  // by hand.
  DIR* dir = ::fdopendir(dirFd);
  if (dir == nullptr) {
    ::close(dirFd);
    return left;
  }
  const std::string mine = NameOf(except);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsJournalName(name) || name == mine) continue;
    // Never through a link; a pipe planted in its place must not hold the start up.
    const int fd = ::openat(dirFd, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    const bool file = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
    // Held by a running window (or not a file of ours): left alone.
    if (!file || TryLockByte(fd, 0) != 0) {
      ::close(fd);
      continue;
    }
    std::string text;
    if (ReadWholeFile(fd, {kJournalMostBytes}, text) == EFBIG) text = "(too large)";  // read as no journal
    // The descriptor passes on unclosed, and the lock with it.
    left.emplace_back(folder + "/" + name, fd, std::move(text), static_cast<std::int64_t>(st.st_mtime));
  }
  ::closedir(dir);
  // Oldest first (there are few: an insertion sort).
  const auto before = [](const LeftJournal& a, const LeftJournal& b) {
    // Times are whole seconds, so ties are settled by path, compared as text: journal-10-1.qrj
    // comes before journal-9-1.qrj.
    return a.Modified() != b.Modified() ? a.Modified() < b.Modified() : a.Path() < b.Path();
  };
  for (std::size_t i = 1; i < left.size(); ++i) {
    for (std::size_t j = i; j > 0 && before(left[j], left[j - 1]); --j) std::swap(left[j], left[j - 1]);
  }
  return left;
}

int RemoveJournalsSetAside(const std::string& folder) {
  if (folder.empty()) return 0;
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dirFd < 0) return 0;
  DIR* dir = ::fdopendir(dirFd);
  if (dir == nullptr) {
    ::close(dirFd);
    return 0;
  }
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.ends_with(kSetAsideSuffix) || !IsJournalName(name.substr(0, name.size() - kSetAsideSuffix.size()))) {
      continue;
    }
    struct stat st {};
    // Looks at the entry itself, not at what a link points to; an entry of another user stays.
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_uid != ::geteuid()) continue;
    if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

}  // namespace quorix
