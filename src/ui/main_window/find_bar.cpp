/*
 * Searches the tape for what is typed in a bar that takes its room from the tape view. Typing, the
 * arrow buttons, Enter and the calls from outside all end in Step, which works out a starting line
 * from the view's selection, searches, and selects the line found; the selection is thus what
 * remembers where the search stands. Open and Close work as a pair around tapeRect_, the tape's
 * full size.
 */
#include "ui/main_window/find_bar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "ui/main_window/key_table.h"
#include "ui/main_window/tape_view.h"
#include "ui/toolkit/font_cache.h"
#include "ui/toolkit/text_codec.h"

namespace quorix {
namespace {

// The gap left between the tape and the bar.
constexpr int kGap = 2;

// With no focus policy the buttons leave the keyboard focus in the field when clicked, so typing,
// Enter and Esc go on working there.
QToolButton* BarButton(QWidget* parent, const QString& name, const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setAccessibleName(tip);
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFixedSize(18, FindBar::kHeight - 2);
  return button;
}

}  // namespace

FindBar::FindBar(TapeView& view, NumberConvention convention, std::function<void()> closed, QWidget* parent)
    : QWidget(parent), view_(view), convention_(std::move(convention)), closed_(std::move(closed)) {
  setObjectName(QStringLiteral("FindBar"));
  setAccessibleName(tr("Find on the tape"));
  setAutoFillBackground(true);
  setFont(FontFromDescriptor(kFontTahoma11));
  field_ = new QLineEdit(this);
  field_->setObjectName(QStringLiteral("FindField"));
  field_->setAccessibleName(tr("Number to find"));
  field_->setPlaceholderText(tr("Number to find"));
  field_->setClearButtonEnabled(false);
  field_->installEventFilter(this);
  place_ = new QLabel(this);
  place_->setObjectName(QStringLiteral("FindPlace"));
  place_->setAccessibleName(tr("Matches"));
  previous_ = BarButton(this, QStringLiteral("FindPrevious"), tr("Previous match (Shift+F3)"));
  previous_->setArrowType(Qt::UpArrow);
  next_ = BarButton(this, QStringLiteral("FindNext"), tr("Next match (F3)"));
  next_->setArrowType(Qt::DownArrow);
  close_ = BarButton(this, QStringLiteral("FindClose"), tr("Close (Esc)"));
  close_->setText(QString(QChar(0x00D7)));

  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 1, 0, 1);
  row->setSpacing(2);
  row->addWidget(field_, 1);
  row->addWidget(place_);
  row->addWidget(previous_);
  row->addWidget(next_);
  row->addWidget(close_);

  // textEdited reports the user's edits but not setText, so filling the field from code starts no
  // search.
  connect(field_, &QLineEdit::textEdited, this, [this] { Step(FindDirection::Next, From::Selected); });
  connect(previous_, &QToolButton::clicked, this, &FindBar::FindPrevious);
  connect(next_, &QToolButton::clicked, this, &FindBar::FindNext);
  connect(close_, &QToolButton::clicked, this, &FindBar::Close);
  hide();
}

void FindBar::Open() {
  if (!isVisible()) {
    // Saved only while the bar is hidden, since a second Open would otherwise store the shortened
    // tape. Of a tape 300 high, 276 stay with the tape and the bar starts 278 down, leaving the
    // gap of 2.
    tapeRect_ = view_.geometry();
    view_.setGeometry(tapeRect_.adjusted(0, 0, 0, -(kHeight + kGap)));
    setGeometry(tapeRect_.x(), tapeRect_.y() + tapeRect_.height() - kHeight, tapeRect_.width(), kHeight);
    show();
    raise();
    // The line selected before the bar opened stays in sight on the shorter tape.
    if (view_.HasSelection()) view_.SelectRow(view_.SelectedRow());
  }
  field_->setFocus(Qt::ShortcutFocusReason);
  field_->selectAll();
}

void FindBar::Close() {
  // Without this, a Close before the first Open would give the tape the empty tapeRect_.
  if (!isVisible()) return;
  hide();
  view_.setGeometry(tapeRect_);
  if (view_.HasSelection()) view_.SelectRow(view_.SelectedRow());
  if (closed_) closed_();
}

void FindBar::FindNext() {
  if (!isVisible()) Open();
  Step(FindDirection::Next, From::AfterSelected);
}

void FindBar::FindPrevious() {
  if (!isVisible()) Open();
  Step(FindDirection::Previous, From::AfterSelected);
}

// The buttons take no focus, so asking the field is enough.
bool FindBar::HoldsFocus() const { return isVisible() && field_->hasFocus(); }

void FindBar::Step(FindDirection direction, From from) {
  // An empty field clears the place shown but leaves the tape's selection alone.
  if (field_->text().trimmed().isEmpty()) {
    place_->clear();
    layout()->activate();
    return;
  }
  const Tape& tape = view_.GetTape();
  const std::size_t count = tape.Count();
  const bool next = direction == FindDirection::Next;
  // From the selected line (typing) or the one after or before it; from the top (Next) or the
  // bottom (Previous) when none is selected. FindInTape goes round past either end.
  std::size_t start = next ? 0 : count;
  if (view_.HasSelection()) {
    const std::size_t selected = view_.SelectedRow();
    start = selected;
    // From row 4 the search starts at 5 or 3. Going back from row 0 it starts at count, as 0 - 1
    // would wrap round to a huge unsigned number.
    if (from == From::AfterSelected) start = next ? selected + 1 : (selected == 0 ? count : selected - 1);
  }
  const FindStep found = FindInTape(tape.Lines(), TapeFindQuery(ToCp1252(field_->text()), convention_), start,
                                    direction, &tape.Notes());
  // Without a match the selection stays, so the next search starts from the same line.
  if (found.line) view_.SelectRow(*found.line);
  place_->setText(found.line ? tr("%1 of %2").arg(found.rank).arg(found.count)
                             : tr("No match"));
  layout()->activate();  // the field makes room for the text at once
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool shift = key->modifiers().testFlag(Qt::ShiftModifier);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        Step(shift ? FindDirection::Previous : FindDirection::Next, From::AfterSelected);
        // True ends the event here, so the field does not handle the key as well.
        return true;
      case Qt::Key_Escape:
        Close();
        return true;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace quorix
