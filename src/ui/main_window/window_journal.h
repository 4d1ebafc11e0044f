// The window's session journal (core/engine/session_journal.h): every operation is kept in
// $XDG_STATE_HOME/Quorix/ as it is done, so that a crash or a kill loses nothing. At start the
// journals of windows that did not close properly are offered back one by one (Restore or
// Discard; a discarded one is kept aside until the next start). A clean close removes the
// window's journal; an end by SIGTERM or SIGHUP keeps it, for the next start to offer. When the
// journal cannot be written (a full disk, a read-only folder, no home), the status bar says so
// once and the calculator goes on.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>

#include "core/engine/session_journal.h"

class QWidget;

namespace quorix {

class Calculator;
class StatusBar;

class WindowJournal {
  Q_DECLARE_TR_FUNCTIONS(WindowJournal)

 public:
  // Starts the window's journal with the calculator (and its tape) as it is.
  WindowJournal(QWidget& owner, Calculator& calc, StatusBar& status);
  // Removes the journal, unless it is kept.
  ~WindowJournal();
  WindowJournal(const WindowJournal&) = delete;
  WindowJournal& operator=(const WindowJournal&) = delete;

  // After every operation: what it changed goes to the journal.
  void Note();
  // At start, once the window is up: offers back the journals that windows which did not close
  // properly left. The first one restored ends the offers; the others wait for the next start.
  void OfferLeftJournals();
  // The program ends without closing (SIGTERM, SIGHUP): the journal is written whole, flushed
  // and kept (unless nothing was done since the start), and nothing more is offered or asked.
  void Keep();
  // A clean close: the journal goes (unless Keep came first).
  void Remove();

  // Where journals are kept ($XDG_STATE_HOME/Quorix, ~/.local/state/Quorix); empty when nowhere.
  static QString Folder();
  SessionJournal& Journal() { return journal_; }

 private:
  void TellFailure(int error);
  // Offers one journal; true when it was restored.
  bool Offer(LeftJournal& left);

  QWidget& owner_;
  Calculator& calc_;
  StatusBar& status_;
  SessionJournal journal_;
  bool told_ = false;       // the status bar said that the work cannot be kept
  bool kept_ = false;       // ended by a signal: the journal stays
  bool restoring_ = false;  // a journal is being put back: nothing to note meanwhile
};

}  // namespace quorix
