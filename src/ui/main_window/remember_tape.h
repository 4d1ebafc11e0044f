// File > Remember Tape: when on (a key of "Main Settings", off when the file lacks it), closing
// keeps the tape, the calculator's state and the correction record in
// $XDG_DATA_HOME/Quorix/, and the next start puts them back. A file that cannot be read is
// moved aside (the newest three of those are kept) and the tape starts empty, with a one-line
// message.
//
// One window at a time keeps the remembered tape: the first to start with Remember Tape on (or
// to turn it on) holds a lock on "Remembered tape.lock" beside it while it runs, and only that
// window puts the tape back and writes it. Another window starts as if Remember Tape were off,
// says so in its status bar, and at close asks about its tape as any window does.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

#include "core/engine/remembered_tape.h"
#include "ui/main_window/load_progress_bar.h"

class QWidget;

namespace quorix {

struct CalculatorSession;
class FileLock;
class StatusBar;

class RememberTape {
  Q_DECLARE_TR_FUNCTIONS(RememberTape)

 public:
  RememberTape(QWidget& owner, CalculatorSession& session, StatusBar& status);
  ~RememberTape();
  RememberTape(const RememberTape&) = delete;
  RememberTape& operator=(const RememberTape&) = delete;

  // As "Main Settings" said when this was made, or as the menu item last set it: the file is
  // read once, and written when the menu item changes it.
  bool On() const { return on_; }
  // The menu item: turns it on or off and stores that. Turning it on takes the remembered tape
  // for this window, when no other window keeps it; turning it off lets it go.
  void Toggle();
  // At start-up, once the window is on the screen, when on: takes the remembered tape and puts
  // it back, with Load Tape's progress bar when that takes longer than the delay; Cancel leaves
  // it for the next start. Anything to say goes to the status bar, or for a damaged file to a
  // message that holds nothing back.
  void RestoreAtStart();
  static constexpr int kDefaultProgressDelayMs = LoadProgressBar::kDefaultDelayMs;
  void SetProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }
  // What closing does once KeepAtClose has run.
  enum class Closing {
    Kept,   // the file was written: nothing is lost and there is nothing to ask
    Ask,    // nothing was kept (off, or a failure already told): the ordinary question follows
    Close,  // answered here: saved as a file, or closed without keeping
    Stay,   // answered here: Cancel
  };
  // At close, when on and this window keeps the remembered tape: writes the file. A tape too
  // large to be read back is not written; the user is told so and asked to save it as a file
  // instead (`saveAsFile` asks for the file and saves; true when it did), to close without
  // keeping it, or to cancel.
  Closing KeepAtClose(const std::function<bool()>& saveAsFile);
  // What can be remembered (a test makes it small).
  void SetBounds(const RememberedTapeBounds& bounds) { bounds_ = bounds; }

  // Where the tape is kept ("Remembered tape.lock" beside it is the lock of the window that
  // keeps it).
  static QString FilePath();

 private:
  // Takes the lock; false (and said) when another window has it or it cannot be had.
  bool TakeForThisWindow();
  // A message over the window; a path given stands on a line of its own.
  void Tell(const QString& text, const QString& path = {});

  QWidget& owner_;
  CalculatorSession& session_;
  StatusBar& status_;
  bool on_;
  std::unique_ptr<FileLock> lock_;  // held while this window keeps the remembered tape
  int progressDelayMs_ = kDefaultProgressDelayMs;
  bool damagedInPlace_ = false;  // a damaged file stayed where it was
  RememberedTapeBounds bounds_;
};

}  // namespace quorix
