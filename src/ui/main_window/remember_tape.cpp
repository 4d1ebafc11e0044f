#include "ui/main_window/remember_tape.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <cstring>

#include "core/engine/remembered_tape.h"
#include "core/settings/settings.h"
#include "ui/main_window/main_window.h"

namespace quorix {

QString RememberTape::FilePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
      .filePath(QStringLiteral("Quorix/Remembered tape.qrt"));
}

bool RememberTape::On() const { return session_.ini.ReadValue(kMainSection, kRememberTapeKey, "0") == "1"; }

void RememberTape::Toggle() { session_.ini.WriteValue(kMainSection, kRememberTapeKey, On() ? "0" : "1"); }

void RememberTape::RestoreAtStart() {
  if (!On()) return;
  const QString path = FilePath();
  // The remembered tape takes the place of the start-up's number-system line.
  session_.tape.Clear();
  switch (ReadRememberedTape(QFile::encodeName(path).toStdString(), session_.calculator)) {
    case RememberedRead::Restored: return;
    case RememberedRead::Missing:
      Tell(QStringLiteral("No remembered tape was found; the tape starts empty."));
      return;
    case RememberedRead::Damaged: break;
  }
  // Kept aside under a name of its own, never deleted.
  const QString aside =
      path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  const bool moved = QFile::rename(path, aside);
  if (moved) RemoveOldDamagedTapes(QFile::encodeName(path).toStdString());
  damagedInPlace_ = !moved;
  Tell(moved ? QStringLiteral("The remembered tape could not be read; it was kept as %1 and the tape starts empty.")
                   .arg(QDir::toNativeSeparators(aside))
             : QStringLiteral("The remembered tape %1 could not be read; the tape starts empty.")
                   .arg(QDir::toNativeSeparators(path)));
}

RememberTape::Closing RememberTape::KeepAtClose(const std::function<bool()>& saveAsFile) {
  if (!On()) return Closing::Ask;
  const QString path = FilePath();
  // A damaged file that could not be moved aside is not written over.
  if (damagedInPlace_) return Closing::Ask;
  const int error = WriteRememberedTape(QFile::encodeName(path).toStdString(), session_.calculator, bounds_);
  if (error == 0) return Closing::Kept;
  if (error == EFBIG) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Remember Tape"),
                    QStringLiteral("The tape is too large to be remembered (at most %1 lines and %2 MB of text are "
                                   "kept).\nSave it as a file instead?")
                        .arg(bounds_.lines)
                        .arg(bounds_.bytes >> 20),
                    QMessageBox::NoButton, &owner_);
    box.setObjectName(QStringLiteral("RememberTapeTooLarge"));
    QPushButton* save = box.addButton(QStringLiteral("&Save as File..."), QMessageBox::AcceptRole);
    QPushButton* drop = box.addButton(QStringLiteral("Close &Without Keeping"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == drop) return Closing::Close;
    return box.clickedButton() == save && saveAsFile() ? Closing::Close : Closing::Stay;
  }
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Remember Tape"),
                  QStringLiteral("The tape could not be kept in %1:\n%2")
                      .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(error))),
                  QMessageBox::Ok, &owner_);
  box.setObjectName(QStringLiteral("RememberTapeFailed"));
  box.exec();
  return Closing::Ask;
}

void RememberTape::Tell(const QString& text) {
  // After the window is on the screen, so the message has its owner to stand over.
  QTimer::singleShot(0, &owner_, [this, text] {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Remember Tape"), text, QMessageBox::Ok, &owner_);
    box.setObjectName(QStringLiteral("RememberedTapeMessage"));
    box.exec();
  });
}

}  // namespace quorix
