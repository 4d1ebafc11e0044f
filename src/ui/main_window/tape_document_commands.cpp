#include "ui/main_window/tape_document_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "core/engine/calculator.h"
#include "core/tape/tape_file.h"
#include "core/tape/tape_line.h"
#include "ui/main_window/find_bar.h"
#include "ui/main_window/tape_view.h"
#include "ui/toolkit/modal.h"
#include "ui/toolkit/text_codec.h"

namespace quorix {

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
  const std::string_view number = line ? ReadTapeLine(calculator_.GetTape().Line(*line)).number : std::string_view{};
  if (number.empty()) {
    Refuse(QStringLiteral("Copy Line"), QStringLiteral("This line shows no number to copy."));
    return;
  }
  QGuiApplication::clipboard()->setText(ToQString(number));
}

void TapeDocumentCommands::CopyTape() {
  std::optional<std::string> text = TapeFileText(calculator_.GetTape(), calculator_.DisplayText(),
                                                 calculator_.State().lastTotal, CurrentLocalDateTime());
  if (!text) {
    Refuse(QStringLiteral("Copy Tape"),
           QStringLiteral("The tape is too large to copy (more than 4,000,000 lines or 256 MB of text)."));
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
    Refuse(QStringLiteral("Use Number"), QStringLiteral("This line shows no number that can be entered here."));
  }
}

void TapeDocumentCommands::EditNote() {
  const std::optional<std::size_t> line = ChosenLine();
  Tape& tape = calculator_.GetTape();
  if (!line || !CanCarryNote(tape.Line(*line))) {
    Refuse(QStringLiteral("Note"), QStringLiteral("Only a tape line that shows a number can carry a note."));
    return;
  }
  // The stock text window: the line shown above the field, Ok and Cancel.
  QInputDialog window(&owner_);
  window.setObjectName(QStringLiteral("QUORIX_NOTE"));
  window.setWindowTitle(QStringLiteral("Note"));
  window.setLabelText(QStringLiteral("Note on the tape line  %1").arg(ToQString(tape.Line(*line)).trimmed()));
  window.setTextValue(ToQString(tape.Note(*line)));
  if (auto* field = window.findChild<QLineEdit*>()) {
    field->setObjectName(QStringLiteral("Note"));
    field->setMaxLength(static_cast<int>(kMostNoteBytes));
    field->setPlaceholderText(QStringLiteral("Empty: no note"));
  }
  if (RunModal(window, nullptr) != QDialog::Accepted) return;
  tape.SetNote(*line, ToCp1252(window.textValue().trimmed()));
}

void TapeDocumentCommands::Refuse(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, &owner_);
  box.setObjectName(QStringLiteral("TapeLineRefused"));
  RunModal(box, nullptr);
}

}  // namespace quorix
