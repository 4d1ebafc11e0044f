// The session journal with the real window in programs of their own (journal_driver, offscreen):
// killed at random moments, the next start restores exactly what the last completed command
// left; SIGTERM and SIGHUP end without a question with the journal whole; a clean close leaves
// nothing; two windows that die are both offered; damaged, cut and foreign journals; a full
// disk and a read-only folder; a planted link.
//
// QUORIX_JOURNAL_KILL_ROUNDS sets how many kills the first test makes (50 by default).
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/engine/command_id.h"
#include "core/engine/journal.h"
#include "file_test_support.h"

namespace quorix {
namespace {

namespace fs = std::filesystem;
using test::GetFile;
using test::PutFile;

// What a child is given: a home, the XDG folders and a working folder of its own.
struct Place {
  explicit Place(const std::string& root) : root(root) {
    for (const char* sub : {"home", "state", "config", "data", "runtime", "work", "files"}) {
      fs::create_directories(root + "/" + sub);
    }
    ::chmod((root + "/runtime").c_str(), 0700);
  }
  std::string State() const { return root + "/state/Quorix"; }
  std::vector<std::string> Journals() const {
    std::vector<std::string> names;
    if (!fs::exists(State())) return names;
    for (const auto& entry : fs::directory_iterator(State())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string root;
};

// The driver program; QUORIX_JOURNAL_DRIVER names another copy (a long run beside a rebuild).
const char* Driver() {
  const char* other = std::getenv("QUORIX_JOURNAL_DRIVER");
  return other && *other ? other : QUORIX_JOURNAL_DRIVER;
}

struct ChildOptions {
  std::string answer = "restore";
  std::optional<rlim_t> fileSizeLimit;
  bool asOrdinaryUser = false;
  bool noHome = false;

  static ChildOptions Answering(std::string answer) {
    ChildOptions o;
    o.answer = std::move(answer);
    return o;
  }
  static ChildOptions FileSizeLimit(rlim_t bytes) {
    ChildOptions o;
    o.fileSizeLimit = bytes;
    return o;
  }
  static ChildOptions OrdinaryUser() {
    ChildOptions o;
    o.asOrdinaryUser = true;
    return o;
  }
  static ChildOptions NoHome() {
    ChildOptions o;
    o.noHome = true;
    return o;
  }
};

// A journal_driver: its commands in, what it did out.
class Child {
 public:
  Child(const Place& place, const ChildOptions& options = {}) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      // What Qt says on the offscreen platform goes to a log beside the child's folders.
      const int log = ::open((place.root + "/driver.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
      if (log >= 0) ::dup2(log, 2);
      ::close(in[0]);
      ::close(in[1]);
      ::close(out[0]);
      ::close(out[1]);
      if (::chdir((place.root + "/work").c_str()) != 0) ::_exit(120);
      if (options.noHome) {
        ::unsetenv("HOME");
        ::unsetenv("XDG_STATE_HOME");
      } else {
        ::setenv("HOME", (place.root + "/home").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (place.root + "/state").c_str(), 1);
      }
      ::setenv("XDG_CONFIG_HOME", (place.root + "/config").c_str(), 1);
      ::setenv("XDG_DATA_HOME", (place.root + "/data").c_str(), 1);
      ::setenv("XDG_RUNTIME_DIR", (place.root + "/runtime").c_str(), 1);
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ::setenv("QT_LOGGING_RULES", "*.debug=false;qt.qpa.*=false", 1);
      if (options.fileSizeLimit) {
        const rlimit limit{*options.fileSizeLimit, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      // Opened before the user is changed: the ordinary user may not reach the build folder (a
      // clone inside a folder only its owner can open), and runs the driver from this handle.
      const int program = ::open(Driver(), O_RDONLY | O_CLOEXEC);
      if (program < 0) ::_exit(123);
      if (options.asOrdinaryUser && ::geteuid() == 0) {
        const gid_t gid = test::OrdinaryGid();
        const uid_t uid = test::OrdinaryUid();
        if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(uid, uid, uid) != 0) {
          ::_exit(121);
        }
      }
      char* const argv[] = {const_cast<char*>(Driver()), const_cast<char*>("--answer"),
                            const_cast<char*>(options.answer.c_str()), nullptr};
      ::fexecve(program, argv, environ);
      ::_exit(122);
    }
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
  }
  ~Child() {
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
  }

  pid_t Pid() const { return pid_; }
  void Send(const std::string& text) {
    const std::string line = text + "\n";
    if (::write(in_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ADD_FAILURE() << "send";
  }
  // The next line it wrote; none at its end (or when it hangs: a minute of nothing).
  std::optional<std::string> Line() {
    for (;;) {
      if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
        std::string line = buffer_.substr(0, end);
        buffer_.erase(0, end + 1);
        seen_.push_back(line);
        return line;
      }
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, 60000) <= 0) {
        ADD_FAILURE() << "the program said nothing for a minute";
        return std::nullopt;
      }
      char chunk[65536];
      const ssize_t n = ::read(out_, chunk, sizeof chunk);
      if (n <= 0) return std::nullopt;
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }
  // Reads up to the line `want`; false (and why) when the program ended first.
  bool Until(const std::string& want) {
    while (const auto line = Line()) {
      if (*line == want) return true;
    }
    int status = 0;
    if (reaped_ || ::waitpid(pid_, &status, WNOHANG) != 0) {
      reaped_ = true;
      ADD_FAILURE() << "the program ended (wait status " << status << ") before it said \"" << want << "\"";
    } else {
      ::kill(pid_, SIGKILL);
      Wait();
      ADD_FAILURE() << "the program hung before it said \"" << want << "\"";
    }
    return false;
  }
  std::string Dump() {
    Send("dump");
    std::string dump;
    if (!Until("dump-begin")) return "(no dump)";
    while (const auto line = Line()) {
      if (*line == "dump-end") return dump;
      dump += *line + "\n";
    }
    return "(cut dump)";
  }
  // Its exit status, or 128 + the signal that ended it.
  int Wait() {
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return -1;
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  // Reads what is left, then waits.
  int Finish() {
    while (Line()) {
    }
    return Wait();
  }
  // Every line it wrote that starts so.
  std::vector<std::string> Seen(const std::string& start) const {
    std::vector<std::string> found;
    for (const std::string& line : seen_) {
      if (line.rfind(start, 0) == 0) found.push_back(line);
    }
    return found;
  }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  bool reaped_ = false;
  std::string buffer_;
  std::vector<std::string> seen_;
};

std::string Key(CommandId id) { return "k " + std::to_string(static_cast<int>(id)); }

// A random session of work: keys, View changes, copies and pastes, corrections, removals and
// undos, a tape file loaded, conversions (a report on the tape), CT.
std::vector<std::string> RandomScript(std::mt19937& random, const std::string& tapeFile, int length) {
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  static const CommandId kOthers[] = {
      CommandId::KeyAdd,     CommandId::KeySubtract, CommandId::KeyMultiply, CommandId::KeyDivide,
      CommandId::KeyEquals,  CommandId::KeyEquals,   CommandId::KeyPercent,  CommandId::KeyTax,
      CommandId::KeyChg,     CommandId::KeyMS,       CommandId::KeyMPlus,    CommandId::KeyMR,
      CommandId::KeyMC,      CommandId::KeySecond,   CommandId::KeyCE,       CommandId::KeyClear,
      CommandId::KeyBack,    CommandId::KeySign,     CommandId::KeyPoint,    CommandId::KeyReciprocal,
      CommandId::KeyFeed,    CommandId::MenuCopy,    CommandId::OptionHex,   CommandId::OptionDec,
      CommandId::MenuDigitGrouping, CommandId::MenuDecimal2, CommandId::MenuFloating, CommandId::KeyA};
  std::vector<std::string> script;
  for (int i = 0; i < length; ++i) {
    const int what = pick(100);
    if (what < 45) {
      script.push_back(Key(DigitKey(pick(10))));
    } else if (what < 80) {
      script.push_back(Key(kOthers[pick(static_cast<int>(std::size(kOthers)))]));
    } else if (what < 87) {
      script.push_back("correct " + std::to_string(pick(50)) + " " + std::to_string(pick(999)));
    } else if (what < 90) {
      script.push_back("remove " + std::to_string(pick(50)));
    } else if (what < 93) {
      script.push_back("undo");
    } else if (what < 95) {
      script.push_back("paste " + std::to_string(pick(9999)) + ".5");
    } else if (what < 97) {
      script.push_back("convert " + std::to_string(pick(20)));
    } else if (what < 99) {
      script.push_back("load " + tapeFile);
    } else {
      script.push_back(Key(CommandId::KeyCT));
    }
  }
  return script;
}

// A small tape file, as Save Tape writes it.
std::string TapeFile(const Place& place) {
  const std::string path = place.root + "/files/invoices.txt";
  PutFile(path, "Dec 21, 2026  10:00:00\r\n\r\n          12.50 +\r\n           7.25 +\r\n" + std::string(26, '-') +
                    "\r\n          19.75 =\r\n\r\n** 19.75\r\n*** 19.75\r\n");
  return path;
}

int Rounds() {
  const char* text = std::getenv("QUORIX_JOURNAL_KILL_ROUNDS");
  return text && std::atoi(text) > 0 ? std::atoi(text) : 50;
}

TEST(JournalProgram, KilledAtRandomMomentsTheNextStartRestoresTheLastCompletedCommand) {
  test::TempFolder top("quorix-journal-kill");
  const int rounds = Rounds();
  int exact = 0, oneMore = 0;
  std::mt19937 random(20240611);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Place place(top / ("round" + std::to_string(round)));
    const std::vector<std::string> script = RandomScript(random, TapeFile(place), 20 + static_cast<int>(random() % 120));

    // Killed after a random number of commands, at a random moment of the ones after.
    const std::size_t killAfter = random() % (script.size() + 1);
    std::size_t completed = 0;
    {
      Child killed(place);
      ASSERT_TRUE(killed.Until("ready"));
      for (const std::string& command : script) killed.Send(command);
      while (completed < killAfter) {
        const auto line = killed.Line();
        ASSERT_TRUE(line.has_value());
        if (line->rfind("done ", 0) == 0) completed = std::stoul(line->substr(5));
      }
      std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
      ::kill(killed.Pid(), SIGKILL);
      while (const auto line = killed.Line()) {
        if (line->rfind("done ", 0) == 0) completed = std::stoul(line->substr(5));
      }
      EXPECT_EQ(killed.Wait(), 128 + SIGKILL);
    }

    // The same commands in a program that closes, and what they left after `completed` and
    // after one more (which may have been written when the kill came, before it was said).
    std::string want, wantOneMore;
    {
      const Place fresh(place.root + "/reference");
      Child reference(fresh);
      ASSERT_TRUE(reference.Until("ready"));
      for (std::size_t i = 0; i < completed; ++i) reference.Send(script[i]);
      want = reference.Dump();
      if (completed < script.size()) {
        reference.Send(script[completed]);
        wantOneMore = reference.Dump();
      }
      reference.Send("close");
      EXPECT_EQ(reference.Finish(), 0);
    }

    // The next start: offered (when there was work), restored, then closed.
    Child next(place);
    ASSERT_TRUE(next.Until("ready"));
    const std::string got = next.Dump();
    next.Send("close");
    EXPECT_EQ(next.Finish(), 0);
    if (got == want) {
      ++exact;
    } else if (got == wantOneMore) {
      ++oneMore;
    } else {
      ADD_FAILURE() << "killed after " << completed << " of " << script.size() << " commands; restored:\n"
                    << got << "\nwanted:\n" << want;
    }
    for (const std::string& box : next.Seen("box ")) {
      // The question, and at the close the question whether to save the tape.
      EXPECT_TRUE(box.starts_with("box RestoreJournalQuestion|") || box.starts_with("box SaveBeforeClosing|")) << box;
    }
    // Nothing is left: no journal, no temporary file.
    EXPECT_EQ(place.Journals(), std::vector<std::string>());
    std::vector<std::string> work;
    for (const auto& entry : fs::directory_iterator(place.root + "/work")) work.push_back(entry.path().filename());
    EXPECT_EQ(work, std::vector<std::string>{"Quorix.ini"});
    fs::remove_all(place.root);
  }
  std::printf("%d rounds: restored as of the last command said done %d times, one command further %d times\n",
              rounds, exact, oneMore);
}

TEST(JournalProgram, SigtermAndSighupEndWithoutAQuestionAndTheJournalWhole) {
  test::TempFolder top("quorix-journal-signal");
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const Place place(top / std::to_string(signal));
    std::string before;
    {
      Child child(place);
      ASSERT_TRUE(child.Until("ready"));
      for (const CommandId key : {CommandId::Key1, CommandId::Key2, CommandId::KeyAdd, CommandId::Key7,
                                  CommandId::KeyAdd, CommandId::KeyEquals, CommandId::Key5}) {
        child.Send(Key(key));
      }
      before = child.Dump();  // all seven done
      ::kill(child.Pid(), signal);
      EXPECT_EQ(child.Finish(), 0);
      EXPECT_EQ(child.Seen("box "), std::vector<std::string>());  // no question, no message
      EXPECT_EQ(child.Seen("signal ").size(), 1u);
    }
    const std::vector<std::string> journals = place.Journals();
    ASSERT_EQ(journals.size(), 1u);
    RememberedContent content;
    const JournalRead read = ReadJournal(GetFile(place.State() + "/" + journals[0]), content);
    EXPECT_EQ(read.outcome, JournalRead::Outcome::Restored);
    EXPECT_FALSE(read.damagedTail);

    Child next(place);
    ASSERT_TRUE(next.Until("ready"));
    EXPECT_EQ(next.Dump(), before);
    const std::vector<std::string> boxes = next.Seen("box ");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Quorix did not close properly. Restore the tape it had (5 lines, last change at "),
              std::string::npos)
        << boxes[0];
    next.Send("close");
    EXPECT_EQ(next.Finish(), 0);
    EXPECT_EQ(place.Journals(), std::vector<std::string>());
  }
}

TEST(JournalProgram, TwoWindowsDieAndBothAreOfferedAndACleanCloseLeavesNothing) {
  test::TempFolder top("quorix-journal-two");
  const Place place(top / "two");
  {
    Child first(place), second(place);
    ASSERT_TRUE(first.Until("ready"));
    ASSERT_TRUE(second.Until("ready"));
    first.Send(Key(CommandId::Key1));
    first.Send(Key(CommandId::KeyAdd));
    second.Send(Key(CommandId::Key2));
    second.Send(Key(CommandId::KeyAdd));
    second.Send(Key(CommandId::KeyAdd));
    ASSERT_TRUE(first.Until("done 2"));
    ASSERT_TRUE(second.Until("done 3"));
    // Each holds its own, so neither offers the other's.
    EXPECT_EQ(first.Seen("box "), std::vector<std::string>());
    EXPECT_EQ(second.Seen("box "), std::vector<std::string>());
    ::kill(first.Pid(), SIGKILL);
    ::kill(second.Pid(), SIGKILL);
  }
  ASSERT_EQ(place.Journals().size(), 2u);
  // Discarded one by one: both offered in the one start, and kept aside for one more.
  {
    Child next(place, ChildOptions::Answering("discard"));
    ASSERT_TRUE(next.Until("ready"));
    EXPECT_EQ(next.Seen("box RestoreJournalQuestion|").size(), 2u);
    next.Send("close");
    EXPECT_EQ(next.Finish(), 0);
  }
  std::vector<std::string> aside = place.Journals();
  ASSERT_EQ(aside.size(), 2u);
  for (const std::string& name : aside) EXPECT_TRUE(name.ends_with(".qrj.discarded")) << name;
  // Put back under their names again: restored one at a time, the other at the next start.
  for (const std::string& name : aside) {
    fs::rename(place.State() + "/" + name, place.State() + "/" + name.substr(0, name.size() - 10));
  }
  std::vector<std::string> shown;
  for (int start = 0; start < 2; ++start) {
    Child next(place);
    ASSERT_TRUE(next.Until("ready"));
    EXPECT_EQ(next.Seen("box RestoreJournalQuestion|").size(), 1u);
    const std::string dump = next.Dump();
    shown.push_back(dump.substr(dump.find("\nshown ")));
    next.Send("close");
    EXPECT_EQ(next.Finish(), 0);
  }
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown[0].substr(0, 9), "\nshown 1\n");  // 1 +
  EXPECT_EQ(shown[1].substr(0, 9), "\nshown 4\n");  // 2 + +
  // A clean close left nothing.
  EXPECT_EQ(place.Journals(), std::vector<std::string>());
  Child last(place);
  ASSERT_TRUE(last.Until("ready"));
  EXPECT_EQ(last.Seen("box "), std::vector<std::string>());
  last.Send("close");
  EXPECT_EQ(last.Finish(), 0);
  EXPECT_EQ(place.Journals(), std::vector<std::string>());
}

// A journal of "12 + 7 =" and "5 +", as a window writes it.
struct KilledJournal {
  std::string text;
  std::size_t firstEntryEnd = 0;  // after "12 + 7 ="
};

KilledJournal WriteAndKill(const Place& place) {
  Child child(place);
  EXPECT_TRUE(child.Until("ready"));
  for (const CommandId key : {CommandId::Key1, CommandId::Key2, CommandId::KeyAdd, CommandId::Key7,
                              CommandId::KeyAdd, CommandId::KeyEquals}) {
    child.Send(Key(key));
  }
  EXPECT_TRUE(child.Until("done 6"));
  KilledJournal journal;
  const std::string path = place.State() + "/" + place.Journals().at(0);
  journal.firstEntryEnd = GetFile(path).size();
  child.Send(Key(CommandId::Key5));
  child.Send(Key(CommandId::KeyAdd));
  EXPECT_TRUE(child.Until("done 8"));
  ::kill(child.Pid(), SIGKILL);
  child.Wait();
  journal.text = GetFile(path);
  fs::remove(path);
  return journal;
}

TEST(JournalProgram, DamagedCutAndForeignJournals) {
  test::TempFolder top("quorix-journal-damaged");
  const Place place(top / "damaged");
  const KilledJournal journal = WriteAndKill(place);
  struct Case {
    const char* what;
    std::string text;
    const char* box;    // the message shown
    const char* shown;  // the display after it, restored
    bool keptAside;
  };
  std::string flipped = journal.text;
  flipped[journal.firstEntryEnd + 15] ^= 0x20;  // in the entry of the next key
  const std::vector<Case> cases = {
      {"whole", journal.text, "(6 lines, last change at ", "5", false},
      {"cut in its last entry", journal.text.substr(0, journal.text.size() - 5), "The end of its journal is damaged",
       "5", false},
      {"a byte changed after the first keys", flipped, "The end of its journal is damaged", "19", false},
      {"foreign", "a file of something else\n", "the journal of its tape cannot be read", "0", true},
      {"a newer format", "Quorix journal 3\nF 0 00000000\n", "the journal of its tape cannot be read", "0", true},
      {"an older format", "Quorix journal 1\nF 0 00000000\n", "the journal of its tape cannot be read", "0", true},
      {"cut while it was made", journal.text.substr(0, 30), nullptr, "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::create_directories(place.State());
    PutFile(place.State() + "/journal-1-1.qrj", c.text);
    Child next(place);
    ASSERT_TRUE(next.Until("ready"));
    const std::vector<std::string> boxes = next.Seen("box ");
    if (c.box) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].find(c.box), std::string::npos) << boxes[0];
    } else {
      EXPECT_EQ(boxes, std::vector<std::string>());
    }
    const std::string dump = next.Dump();
    EXPECT_NE(dump.find(std::string("\nshown ") + c.shown + "\n"), std::string::npos) << dump;
    next.Send("close");
    EXPECT_EQ(next.Finish(), 0);
    EXPECT_EQ(place.Journals(), c.keptAside ? std::vector<std::string>{"journal-1-1.qrj.discarded"}
                                            : std::vector<std::string>());
    fs::remove_all(place.State());
  }
}

TEST(JournalProgram, AFullDiskOrAReadOnlyFolderIsSaidOnceAndTheCalculatorWorks) {
  test::TempFolder top("quorix-journal-full");
  ::chmod(top.Path().c_str(), 0711);  // the ordinary user passes through to a folder of its own
  struct Case {
    const char* what;
    ChildOptions options;
    bool readOnly;
  };
  const std::vector<Case> cases = {
      {"full disk", ChildOptions::FileSizeLimit(5000), false},
      {"read-only folder", ChildOptions::OrdinaryUser(), true},
      {"no home", ChildOptions::NoHome(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Place place(top / c.what);
    if (c.readOnly) {
      fs::create_directories(place.State());
      for (const char* sub : {"", "/home", "/state", "/config", "/data", "/runtime", "/work", "/files"}) {
        test::GiveToOrdinaryUser(place.root + sub, 0700);
      }
      test::GiveToOrdinaryUser(place.State(), 0500);
    }
    Child child(place, c.options);
    ASSERT_TRUE(child.Until("ready"));
    for (int i = 0; i < 150; ++i) {
      child.Send(Key(CommandId::Key1));
      child.Send(Key(CommandId::Key2));
      child.Send(Key(CommandId::KeyAdd));
    }
    const std::string dump = child.Dump();
    EXPECT_NE(dump.find("\nshown 1,800\n"), std::string::npos) << dump.substr(dump.find("\nshown"));
    child.Send("close");
    EXPECT_EQ(child.Finish(), 0);
    const std::vector<std::string> notices = child.Seen("notice ");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("This window's work cannot be kept in "), std::string::npos) << notices[0];
  }
}

TEST(JournalProgram, NeverWrittenThroughAPlantedLink) {
  test::TempFolder top("quorix-journal-link");
  const Place place(top / "link");
  fs::create_directories(place.root + "/elsewhere");
  fs::create_directory_symlink(place.root + "/elsewhere", place.State());
  Child child(place);
  ASSERT_TRUE(child.Until("ready"));
  child.Send(Key(CommandId::Key1));
  child.Send(Key(CommandId::KeyAdd));
  child.Send("close");
  EXPECT_EQ(child.Finish(), 0);
  EXPECT_TRUE(fs::is_empty(place.root + "/elsewhere"));
  EXPECT_EQ(child.Seen("notice ").size(), 1u);
}

}  // namespace
}  // namespace quorix
