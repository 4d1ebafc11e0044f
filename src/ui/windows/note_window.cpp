/*
 * Shows one tape line read-only above an input for its note, and closes with accept on Ok or
 * reject on Cancel. Nothing is stored here: the caller passes in the line and the present note,
 * and reads Note() after the dialog is accepted.
 */
#include "ui/windows/note_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/toolkit/font_cache.h"
#include "ui/windows/form_fields.h"
#include "ui/windows/window_pictures.h"

namespace quorix {
namespace {

constexpr std::string_view kFont = "Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34";

QLabel* Caption(const QString& text, int y, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(8, y, 64, 20);
  label->setFont(FontFromDescriptor(kFont));
  return label;
}

}  // namespace

NoteWindow::NoteWindow(const QString& line, const QString& note, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("QUORIX_NOTE"));
  setWindowTitle(tr("Note"));
  setWindowIcon(WindowIcon("options"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(kClientWidth, kClientHeight);

  // Creation order is the Tab order: the note, Ok, Cancel.
  note_ = new InputField(this);
  note_->setObjectName(QStringLiteral("Note"));
  // The width leaves an 8-pixel right margin: 340 - 84 = 256, and 76 + 256 = 332. Cancel ends at
  // the same edge, 264 + 68 = 332.
  note_->setGeometry(76, 34, kClientWidth - 84, 20);
  note_->setFont(FontFromDescriptor(kFont));
  // Set before the text, so a longer note passed in is cut to kMostChars as well.
  note_->setMaxLength(kMostChars);
  note_->setText(note);
  note_->setPlaceholderText(tr("Empty: no note"));

  ok_ = new QPushButton(tr("Ok"), this);
  ok_->setGeometry(kClientWidth - 152, 64, 68, 28);
  ok_->setFont(FontFromDescriptor(kFont));
  ok_->setDefault(true);
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setGeometry(kClientWidth - 76, 64, 68, 28);
  cancel_->setFont(FontFromDescriptor(kFont));

  Caption(tr("Tape line"), 10, this);
  auto* shownLine = new ResultField(this);
  shownLine->setObjectName(QStringLiteral("TapeLine"));
  shownLine->setGeometry(76, 10, kClientWidth - 84, 20);
  shownLine->setFont(FontFromDescriptor(kFont));
  shownLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  shownLine->setText(line);
  Caption(tr("Note"), 34, this)->setBuddy(note_);

  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  note_->setFocus(Qt::OtherFocusReason);
  // With the old note selected, typing replaces it at once.
  note_->selectAll();
}

QLineEdit* NoteWindow::NoteField() const { return note_; }

// A note of blanks alone comes back empty, which counts as no note.
QString NoteWindow::Note() const { return note_->text().trimmed(); }

}  // namespace quorix

// Its meta-object with it, apart from the other windows' (which the main window does not link).
#include "moc_note_window.cpp"
