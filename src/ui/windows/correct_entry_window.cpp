/*
 * Builds a small dialog that offers three ways out and records which one was taken. Ok passes the
 * trimmed text to the opener's check and closes only if it is accepted; Remove entry closes
 * without any check; Cancel leaves the initial choice standing. The dialog changes no tape itself:
 * once it has closed, the opener reads Chosen() and, for a correction, NewNumber().
 */
#include "ui/windows/correct_entry_window.h"

#include <QLabel>
#include <QPushButton>

#include "ui/toolkit/colours.h"
#include "ui/toolkit/font_cache.h"
#include "ui/windows/form_fields.h"
#include "ui/windows/window_pictures.h"

namespace quorix {
namespace {

constexpr std::string_view kFont = "Tahoma,-12,0,0,0,400,0,0,0,0,3,2,1,34";

// Captions span x 8 to 92, which leaves 4 pixels before the fields at 96.
QLabel* Caption(const QString& text, int y, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(8, y, 84, 20);
  label->setFont(FontFromDescriptor(kFont));
  return label;
}

}  // namespace

CorrectEntryWindow::CorrectEntryWindow(const QString& line, const QString& number, const QString& system,
                                       Check check, QWidget* parent)
    : QDialog(parent), check_(std::move(check)) {
  setObjectName(QStringLiteral("QUORIX_CORRECT"));
  setWindowTitle(tr("Correct Entry"));
  setWindowIcon(WindowIcon("options"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setFixedSize(kClientWidth, kClientHeight);

  // Creation order is the Tab order: the new number, Remove entry, Cancel, Ok.
  number_ = new InputField(this);
  number_->setObjectName(QStringLiteral("NewNumber"));
  number_->setGeometry(96, 58, 196, 20);
  number_->setFont(FontFromDescriptor(kFont));
  number_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The limit holds for setText as well as for typing, so it also caps the number filled in below.
  number_->setMaxLength(40);
  number_->setText(number);

  remove_ = new QPushButton(tr("Remove entry"), this);
  remove_->setObjectName(QStringLiteral("RemoveEntry"));
  remove_->setGeometry(8, 110, 92, 28);
  remove_->setFont(FontFromDescriptor(kFont));
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setGeometry(224, 110, 68, 28);
  cancel_->setFont(FontFromDescriptor(kFont));
  ok_ = new QPushButton(tr("Ok"), this);
  ok_->setGeometry(152, 110, 68, 28);
  ok_->setFont(FontFromDescriptor(kFont));
  // Enter in the number field must mean Ok. With no explicit default, QDialog would pick the first
  // auto-default button in Tab order, which is Remove entry.
  ok_->setDefault(true);

  Caption(tr("Tape line"), 10, this);
  auto* shownLine = new ResultField(this);
  shownLine->setObjectName(QStringLiteral("TapeLine"));
  shownLine->setGeometry(96, 10, 196, 20);
  shownLine->setFont(FontFromDescriptor(kFont));
  shownLine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  shownLine->setText(line);
  // An empty system gives "Entered as"; "Hex" gives "Entered (Hex)".
  Caption(system.isEmpty() ? tr("Entered as") : tr("Entered (%1)").arg(system), 34, this);
  auto* entered = new ResultField(this);
  entered->setObjectName(QStringLiteral("EnteredNumber"));
  entered->setGeometry(96, 34, 196, 20);
  entered->setFont(FontFromDescriptor(kFont));
  entered->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  entered->setText(number);
  Caption(tr("New number"), 58, this);

  // Empty until a check fails. Its right edge, 8 + 284 = 292, meets that of the field above, 96 +
  // 196.
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("Problem"));
  problem_->setGeometry(8, 80, kClientWidth - 16, 16);  // right-aligned under the field, room to its left
  problem_->setFont(FontFromDescriptor(kFont));
  problem_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetFixedTextColour(*problem_, QColor(196, 0, 0), QPalette::Window);

  auto* separator = new QFrame(this);
  separator->setObjectName(QStringLiteral("Separator"));
  separator->setGeometry(8, 100, kClientWidth - 16, 2);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);

  // Goes through Ok() and not straight to accept, so a refused number keeps the dialog open.
  connect(ok_, &QPushButton::clicked, this, &CorrectEntryWindow::Ok);
  connect(remove_, &QPushButton::clicked, this, [this] {
    chosen_ = Choice::Remove;
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // The message goes at the first edit by the user; textEdited is not emitted for text set by the
  // program.
  connect(number_, &QLineEdit::textEdited, problem_, &QLabel::clear);
  number_->setFocus(Qt::OtherFocusReason);
  number_->selectAll();
}

QLineEdit* CorrectEntryWindow::NumberField() const { return number_; }

// The check and the opener both get the number from here, so what was checked is exactly what is
// entered.
QString CorrectEntryWindow::NewNumber() const { return number_->text().trimmed(); }

void CorrectEntryWindow::Ok() {
  // Without a check any text passes, even an empty one.
  if (check_ && !check_(NewNumber())) {
    problem_->setText(tr("Not a number that can be entered here"));
    number_->setFocus(Qt::OtherFocusReason);
    // Needed besides setFocus: when Enter triggered Ok the field already had the focus, so no
    // focus event comes to select the text.
    number_->selectAll();
    return;
  }
  // Set before accept(), whose signals may run code that reads Chosen() at once.
  chosen_ = Choice::Correct;
  accept();
}

}  // namespace quorix

// Its meta-object with it, apart from the other windows' (which the main window does not link).
#include "moc_correct_entry_window.cpp"
