// The profile-style INI reader and writer.
//
// Encoding: a file is read as the Windows profile functions read it, by its byte-order mark:
// UTF-16LE, UTF-16BE, UTF-8, or none (Windows-1252 bytes). Names and values cross the interface
// in Windows-1252 and are converted to and from the file's encoding; a rewritten file keeps it.
//
// Reading: a line ends at CR LF, LF or CR. A line whose first non-blank character is "[" and
// that holds a "]" opens a section (the name is the text between them, blanks dropped). A line
// with an "=" that does not start with ";" or "[" is a key line (key and value with blanks
// dropped, then one pair of matching quotes round the value); every other line (comments, blank
// lines, junk) never matches anything. Of two sections or two keys with the same name the first
// is the one that counts. Names compare without regard to ASCII case.
//
// Writing: the whole file is read, changed and written whole through FileReplacement (an
// unnamed file linked over the old one; in place when the folder cannot be written), under an
// exclusive lock so that two writers never lose each other's keys. The lock leaves no file
// beside the settings: it is a file in $XDG_RUNTIME_DIR named after the folder's device and
// inode, or the folder itself where there is no private runtime folder. The wait for it is
// bounded; a write that cannot get it is skipped, as any failed write is.
//
// Links: a settings file that is a symlink is followed only to a regular file of this user that
// already holds the section the owner of the IniFile names (anyone who can write the folder
// the program starts in could otherwise aim the name at any of the user's files). Any other
// link reads as an unreadable file: defaults, and nothing written. A write that would not change what a read gives leaves
// the file alone. A changed value replaces the old one where it stands (the key's spelling,
// the blanks round it and the line end stay); new lines end the way the file's first line
// does (CR LF in a new file or a file of one line without a line end).
#include "core/settings/ini_file.h"

#include "core/files/file_path.h"
#include "core/files/file_reading.h"
#include "core/files/file_replacement.h"
#include "core/settings/profile_text.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <string>
#include <string_view>

namespace quorix {
namespace {

// A value arrives in a buffer of 512 bytes, so at most 511 characters of it.
constexpr std::size_t kMaxValueChars = 511;
// Settings files are small; anything larger is not read (reads give the default, writes fail).
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
constexpr std::string_view kDefaultLineEnd = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

enum class LineKind { Other, Section, Key };

struct Line {
  std::size_t begin = 0;  // first byte of the line
  std::size_t end = 0;    // one past its line end
  LineKind kind = LineKind::Other;
  std::string_view name;   // section or key name
  std::string_view value;  // key value, blanks dropped (quotes kept)
  std::size_t valueBegin = 0;  // where the value stands in the text (after "=" when empty)
};

// One pair of matching quotes round a value (or a default) is not part of it.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

void Classify(std::string_view text, std::size_t offset, Line& line) {
  line.kind = LineKind::Other;
  const std::string_view t = Trim(text);
  if (t.empty() || t.front() == ';') return;
  if (t.front() == '[') {
    const std::size_t close = t.find(']');
    if (close == std::string_view::npos) return;
    line.kind = LineKind::Section;
    line.name = Trim(t.substr(1, close - 1));
    return;
  }
  const std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return;
  const std::string_view key = Trim(t.substr(0, eq));
  if (key.empty()) return;
  line.kind = LineKind::Key;
  line.name = key;
  line.value = Trim(t.substr(eq + 1));
  const char* const valueAt = line.value.empty() ? t.data() + eq + 1 : line.value.data();
  line.valueBegin = offset + static_cast<std::size_t>(valueAt - text.data());
}

// Calls f(line) for every line of the text, in order, until f returns false.
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    Line line;
    line.begin = pos;
    std::size_t stop = text.find_first_of("\r\n", pos);
    std::size_t next;
    if (stop == std::string_view::npos) {
      stop = text.size();
      next = stop;
    } else if (text[stop] == '\r' && stop + 1 < text.size() && text[stop + 1] == '\n') {
      next = stop + 2;
    } else {
      next = stop + 1;
    }
    line.end = next;
    Classify(text.substr(pos, stop - pos), pos, line);
    if (!f(static_cast<const Line&>(line))) return;
    pos = next;
  }
}

enum class ReadStatus { Ok, Missing, Failed };

