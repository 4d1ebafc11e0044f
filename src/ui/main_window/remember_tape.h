// File > Remember Tape: when on (a key of "Main Settings", off when the file lacks it), closing
// keeps the tape, the calculator's state and the correction record in
// $XDG_DATA_HOME/Quorix/, and the next start puts them back. A file that cannot be read is
// moved aside (the newest three of those are kept) and the tape starts empty, with a one-line
// message.
#pragma once

#include <QString>
#include <functional>

#include "core/engine/remembered_tape.h"

class QWidget;

namespace quorix {

struct CalculatorSession;

class RememberTape {
 public:
  RememberTape(QWidget& owner, CalculatorSession& session) : owner_(owner), session_(session) {}
  RememberTape(const RememberTape&) = delete;
  RememberTape& operator=(const RememberTape&) = delete;

  bool On() const;
  // The menu item: turns it on or off and stores that.
  void Toggle();
  // At start-up, when on: the remembered tape comes back (after the settings are applied).
  void RestoreAtStart();
  // What closing does once KeepAtClose has run.
  enum class Closing {
    Kept,   // the file was written: nothing is lost and there is nothing to ask
    Ask,    // nothing was kept (off, or a failure already told): the ordinary question follows
    Close,  // answered here: saved as a file, or closed without keeping
    Stay,   // answered here: Cancel
  };
  // At close, when on: writes the file. A tape too large to be read back is not written; the
  // user is told so and asked to save it as a file instead (`saveAsFile` asks for the file and
  // saves; true when it did), to close without keeping it, or to cancel.
  Closing KeepAtClose(const std::function<bool()>& saveAsFile);
  // What can be remembered (a test makes it small).
  void SetBounds(const RememberedTapeBounds& bounds) { bounds_ = bounds; }

  // Where the tape is kept.
  static QString FilePath();

 private:
  void Tell(const QString& text);

  QWidget& owner_;
  CalculatorSession& session_;
  bool damagedInPlace_ = false;  // a damaged file stayed where it was
  RememberedTapeBounds bounds_;
};

}  // namespace quorix
