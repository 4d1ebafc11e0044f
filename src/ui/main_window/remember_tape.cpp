/*
 * Carries the tape from one run to the next in a single file, kept by one window at a time.
 * Holding lock_ is what makes a window the keeper: RestoreAtStart and Toggle try to take it, and
 * KeepAtClose writes only while it is held. RestoreAtStart reads the file before KeepAtClose
 * replaces it, and damagedInPlace_ links the two, so that an unreadable file still in its place is
 * not overwritten. KeepAtClose's result tells the caller whether the tape is kept, or whether to
 * close, stay open or ask.
 */
#include "ui/main_window/remember_tape.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/engine/remembered_tape.h"
#include "core/files/file_lock.h"
#include "core/settings/settings.h"
#include "ui/main_window/calculator_session.h"
#include "ui/main_window/status_bar.h"
#include "ui/toolkit/modal.h"

namespace quorix {

RememberTape::RememberTape(QWidget& owner, CalculatorSession& session, StatusBar& status)
    : owner_(owner),
      session_(session),
      status_(status),
      on_(session_.ini.ReadValue(kMainSection, kRememberTapeKey, "0") == "1") {}

RememberTape::~RememberTape() = default;

QString RememberTape::FilePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("Quorix/Remembered tape.qrt"));
}

void RememberTape::Toggle() {
  on_ = !on_;
  session_.ini.WriteValue(kMainSection, kRememberTapeKey, on_ ? "1" : "0");
  if (on_) {
    // The result is not needed: if another window holds the lock, the option stays on, lock_ stays
    // empty and KeepAtClose answers Ask.
    TakeForThisWindow();
  } else {
    lock_.reset();
  }
}

bool RememberTape::TakeForThisWindow() {
  if (lock_) return true;
  const QString folder = QFileInfo(FilePath()).absolutePath();
  // mkpath makes only the parents, so that mkdir below creates the last folder with mode 0700 from
  // the start. On later runs mkdir fails because the folder exists, which does no harm.
  QDir().mkpath(QFileInfo(folder).absolutePath());
  const QByteArray where = QFile::encodeName(folder);
  ::mkdir(where.constData(), 0700);  // the user's own folder, when it is new
  const std::string path = where.toStdString() + "/Remembered tape.lock";
  auto lock = std::make_unique<FileLock>(path);
  const int error = lock->TryTake(0);
  if (error == 0) {
    // Stored only after success, so a non-null lock_ means that this window is the keeper.
    lock_ = std::move(lock);
    return true;
  }
  // EAGAIN means that the lock is held elsewhere, an ordinary case that needs only a status bar
  // notice; other errors get a message box.
  if (error == EAGAIN) {
    status_.ShowNotice(
        tr("Another Quorix window keeps the remembered tape; this window's tape is not remembered."));
  } else {
    Tell(tr("The remembered tape could not be taken for this window (%1: %2); its tape is not remembered.")
             .arg(QFile::decodeName(path.c_str()), QString::fromLocal8Bit(std::strerror(error))));
  }
  return false;
}

void RememberTape::RestoreAtStart() {
  if (!On() || !TakeForThisWindow()) return;
  const QString path = FilePath();
  // The remembered tape takes the place of the start-up's number-system line.
  session_.tape.Clear();
  LoadProgressBar progress(owner_, tr("Remember Tape"), tr("Putting back the remembered tape..."),
                           QStringLiteral("RestoreTapeProgress"), progressDelayMs_);
  const RememberedRead read =
      ReadRememberedTape(QFile::encodeName(path).toStdString(), session_.calculator,
                         [&](std::size_t done, std::size_t total) { return progress.Report(done, total); });
  progress.Close();
  switch (read) {
    case RememberedRead::Restored: return;
    case RememberedRead::Missing:
      status_.ShowNotice(tr("No remembered tape was found; the tape starts empty."));
      return;
    case RememberedRead::Cancelled:
      // Left as it is, and to the next window that starts.
      lock_.reset();
      status_.ShowNotice(tr("The remembered tape was not put back; it is kept for the next start."));
      return;
    case RememberedRead::Damaged: break;
  }
  // Kept aside under a name of its own, never deleted.
  const QString aside =
      path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  // QFile::rename does not replace an existing file, so if the name is taken the move fails and
  // the damaged file counts as still in place.
  const bool moved = QFile::rename(path, aside);
  if (moved) RemoveOldDamagedTapes(QFile::encodeName(path).toStdString());
  damagedInPlace_ = !moved;
  Tell(moved ? tr("The remembered tape could not be read, and the tape starts empty. It was kept as")
             : tr("The remembered tape could not be read, and the tape starts empty. It stays where it is:"),
       QDir::toNativeSeparators(moved ? aside : path));
}

RememberTape::Closing RememberTape::KeepAtClose(const std::function<bool()>& saveAsFile) {
  // A window that does not keep the remembered tape asks about its tape as any window does.
  if (!On() || !lock_) return Closing::Ask;
  const QString path = FilePath();
  // A damaged file that could not be moved aside is not written over.
  if (damagedInPlace_) return Closing::Ask;
  const int error = WriteRememberedTape(QFile::encodeName(path).toStdString(), session_.calculator, bounds_);
  if (error == 0) return Closing::Kept;
  if (error == EFBIG) {
    // The shift by 20 turns bytes into whole megabytes, rounded down: 8388608 is shown as 8.
    QMessageBox box(QMessageBox::Warning, tr("Remember Tape"),
                    tr("The tape is too large to be remembered (at most %1 lines and %2 MB of text are "
                                   "kept).\nSave it as a file instead?")
                        .arg(bounds_.lines)
                        .arg(bounds_.bytes >> 20),
                    QMessageBox::NoButton, &owner_);
    box.setObjectName(QStringLiteral("RememberTapeTooLarge"));
    QPushButton* save = box.addButton(tr("&Save as File..."), QMessageBox::AcceptRole);
    QPushButton* drop = box.addButton(tr("Close &Without Keeping"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    // Esc or closing the box counts as Cancel, and so ends in Stay.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == drop) return Closing::Close;
    // saveAsFile runs only when Save was clicked; if it returns false the window stays open, so
    // the tape is not lost with it.
    return box.clickedButton() == save && saveAsFile() ? Closing::Close : Closing::Stay;
  }
  QMessageBox box(QMessageBox::Warning, tr("Remember Tape"),
                  tr("The tape could not be kept in %1:\n%2")
                      .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error))),
                  QMessageBox::Ok, &owner_);
  box.setObjectName(QStringLiteral("RememberTapeFailed"));
  box.exec();
  // After the message the caller still asks about the tape, which leaves the user a chance to save
  // it elsewhere.
  return Closing::Ask;
}

void RememberTape::Tell(const QString& text, const QString& path) {
  // Over the window, which is on the screen by now; shown without waiting for the answer, so
  // that the start goes on (a file given on the command line is loaded meanwhile).
  auto* box = new QMessageBox(QMessageBox::Information, tr("Remember Tape"), text, QMessageBox::Ok, &owner_);
  if (!path.isEmpty()) SetTextAndPath(*box, text, path);
  box->setObjectName(QStringLiteral("RememberedTapeMessage"));
  // open returns at once and no pointer to the box is kept, so the box has to delete itself when
  // closed.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace quorix