// The settings file's bytes: Missing when there is no file, Failed when it cannot be read (not
// a regular file, too large, or another user's where `ownOnly`).
ReadStatus ReadSettingsBytes(const std::string& path, std::string& out, bool ownOnly = false) {
  const int error = ReadWholeFile(path, {kMaxFileBytes, ownOnly}, out);
  if (error == 0) return ReadStatus::Ok;
  return error == ENOENT || error == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
}

constexpr std::string_view kTemporaryPrefix = ".quorix-ini-";

// Writes data to a fresh file beside path, flushes it and renames it over path. The folder is
// not flushed: after a crash either the old or the new file is there, whole.
bool ReplaceFile(const std::string& path, std::string_view data) {
  FileReplacement replacement(path, kTemporaryPrefix);
  replacement.Write(data);
  return replacement.Commit(FileReplacement::FolderSync::Skip) == 0;
}

// The file a settings path stands for: the path itself, or the target of a link. False for a
// link that leads nowhere.
bool ResolveSettingsPath(const std::string& path, std::string& real) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
    real = path;
    return true;
  }
  char* target = ::realpath(path.c_str(), nullptr);
  if (target == nullptr) return false;
  real = target;
  std::free(target);
  return true;
}

bool HasSection(const ProfileText& file, std::string_view section) {
  const std::string name = ToProfileText(section, file.encoding);
  bool found = false;
  ForEachLine(file.text, [&](const Line& line) {
    found = line.kind == LineKind::Section && SameName(line.name, name);
    return !found;
  });
  return found;
}

// Reads the settings file at path, by the rule for links above. `real` receives the file that
// was read (the one to write).
ReadStatus ReadSettings(const std::string& path, std::string_view linkSection, std::string& bytes,
                        std::string& real) {
  bytes.clear();
  if (!ResolveSettingsPath(path, real)) return ReadStatus::Failed;
  if (real == path) return ReadSettingsBytes(path, bytes);
  const ReadStatus status = ReadSettingsBytes(real, bytes, true);
  if (status != ReadStatus::Ok) return ReadStatus::Failed;  // a link to nothing is not followed
  if (!linkSection.empty() && !HasSection(DecodeProfile(bytes), linkSection)) {
    bytes.clear();
    return ReadStatus::Failed;
  }
  return ReadStatus::Ok;
}

// The runtime folder when it is this user's alone.
bool PrivateRuntimeFolder(std::string& folder) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] != '/') return false;
  struct stat st {};
  if (::stat(runtime, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
    return false;
  folder = runtime;
  return true;
}

// Set while a writer that holds the lock has kept others waiting out their time: later writes
// of this run then wait only briefly, until one gets the lock.
std::atomic<bool> lockStalled{false};

// The signal that ends a wait for the lock: a timer of the waiting thread sends it, and its
// handler does nothing, so that a blocking flock returns with EINTR.
void WakeWaiter(int) {}
int WakeSignal() {
  static const int signal = [] {
    const int chosen = SIGRTMIN + 5;
    struct sigaction action {};
    action.sa_handler = WakeWaiter;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the flock must return
    struct sigaction old {};
    if (::sigaction(chosen, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) return -1;  // in use
    return ::sigaction(chosen, &action, nullptr) == 0 ? chosen : -1;
  }();
  return signal;
}

// Tries for the lock at short, growing intervals until the deadline.
bool PollForLock(int fd, std::chrono::steady_clock::time_point deadline) {
  using Clock = std::chrono::steady_clock;
  auto pause = std::chrono::microseconds(50);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    const auto now = Clock::now();
    if (now >= deadline) return false;
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::microseconds(2000));
  }
}

