/*
 * Asks where to save the tape, writes it as CSV and reports the outcome. Export only gets a file
 * name from the dialog and passes it to ExportTo, which does the writing and can also be called
 * with a path directly.
 */
#include "ui/main_window/tape_export.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "core/engine/calculator.h"
#include "core/tape/tape_csv.h"
#include "ui/toolkit/modal.h"

namespace quorix {
namespace {

void Tell(QWidget& owner, QMessageBox::Icon icon, const QString& text, const char* objectName) {
  QMessageBox box(icon, TapeExport::tr("Export Tape"), text, QMessageBox::Ok, &owner);
  box.setObjectName(QString::fromLatin1(objectName));
  RunModal(box, nullptr);
}

}  // namespace

bool TapeExport::Export() {
  QFileDialog dialog(&owner_, tr("Export Tape"), folders_.start ? folders_.start() : QDir::currentPath(),
                     tr("CSV files (*.csv)"));
  dialog.setObjectName(QStringLiteral("ExportTapeDialog"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (RunModal(dialog, nullptr) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  return ExportTo(dialog.selectedFiles().constFirst());
}

bool TapeExport::ExportTo(const QString& path) {
  const std::vector<NumberSystemRun> systems = calculator_.NumberSystemRuns();
  const TapeFileResult result = ExportTapeCsv(QFile::encodeName(path).toStdString(), calculator_.GetTape(), systems);
  if (!result.ok) {
    // Both texts go into one arg() call, so a "%2" inside the path is not taken for the place of
    // the error text.
    Tell(owner_, QMessageBox::Warning,
         tr("The tape could not be exported to %1:\n%2")
             .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(result.error)),
         "ExportTapeFailed");
    return false;
  }
  // Reached only after a successful write, so a failed export leaves the remembered folder alone.
  // The callback gets the file's whole path and may be unset.
  if (folders_.remember) folders_.remember(path);
  Tell(owner_, QMessageBox::Information, tr("File was saved as: ") + QDir::toNativeSeparators(path),
       "TapeExported");
  return true;
}

}  // namespace quorix
