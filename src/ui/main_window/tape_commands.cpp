#include "ui/main_window/tape_commands.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>

#include "core/engine/qtape_file.h"
#include "core/settings/settings.h"
#include "core/tape/tape_file.h"
#include "core/tape/tape_print.h"
#include "ui/main_window/calculator_session.h"
#include "ui/main_window/load_progress_bar.h"
#include "ui/main_window/tape_printing.h"
#include "ui/main_window/tape_view.h"
#include "ui/toolkit/modal.h"
#include "ui/toolkit/text_codec.h"

namespace quorix {
namespace {

// The file types of the tape's dialogs.
QString TextFilter() { return TapeCommands::tr("Text files (*.txt)"); }
QString QuorixTapeFilter() { return TapeCommands::tr("Quorix tapes (*.qtape)"); }
QString AllFilter() { return TapeCommands::tr("All files (*.*)"); }

// A message box over the owner, found by tests under objectName.
int Tell(QWidget& owner, QMessageBox::Icon icon, const QString& title, const QString& text, const char* objectName) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, &owner);
  box.setObjectName(QString::fromLatin1(objectName));
  return box.exec();
}

// "The tape could not be saved to <path>:\n<the system's reason>" (`text`), and the same for loading.
void TellFailure(QWidget& owner, const QString& title, const QString& text, const QString& path,
                 const std::string& reason, const char* objectName) {
  Tell(owner, QMessageBox::Warning, title,
       text.arg(QDir::toNativeSeparators(path), QCoreApplication::translate("TapeFile", reason.c_str())),
       objectName);
}

// The file Save Tape writes, and in which form.
struct ChosenFile {
  QString path;
  TapeFileKind kind = TapeFileKind::Text;
};

// The tape's file dialog, for saving (any name, "txt" or "qtape" added as the file type says)
// or opening (an existing file of either kind). Saving suggests "Tape YYYY-MM-DD.txt". The
// chosen file, an empty path when none was chosen.
enum class TapeDialog { Save, Open };
ChosenFile AskForTapeFile(QWidget& owner, TapeDialog kind, const QString& folder) {
  const bool save = kind == TapeDialog::Save;
  QFileDialog dialog(&owner, save ? TapeCommands::tr("Save File As") : TapeCommands::tr("Open Tape File"), folder);
  dialog.setNameFilters({TextFilter(), QuorixTapeFilter(), AllFilter()});
  dialog.setObjectName(save ? QStringLiteral("SaveTapeDialog") : QStringLiteral("LoadTapeDialog"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  if (save) {
    dialog.selectFile(SuggestedTapeName(QDate::currentDate()));
    // The file type chosen gives the suffix added, and the suggested name follows it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
      const bool quorix = filter == QuorixTapeFilter();
      dialog.setDefaultSuffix(quorix ? QStringLiteral("qtape") : QStringLiteral("txt"));
      if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        QString text = name->text();
        const QString from = quorix ? QStringLiteral(".txt") : QStringLiteral(".qtape");
        if (text.endsWith(from)) {
          text.chop(from.size());
          name->setText(text + (quorix ? QStringLiteral(".qtape") : QStringLiteral(".txt")));
        }
      }
    });
  }
  if (RunModal(dialog, nullptr) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  ChosenFile chosen;
  chosen.path = dialog.selectedFiles().constFirst();
  // A name that says .qtape is saved as one whatever type is chosen, as is any name under that type.
  if (dialog.selectedNameFilter() == QuorixTapeFilter() || chosen.path.endsWith(QStringLiteral(".qtape"))) {
    chosen.kind = TapeFileKind::QuorixTape;
  }
  return chosen;
}

}  // namespace

QString TapeCommands::StartFolder() const {
  const QString last = QFile::decodeName(QByteArray::fromStdString(session_.ini.ReadValue(kMainSection, kLastFolderKey, "")));
  if (!last.isEmpty() && QDir::isAbsolutePath(last) && QFileInfo(last).isDir()) return last;
  return QDir::currentPath();
}

void TapeCommands::RememberFolderOf(const QString& path) {
  const std::string folder = QFile::encodeName(QFileInfo(path).absolutePath()).toStdString();
  // A folder the file could not give back whole (a line break, or longer than a value is read)
  // is not written; the one before stays.
  if (folder.size() >= 512 || folder.find_first_of("\r\n") != std::string::npos) return;
  if (session_.ini.ReadValue(kMainSection, kLastFolderKey, "") != folder) {
    session_.ini.WriteValue(kMainSection, kLastFolderKey, folder);
  }
}

QString SuggestedTapeName(const QDate& today) {
  return QStringLiteral("Tape %1.txt").arg(today.toString(QStringLiteral("yyyy-MM-dd")));
}

