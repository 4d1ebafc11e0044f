// A measuring probe preloaded (LD_PRELOAD) into a Qt Widgets program that knows nothing of it:
// Quorix and the bare window of bench/floor/ are measured by the same code, started the same
// way. It hooks into the QApplication constructor, watches the events, writes its figures to
// the file named by QUORIX_PROBE_OUT and ends the program with _exit (no shutdown measured).
//
// QUORIX_PROBE=start        the monotonic clock (ns) at the window's first expose and at the
//                           end of the frame that expose paints
// QUORIX_PROBE=start-count  ends at that first frame at once (callgrind counts to there)
// QUORIX_PROBE=keys         after the first frame types QUORIX_PROBE_KEYS (a comma-separated
//                           cycle of KP1, KP+, 1, BS; 3 cycles to warm up, then
//                           QUORIX_PROBE_CYCLES measured) into the window; for each key of the
//                           cycle the median time from the key going down to the end of the
//                           frame it causes, and the frames per key
// QUORIX_PROBE=shot         types the keys as `keys` does, then writes what the window shows
//                           (its frame as the screen has it) to QUORIX_PROBE_OUT as a PNG:
//                           two builds' frames can be compared pixel by pixel
//                           (QUORIX_PROBE_PALETTE=dark: on a dark palette)
// QUORIX_PROBE=keys-count   the same keys under callgrind: only the measured keys named in
//                           QUORIX_PROBE_COUNT are counted, each whole (down, its frame, up and
//                           the frame that follows), not the warm-up cycles
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unistd.h>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

long long Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

[[noreturn]] void Finish(const std::string& text) {
  if (std::FILE* out = std::fopen(Env("QUORIX_PROBE_OUT").c_str(), "w")) {
    std::fputs(text.c_str(), out);
    std::fclose(out);
  }
  _exit(0);
}

struct Key {
  std::string name;
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
};

std::vector<Key> KeysOf(const std::string& list) {
  std::vector<Key> keys;
  std::size_t from = 0;
  while (from <= list.size()) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const std::string name = list.substr(from, comma - from);
    if (name == "KP1") keys.push_back({name, Qt::Key_1, Qt::KeypadModifier, QStringLiteral("1")});
    if (name == "KP+") keys.push_back({name, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+")});
    if (name == "1") keys.push_back({name, Qt::Key_1, Qt::NoModifier, QStringLiteral("1")});
    if (name == "BS") keys.push_back({name, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8))});
    from = comma + 1;
  }
  return keys;
}

class Probe : public QObject {
 public:
  Probe() : mode_(Env("QUORIX_PROBE")) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      ++frames_;
    }
    if (event->type() == QEvent::Expose && !exposed_ && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
      exposed_ = true;
      mapped_ = Now();
      window_ = static_cast<QWindow*>(watched);
      // Posted now, so it runs once the expose (and the frame it paints) has been handled.
      QMetaObject::invokeMethod(this, [this] { FirstFrame(); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void FirstFrame() {
    const long long painted = Now();
    if (mode_ == "start") Finish(std::to_string(mapped_) + " " + std::to_string(painted) + "\n");
    if (mode_ == "start-count") Finish("counted\n");
    if (mode_ == "keys" || mode_ == "keys-count" || mode_ == "shot") {
      QTimer::singleShot(0, this, [this] { TypeKeys(); });
      return;
    }
    Finish("unknown QUORIX_PROBE\n");
  }

  void TypeKeys() {
    // The keys go where the window system would send them: to the active window.
    for (int i = 0; i < 1000 && window_ && !window_->isActive(); ++i) {
      window_->requestActivate();
      QApplication::processEvents();
    }
    const std::vector<Key> keys = KeysOf(Env("QUORIX_PROBE_KEYS"));
    const int cycles = std::max(1, std::atoi(Env("QUORIX_PROBE_CYCLES").c_str()));
    const bool counting = mode_ == "keys-count";
    const std::string counted = "," + Env("QUORIX_PROBE_COUNT") + ",";
    std::vector<std::vector<double>> times(keys.size());
    std::vector<int> frames(keys.size(), 0);
    for (int cycle = 0; cycle < cycles + 3; ++cycle) {
      const bool measured = cycle >= 3;
      for (std::size_t k = 0; k < keys.size(); ++k) {
        const Key& key = keys[k];
        const bool count = counting && counted.find("," + key.name + ",") != std::string::npos;
        const int framesBefore = frames_;
        if (measured && count) CALLGRIND_TOGGLE_COLLECT;
        const long long down = Now();
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(window_, &press);
        QCoreApplication::processEvents();
        const long long shown = Now();
        if (measured) {
          times[k].push_back(static_cast<double>(shown - down) / 1000.0);
          frames[k] += frames_ - framesBefore;
        }
        QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(window_, &release);
        QCoreApplication::processEvents();
        if (measured && count) CALLGRIND_TOGGLE_COLLECT;
      }
    }
    if (mode_ == "shot") {
      window_->screen()->grabWindow(window_->winId()).save(QString::fromStdString(Env("QUORIX_PROBE_OUT")), "PNG");
      _exit(0);
    }
    std::string text;
    for (std::size_t k = 0; k < keys.size(); ++k) {
      std::sort(times[k].begin(), times[k].end());
      char line[160];
      std::snprintf(line, sizeof line, "%s %.3f %.3f\n", keys[k].name.c_str(), times[k][times[k].size() / 2],
                    static_cast<double>(frames[k]) / cycles);
      text += line;
    }
    Finish(text);
  }

  std::string mode_;
  bool exposed_ = false;
  long long mapped_ = 0;
  QWindow* window_ = nullptr;
  int frames_ = 0;  // update requests handled by top-level widgets (each one a frame)
};

void Install() {
  if (Env("QUORIX_PROBE").empty()) return;
  // Preloaded into every process the program starts too; only the first one measures.
  unsetenv("LD_PRELOAD");
  qApp->installEventFilter(new Probe);
  if (Env("QUORIX_PROBE_PALETTE") == "dark") {
    QPalette dark;
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
      for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase}) {
        dark.setColor(group, role, QColor(53, 53, 53));
      }
      dark.setColor(group, QPalette::Base, QColor(42, 42, 42));
      for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(group, role, QColor(235, 235, 235));
      }
    }
    QApplication::setPalette(dark);
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
