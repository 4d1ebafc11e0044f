/*
 * Carries out the commands that treat the tape as a document. The find commands go straight to the
 * find bar and the export to its own object, while the commands for a single line first ask
 * ChosenLine which line they act on. Copying reads the tape and fills the clipboard, Use Number
 * hands the line's index to the calculator, and an edited note is written back to the tape. A
 * command that cannot act says why through Refuse.
 */
#include "ui/main_window/tape_document_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

#include "core/engine/calculator.h"
#include "core/tape/tape_file.h"
#include "core/tape/tape_line.h"
#include "ui/main_window/find_bar.h"
#include "ui/main_window/tape_view.h"
#include "ui/toolkit/modal.h"
#include "ui/toolkit/text_codec.h"
#include "ui/windows/note_window.h"

namespace quorix {

// The find bar is created as a child of the view's parent widget, so Qt deletes it with that
// widget and this class keeps only a plain pointer.
TapeDocumentCommands::TapeDocumentCommands(QWidget& owner, Calculator& calculator, TapeView& view,
                                           NumberConvention convention, TapeExport::Folders folders,
                                           std::function<void()> focusBack)
    : owner_(owner), calculator_(calculator), view_(view), export_(owner, calculator, std::move(folders)) {
  findBar_ = new FindBar(view_, std::move(convention), std::move(focusBack), view_.parentWidget());
}

bool TapeDocumentCommands::HoldsFocus() const { return findBar_->HoldsFocus(); }

void TapeDocumentCommands::OpenFind() { findBar_->Open(); }
void TapeDocumentCommands::FindNext() { findBar_->FindNext(); }
void TapeDocumentCommands::FindPrevious() { findBar_->FindPrevious(); }
void TapeDocumentCommands::ExportTape() { export_.Export(); }

std::optional<std::size_t> TapeDocumentCommands::ChosenLine() const {
  const Tape& tape = calculator_.GetTape();
  if (tape.Count() == 0) return std::nullopt;
  return view_.HasSelection() ? view_.SelectedRow() : std::min(tape.CurrentLine(), tape.Count() - 1);
}

void TapeDocumentCommands::CopyLine() {
  const std::optional<std::size_t> line = ChosenLine();
  // No line at all and a line without a number both end as an empty view, so one refusal covers
  // both.
  const std::string_view number = line ? ReadTapeLine(calculator_.GetTape().Line(*line)).number : std::string_view{};
  if (number.empty()) {
    Refuse(tr("Copy Line"), tr("This line shows no number to copy."));
    return;
  }
  QGuiApplication::clipboard()->setText(ToQString(view_.Shown(number)));  // as the line shows it
}

void TapeDocumentCommands::CopyTape() {
  std::optional<std::string> text = TapeFileText(calculator_.GetTape(), calculator_.DisplayText(),
                                                 calculator_.State().lastTotal, CurrentLocalDateTime());
  if (!text) {
    Refuse(tr("Copy Tape"),
           tr("The tape is too large to copy (more than 4,000,000 lines or 256 MB of text)."));
    return;
  }
  // Text on the clipboard ends its lines as the desktop's text does.
  QString copied = ToQString(*text);
  copied.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QGuiApplication::clipboard()->setText(copied);
}

void TapeDocumentCommands::UseNumber() {
  const std::optional<std::size_t> line = ChosenLine();
  if (!line || !calculator_.UseLineNumber(*line)) {
    Refuse(tr("Use Number"), tr("This line shows no number that can be entered here."));
  }
}

void TapeDocumentCommands::EditNote() {
  const std::optional<std::size_t> line = ChosenLine();
  Tape& tape = calculator_.GetTape();
  if (!line || !CanCarryNote(tape.Line(*line))) {
    Refuse(tr("Note"), tr("Only a tape line that shows a number can carry a note."));
    return;
  }
  NoteWindow window(ToQString(tape.Line(*line)), ToQString(tape.Note(*line)), &owner_);
  if (RunModal(window, nullptr) != QDialog::Accepted) return;
  // Reached only when the dialog was accepted, so cancelling leaves the old note as it was.
  tape.SetNote(*line, ToCp1252(window.Note()));
}

void TapeDocumentCommands::Refuse(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, &owner_);
  box.setObjectName(QStringLiteral("TapeLineRefused"));
  RunModal(box, nullptr);
}

}  // namespace quorix