bool TapeCommands::Save() {
  const ChosenFile chosen = AskForTapeFile(owner_, TapeDialog::Save, StartFolder());
  return !chosen.path.isEmpty() && SaveTo(chosen.path, chosen.kind);
}

bool TapeCommands::SaveTo(const QString& path, TapeFileKind kind) {
  Calculator& calculator = session_.calculator;
  const std::string name = QFile::encodeName(path).toStdString();
  const TapeFileResult result =
      kind == TapeFileKind::QuorixTape
          ? SaveQuorixTape(name, calculator)
          : SaveTapeFile(name, session_.tape, calculator.DisplayText(), calculator.State().lastTotal,
                         CurrentLocalDateTime());
  if (!result.ok) {
    TellFailure(owner_, tr("Save Tape"), tr("The tape could not be saved to %1:\n%2"), path, result.error,
                "SaveTapeFailed");
    return false;
  }
  session_.tape.MarkSaved();
  RememberFolderOf(path);
  if (fileUsed_) fileUsed_(path);
  Tell(owner_, QMessageBox::Information, tr("Save Tape"),
       tr("File was saved as: ") + QDir::toNativeSeparators(path), "TapeSaved");
  return true;
}

void TapeCommands::Load() {
  const ChosenFile chosen = AskForTapeFile(owner_, TapeDialog::Open, StartFolder());
  if (!chosen.path.isEmpty()) LoadFrom(chosen.path);
}

bool TapeCommands::LoadFrom(const QString& path) {
  // A progress bar only for a load that is still going after the delay (a large file or a
  // slow disk); until then the load runs without turning the event loop.
  LoadProgressBar progress(owner_, tr("Load Tape"), tr("Loading the tape..."),
                        QStringLiteral("LoadTapeProgress"), progressDelayMs_);
  // A tape text file or a Quorix tape, told apart by what it holds.
  const TapeReadResult result = LoadAnyTapeFile(QFile::encodeName(path).toStdString(), session_.calculator,
                                                [&](std::size_t done, std::size_t total) {
                                                  return progress.Report(done, total);
                                                });
  progress.Close();
  if (result.cancelled) return false;
  if (!result.ok) {
    TellFailure(owner_, tr("Load Tape"), tr("The tape could not be loaded from %1:\n%2"), path, result.error,
                "LoadTapeFailed");
    return false;
  }
  // The loaded lines count as saved; lines the tape had and never saved still do not
  // (LoadAnyTapeFile keeps that), so closing still asks about them.
  RememberFolderOf(path);
  if (fileUsed_) fileUsed_(path);
  return true;
}

void TapeCommands::Print() {
  PrintJob job;
  job.owner = &owner_;
  job.documentName = QString::fromLatin1(kPrintDocumentName);
  // Offered in the folder last used when only printing to a file is possible.
  job.pdfFile = QDir(StartFolder()).absoluteFilePath(QStringLiteral("Quorix tape.pdf"));
  job.fontFace = QString::fromLatin1(kPrintFontFace);
  job.runModal = [](QDialog& dialog) { return RunModal(dialog, nullptr); };
  job.lines = [this] {
    std::vector<PrintedLine> lines;
    for (const PrintLine& line : PrintoutLines(session_.tape, CurrentLocalDateTime())) {
      lines.push_back({ToQString(line.text), TapeView::TextColour(line.colour), ToQString(line.note)});
    }
    return lines;
  };
  QString outputFile, error;
  switch (PrintWithModule(job, outputFile, error)) {
    case PrintResult::Printed:
      if (!outputFile.isEmpty()) RememberFolderOf(outputFile);
      break;
    case PrintResult::Cancelled: break;
    case PrintResult::NoModule: {
      QMessageBox box(QMessageBox::Warning, tr("Print Tape"),
                      tr("The tape cannot be printed: Quorix's printing module (%1) was not found or "
                         "could not be loaded. Reinstalling Quorix puts it back.\n\n%2")
                          .arg(QString::fromLatin1(kPrintModuleName), error),
                      QMessageBox::Ok, &owner_);
      box.setObjectName(QStringLiteral("PrintModuleMissing"));
      RunModal(box, nullptr);
      break;
    }
  }
}

bool TapeCommands::MayClose() {
  if (!session_.tape.HasUnsavedLines()) return true;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Quorix"), tr("Save the tape before closing?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, &owner_);
  box.setObjectName(QStringLiteral("SaveBeforeClosing"));
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  const int answer = box.exec();
  return answer == QMessageBox::No || (answer == QMessageBox::Yes && Save());
}

}  // namespace quorix
