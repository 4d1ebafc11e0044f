// File > Remember Tape: when on (a key of "Main Settings", off when the file lacks it), closing
// keeps the tape, the calculator's state and the correction record in
// $XDG_DATA_HOME/Quorix/, and the next start puts them back. A file that cannot be read is
// moved aside (the newest three of those are kept) and the tape starts empty, with a one-line
// message.
#pragma once

#include <QString>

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
  // At close, when on: writes the file. True when it was written, so nothing is lost and
  // there is nothing to ask.
  bool KeepAtClose();

  // Where the tape is kept.
  static QString FilePath();

 private:
  void Tell(const QString& text);

  QWidget& owner_;
  CalculatorSession& session_;
  bool damagedInPlace_ = false;  // a damaged file stayed where it was
};

}  // namespace quorix