// Waits up to `wait` for an exclusive flock on fd, in this thread, so that a write that gives up
// leaves nothing behind that still waits. A blocking flock queues this process behind the holder
// (the kernel wakes it when the lock is let go; trying again at intervals loses the race to a
// writer that locks again at once); a timer of this thread interrupts it now and then to look at
// the clock. Where no timer can be had, the lock is tried at short intervals.
bool WaitForLock(int fd, std::chrono::milliseconds wait) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + wait;
  const int signal = WakeSignal();
  if (signal < 0) return PollForLock(fd, deadline);
  sigevent event {};
  event.sigev_notify = SIGEV_THREAD_ID;
  event.sigev_signo = signal;
  event._sigev_un._tid = ::gettid();
  timer_t timer {};
  if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) return PollForLock(fd, deadline);
  sigset_t wake, old;
  sigemptyset(&wake);
  sigaddset(&wake, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &wake, &old);
  // Every 20 ms; the first time after the wait itself when that is shorter.
  constexpr long kTick = 20'000'000;
  const long first = std::min<long>(kTick, std::chrono::nanoseconds(wait).count());
  const itimerspec ticks{{0, kTick}, {first / 1'000'000'000, std::max(first % 1'000'000'000, 1L)}};
  bool locked = false;
  if (::timer_settime(timer, 0, &ticks, nullptr) == 0) {
    for (;;) {
      if (::flock(fd, LOCK_EX) == 0) {
        locked = true;
        break;
      }
      if (errno != EINTR || Clock::now() >= deadline) break;
    }
  } else {
    locked = PollForLock(fd, deadline);
  }
  ::timer_delete(timer);  // a signal still on its way is taken as this call returns
  ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return locked;
}

// Names that could not be written as one well-formed line, or would never be read back.
bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos; }
bool UsableSection(std::string_view section) {
  return !section.empty() && !HasLineBreakOrNul(section) && section.find(']') == section.npos;
}
bool UsableKey(std::string_view key) {
  return !key.empty() && !HasLineBreakOrNul(key) && key.find('=') == key.npos && key.front() != ';' &&
         key.front() != '[';
}

// Runs edit(old text, new text) on the file's text under the lock and writes the result, in
// the file's encoding, when it differs.
template <typename Edit>
bool RewriteFile(const std::string& path, std::string_view linkSection, Edit&& edit) {
  std::string real;
  if (!ResolveSettingsPath(path, real)) return false;
  IniWriteLock lock(real);
  if (!lock.Held()) return false;
  std::string bytes;
  const ReadStatus status = ReadSettings(path, linkSection, bytes, real);
  if (status == ReadStatus::Failed) return false;
  const ProfileText old = DecodeProfile(bytes);
  ProfileText updated{old.encoding, {}, old.tail};
  if (!edit(old, updated.text)) return false;
  if (updated.text == old.text) return true;  // also when both are empty and the file is missing
  return ReplaceFile(real, EncodeProfile(updated));
}

// The line end of the text's first line, or CR LF when it has none.
std::string_view LineEndOf(std::string_view text) {
  const std::size_t at = text.find_first_of("\r\n");
  if (at == std::string_view::npos) return kDefaultLineEnd;
  if (text[at] == '\n') return "\n";
  return text.substr(at + 1, 1) == "\n" ? "\r\n" : "\r";
}

void AppendLineEndIfMissing(std::string& text, std::string_view lineEnd) {
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') text += lineEnd;
}

}  // namespace

IniWriteLock::IniWriteLock(const std::string& path, std::chrono::milliseconds wait) {
  const std::string folder = FolderOf(path);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return;
  std::string runtime;
  if (PrivateRuntimeFolder(runtime)) {
    const std::string name = runtime + "/quorix-settings-" + std::to_string(st.st_dev) + "-" +
                             std::to_string(st.st_ino) + ".lock";
    fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  }
  if (fd_ < 0) fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  if (errno != EWOULDBLOCK || wait.count() <= 0 || !WaitForLock(fd_, wait)) {
    ::close(fd_);
    fd_ = -1;
  }
}

IniWriteLock::IniWriteLock(const std::string& path)
    : IniWriteLock(path, lockStalled ? kWaitWhileStalled : kWait) {
  lockStalled = fd_ < 0;
}

IniWriteLock::~IniWriteLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

std::string IniFile::ReadValue(std::string_view section, std::string_view key, std::string_view defaultText) const {
  std::string bytes;
  std::string real;
  if (ReadSettings(path_, linkSection_, bytes, real) != ReadStatus::Ok) return std::string(Unquote(defaultText));
  const ProfileText file = DecodeProfile(bytes);
  const std::string sectionName = ToProfileText(Trim(section), file.encoding);
  const std::string keyName = ToProfileText(Trim(key), file.encoding);
  bool sectionSeen = false;
  bool inSection = false;
  bool found = false;
  std::string_view value;
  ForEachLine(file.text, [&](const Line& line) {
    if (line.kind == LineKind::Section) {
      if (inSection) return false;  // only the first section of that name counts
      inSection = !sectionSeen && SameName(line.name, sectionName);
      sectionSeen = sectionSeen || inSection;
    } else if (line.kind == LineKind::Key && inSection && SameName(line.name, keyName)) {
      found = true;
      value = line.value;
      return false;
    }
    return true;
  });
  if (!found) return std::string(Unquote(defaultText));
  value = Unquote(value);
  value = value.substr(0, value.find('\0'));
  std::string text = FromProfileText(value, file.encoding);
  if (text.size() > kMaxValueChars) text.resize(kMaxValueChars);
  return text;
}

