/*
 * Connects the window's calculator with its session journal and puts back tapes from sessions that
 * did not end cleanly. Construction starts the journal, Note hands on what changed, and the end
 * comes through Keep or through Remove and the destructor, with kept_ deciding between them. The
 * offers run modal boxes, whose event loop can let Keep in halfway, so kept_ is looked at again
 * after the question. While a tape is put back, restoring_ silences Note; afterwards the journal
 * starts afresh from the whole result.
 */
#include "ui/main_window/window_journal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/engine/calculator.h"
#include "core/engine/journal.h"
#include "ui/main_window/load_progress_bar.h"
#include "ui/main_window/status_bar.h"
#include "ui/toolkit/modal.h"

namespace quorix {
namespace {

std::string FolderOfEnvironment() { return JournalFolder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME")); }

// For messages: the path's bytes become text here, and the result is not used to open files.
QString Native(const std::string& path) { return QDir::toNativeSeparators(QFile::decodeName(path.c_str())); }

// "14:03", or "14:03 on Jan 05, 2025" for another day.
QString LastChange(std::int64_t seconds) {
  const QDateTime when = QDateTime::fromSecsSinceEpoch(seconds);
  QString text = when.toString(QStringLiteral("HH:mm"));
  if (when.date() != QDate::currentDate()) {
    text = WindowJournal::tr("%1 on %2")
               .arg(text, when.toString(WindowJournal::tr("MMM dd, yyyy")));
  }
  return text;
}

}  // namespace

QString WindowJournal::Folder() { return QFile::decodeName(FolderOfEnvironment().c_str()); }

WindowJournal::WindowJournal(QWidget& owner, Calculator& calc, StatusBar& status)
    : owner_(owner), calc_(calc), status_(status), journal_(FolderOfEnvironment()) {
  // A failed start does not stop the window: the user is told and the calculator works on without
  // a journal. The call stands in the body because TellFailure uses status_, journal_ and told_,
  // which are all set by then.
  if (const int error = journal_.Start(calc_); error != 0) TellFailure(error);
}

WindowJournal::~WindowJournal() {
  // After a clean close through Remove this asks for the removal a second time; after Keep neither
  // of them touches the journal.
  if (!kept_) journal_.Remove();
}

void WindowJournal::Note() {
  // Putting a tape back changes the calculator in many steps. Noting them would fill the journal
  // with half a tape, so Offer writes the finished state in one go instead.
  if (restoring_) return;
  if (const int error = journal_.Note(calc_); error != 0) TellFailure(error);
}

// The flag is set first because the destructor, Remove and a running offer all go by it. Note
// comes before Worked so that the last change is counted, and Flush comes last so that it covers
// that change too.
void WindowJournal::Keep() {
  kept_ = true;
  Note();
  if (!journal_.Worked()) {
    journal_.Remove();  // nothing since the start: nothing to offer back
    return;
  }
  journal_.Flush();
}

void WindowJournal::Remove() {
  if (!kept_) journal_.Remove();  // a close that a signal cut short keeps it
}

// Tells the user once in the window's life, however many later writes fail; otherwise a full disk
// would bring the notice back with every operation. The error is an errno value.
void WindowJournal::TellFailure(int error) {
  if (told_) return;
  told_ = true;
  const QString folder = journal_.Folder().empty() ? tr("(no home folder)") : Native(journal_.Folder());
  // EFBIG gets words of its own when there is a folder, since the system's text would speak of a
  // file and not of the tape. Other codes, and a missing folder, take the system's text.
  const QString reason = error == EFBIG && journal_.Folder().size() > 0 ? tr("the tape is too large to keep")
                                                                      : QString::fromLocal8Bit(std::strerror(error));
  status_.ShowNotice(tr("This window's work cannot be kept in %1 (%2); if Quorix ends unexpectedly, "
                                    "it is lost. Save the tape to keep it.")
                         .arg(folder, reason));
}

// Journals set aside earlier are removed before the offers begin. The other way round, one
// discarded in this run would be deleted at once instead of lasting until the next start.
void WindowJournal::OfferLeftJournals() {
  const std::string folder = journal_.Folder();
  // Those discarded at the start before go now.
  RemoveJournalsSetAside(folder);
  std::vector<LeftJournal> left = TakeLeftJournals(folder, journal_.Path());
  // Goes on past journals that were empty, unreadable, discarded or refused, and stops at the
  // first one restored. With three left and the second restored, i is 1 and 2 < 3, so the notice
  // tells of the third. kept_ is tested in each round because a box shown by Offer may have let
  // Keep in.
  for (std::size_t i = 0; i < left.size() && !kept_; ++i) {
    if (!Offer(left[i])) continue;
    if (i + 1 < left.size()) {
      status_.ShowNotice(tr("Another Quorix did not close properly either: its tape is offered at the next start."));
    }
    break;
  }
}

// False means that this journal did not become the window's tape, whatever the reason, and the
// caller may try the next. The file is removed in two cases alone: it held no work, or its tape
// has been put back.
bool WindowJournal::Offer(LeftJournal& left) {
  RememberedContent content;
  const JournalRead read = ReadJournal(left.Text(), content);
  if (read.outcome == JournalRead::Outcome::Empty) {
    left.Remove();  // nothing was worked on
    return false;
  }
  if (read.outcome == JournalRead::Outcome::Unreadable) {
    // An empty result means that the journal could not be moved, so the message below names the
    // old path and does not promise a removal at the next start.
    const std::string aside = left.SetAside();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quorix"), QString(), QMessageBox::Ok, &owner_);
    SetTextAndPath(box,
                   aside.empty() ? tr("Quorix did not close properly, but the journal of its tape cannot be "
                                                  "read. It stays as")
                                 : tr("Quorix did not close properly, but the journal of its tape cannot be "
                                                  "read. It is kept until the next start as"),
                   Native(aside.empty() ? left.Path() : aside));
    box.setObjectName(QStringLiteral("JournalUnreadable"));
    box.exec();
    return false;
  }
  QString text = tr("Quorix did not close properly. Restore the tape it had (%1, last change at %2)?")
                     .arg(read.lines == 1 ? tr("1 line") : tr("%1 lines").arg(read.lines),
                          LastChange(left.Modified()));
  if (read.damagedTail) {
    text += tr("\n\nThe end of its journal is damaged: the tape comes back as it was at the last change "
                           "that was kept whole.");
  }
  QMessageBox box(QMessageBox::Question, QStringLiteral("Quorix"), text, QMessageBox::NoButton, &owner_);
  box.setObjectName(QStringLiteral("RestoreJournalQuestion"));
  QPushButton* restore = box.addButton(tr("&Restore"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(tr("&Discard"), QMessageBox::RejectRole);
  restore->setObjectName(QStringLiteral("Restore"));
  discard->setObjectName(QStringLiteral("Discard"));
  box.setDefaultButton(restore);
  // Escape or closing the box counts as Discard, which sets the journal aside and does not delete
  // it, so a slip can still be mended until the next start.
  box.setEscapeButton(discard);
  box.exec();
  if (kept_) return false;  // the program is ending: the journal stays as it is
  if (box.clickedButton() != restore) {
    left.SetAside();
    return false;
  }

  // Checked first on a calculator of its own, so that a journal whose record does not give its
  // tape changes nothing here.
  Tape scratchTape;
  Calculator scratch(scratchTape);
  if (PutBackRemembered(std::move(content), scratch) == false) {
    const std::string aside = left.SetAside();
    QMessageBox refused(QMessageBox::Warning, QStringLiteral("Quorix"),
                        tr("The tape could not be restored: its journal does not add up. It %1.")
                            .arg(aside.empty() ? tr("stays as %1").arg(Native(left.Path()))
                                               : tr("is kept as %1 until the next start").arg(Native(aside))),
                        QMessageBox::Ok, &owner_);
    refused.setObjectName(QStringLiteral("JournalUnreadable"));
    refused.exec();
    return false;
  }
  // Set before the tape is touched and cleared only when the restoring has ended, so that no Note
  // in between writes a partial tape.
  restoring_ = true;
  calc_.GetTape().Clear();
  LoadProgressBar progress(owner_, QStringLiteral("Quorix"), tr("Restoring the tape..."),
                           QStringLiteral("RestoreJournalProgress"), LoadProgressBar::kDefaultDelayMs);
  // The content read first was moved into the trial run and is used up, so the journal is read
  // again for the real calculator.
  RememberedContent again;
  ReadJournal(left.Text(), again);
  const bool restored = PutBackRemembered(std::move(again), calc_,
                                          [&](std::size_t done, std::size_t total) {
                                            progress.Report(done, total);
                                            return true;  // half a tape back is no tape: it goes on
                                          });
  progress.Close();
  restoring_ = false;
  if (!restored) return false;
  // The window's own journal holds it all now; the old one goes.
  if (const int error = journal_.StartAfresh(calc_); error != 0) TellFailure(error);
  left.Remove();
  return true;
}

}  // namespace quorix