namespace {

// A value is one line: it ends at its first line break.
std::string_view OneLine(std::string_view value) {
  return value.substr(0, value.find_first_of(std::string_view("\r\n\0", 3)));
}

// The text `old` (of a file in `encoding`) with the key's value replaced in place, or the key
// appended at the end of its section, or the section and key appended at the end.
void EditValue(std::string_view old, ProfileEncoding encoding, std::string_view section, std::string_view key,
               std::string_view value, std::string& out) {
  const std::string sectionName = ToProfileText(section, encoding);
  const std::string keyName = ToProfileText(key, encoding);
  const std::string newValue = ToProfileText(value, encoding);
  const std::string_view lineEnd = LineEndOf(old);

  bool inSection = false;
  bool sectionFound = false;
  std::size_t insertAt = 0;  // after the header or the section's last key
  bool matched = false;
  Line match;
  ForEachLine(old, [&](const Line& line) {
    if (line.kind == LineKind::Section) {
      if (inSection) return false;
      if (!sectionFound && SameName(line.name, sectionName)) {
        inSection = sectionFound = true;
        insertAt = line.end;
      }
    } else if (line.kind == LineKind::Key && inSection) {
      if (SameName(line.name, keyName)) {
        match = line;
        matched = true;
        return false;
      }
      insertAt = line.end;
    }
    return true;
  });
  if (matched) {
    if (Unquote(match.value) == newValue) {
      out.assign(old);  // reads the same already: leave the line as the user wrote it
    } else {
      out.assign(old.substr(0, match.valueBegin));
      out += newValue;
      out.append(old.substr(match.valueBegin + match.value.size()));
    }
  } else if (sectionFound) {
    out.assign(old.substr(0, insertAt));
    AppendLineEndIfMissing(out, lineEnd);
    out += keyName + '=' + newValue;
    out += lineEnd;
    out.append(old.substr(insertAt));
  } else {
    out.assign(old);
    AppendLineEndIfMissing(out, lineEnd);
    out += '[' + sectionName + ']';
    out += lineEnd;
    out += keyName + '=' + newValue;
    out += lineEnd;
  }
}

}  // namespace

bool IniFile::WriteValue(std::string_view section, std::string_view key, std::string_view value) {
  return WriteValues(section, {{key, value}});
}

bool IniFile::WriteValues(std::string_view section, std::initializer_list<KeyValue> values) {
  return WriteValues(section, std::span<const KeyValue>(values.begin(), values.size()));
}

bool IniFile::WriteValues(std::string_view section, std::span<const KeyValue> values) {
  section = Trim(section);
  if (!UsableSection(section)) return false;
  for (const KeyValue& entry : values) {
    if (!UsableKey(Trim(entry.key))) return false;
  }
  return RewriteFile(path_, linkSection_, [&](const ProfileText& file, std::string& out) {
    out.assign(file.text);
    std::string edited;
    for (const KeyValue& entry : values) {
      edited.clear();
      EditValue(out, file.encoding, section, Trim(entry.key), OneLine(entry.value), edited);
      out.swap(edited);
    }
    return true;
  });
}

bool IniFile::DeleteSection(std::string_view section) {
  section = Trim(section);
  if (section.empty()) return false;
  return RewriteFile(path_, linkSection_, [&](const ProfileText& file, std::string& out) {
    const std::string sectionName = ToProfileText(section, file.encoding);
    const std::string_view old = file.text;
    bool inSection = false;
    ForEachLine(old, [&](const Line& line) {
      if (line.kind == LineKind::Section) inSection = SameName(line.name, sectionName);
      if (!inSection || line.kind == LineKind::Other) out.append(old.substr(line.begin, line.end - line.begin));
      return true;
    });
    return true;
  });
}

int IniFile::RemoveLeftTemporaries() const {
  return RemoveStaleTemporaries(FolderOf(path_), kTemporaryPrefix);
}

}  // namespace quorix
