#include "ui/main_window/tape_view.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "ui/main_window/tape_view_accessible.h"
#include "ui/toolkit/colours.h"
#include "ui/toolkit/text_codec.h"

namespace quorix {
namespace {

// A scroll bar that repaints only when what it shows changes. A tape of thousands of lines
// that grows by a line keeps the slider where it was, pixel for pixel; without this every
// appended line would repaint the whole bar. An append changes the range and then the value,
// so the bar looks once both are done (queued) and repaints what it must.
class TapeScrollBar : public QScrollBar {
 public:
  explicit TapeScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

 protected:
  void sliderChange(SliderChange change) override {
    if (change == SliderOrientationChange || isSliderDown()) {
      QScrollBar::sliderChange(change);
      return;
    }
    if (checkQueued_) return;
    checkQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          checkQueued_ = false;
          const Look now = CurrentLook();
          if (now == shown_) return;
          // A slider that moved or changed its length repaints where it was and where it is:
          // the whole bar is a fill taller than Qt's raster engine does in one thread, and
          // handing it to the others and waiting cost more than the rest of a key.
          if (now.atMinimum == shown_.atMinimum && now.atMaximum == shown_.atMaximum) {
            // (The style draws the slider's edges a pixel outside its rectangle.)
            const QMargins edges(2, 2, 2, 2);
            update(QRegion(shown_.slider + edges) + (now.slider + edges));
          } else {
            update();
          }
        },
        Qt::QueuedConnection);
  }
  void paintEvent(QPaintEvent* event) override {
    shown_ = CurrentLook();
    QScrollBar::paintEvent(event);
  }

 private:
  struct Look {
    QRect slider;
    bool atMinimum = false, atMaximum = false;
    bool operator==(const Look&) const = default;
  };
  Look CurrentLook() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            value() == minimum(), value() == maximum()};
  }
  Look shown_;
  bool checkQueued_ = false;
};

}  // namespace

TapeView::TapeView(Tape& tape, QWidget* parent) : QAbstractScrollArea(parent), tape_(tape) {
  InstallTapeViewAccessibility();
  setFocusPolicy(Qt::NoFocus);
  viewport()->setFocusPolicy(Qt::NoFocus);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setVerticalScrollBar(new TapeScrollBar(this));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  rowHeight_ = std::max(1, fontMetrics().height());
  tape_.SetListener(this);
  UpdateRange();
}

TapeView::~TapeView() { tape_.SetListener(nullptr); }

std::size_t TapeView::TopRow() const { return static_cast<std::size_t>(verticalScrollBar()->value()); }

int TapeView::FullyVisibleRows() const { return std::max(1, viewport()->height() / rowHeight_); }

QRect TapeView::RowRect(std::size_t row) const {
  const long long offset = static_cast<long long>(row) - static_cast<long long>(TopRow());
  const long long top = std::clamp(offset * rowHeight_, static_cast<long long>(INT_MIN / 2),
                                   static_cast<long long>(INT_MAX / 2));
  return QRect(0, static_cast<int>(top), viewport()->width(), rowHeight_);
}

QColor TapeView::TextColour(TapeColour colour) {
  switch (colour) {
    case TapeColour::Red: return QColor(255, 0, 0);
    case TapeColour::Blue: return QColor(0, 0, 255);
    case TapeColour::Default: break;
  }
  return QColor(0, 0, 0);
}

QColor TapeView::ShownColour(TapeColour colour) const {
  const QPalette& pal = palette();
  if (colour == TapeColour::Default && IsDarkPalette(pal)) return pal.color(QPalette::Text);
  return ReadableOn(TextColour(colour), pal.color(QPalette::Base), pal);
}

void TapeView::UpdateRange() {
  const std::size_t count = tape_.Count();
  const auto visible = static_cast<std::size_t>(FullyVisibleRows());
  const std::size_t most = count > visible ? count - visible : 0;
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, static_cast<int>(std::min<std::size_t>(most, INT_MAX)));
  bar->setPageStep(static_cast<int>(visible));
  bar->setSingleStep(1);
}

void TapeView::ScrollTo(std::size_t row) {
  const std::size_t top = TopRow();
  const auto visible = static_cast<std::size_t>(FullyVisibleRows());
  std::size_t wanted = top;
  if (row < top) {
    wanted = row;
  } else if (row >= top + visible) {
    wanted = row - visible + 1;
  }
  if (wanted != top) verticalScrollBar()->setValue(static_cast<int>(std::min<std::size_t>(wanted, INT_MAX)));
}

// Queues a repaint of the rows in sight among first .. first + count - 1.
void TapeView::UpdateRows(std::size_t first, std::size_t count) {
  const std::size_t top = TopRow();
  const std::size_t bottom = top + static_cast<std::size_t>(FullyVisibleRows()) + 1;
  const std::size_t from = std::max(first, top);
  const std::size_t to = std::min(first + count, bottom);
  if (from >= to) return;
  viewport()->update(RowRect(from).united(RowRect(to - 1)).adjusted(0, 0, 0, kTextTop));
}

// One call for a whole batch: one range update and one repaint, whatever the batch's size.
void TapeView::LinesAppended(std::size_t first, std::size_t count) {
  UpdateRange();
  UpdateRows(first, count);
  NotifyAccessibility();
  AnnounceLines(first, count);
}

void TapeView::LinesRemoved(std::size_t count) {
  if (selected_ >= count) selected_ = SIZE_MAX;
  if (announced_ >= count) announced_ = SIZE_MAX;
  UpdateRange();
  viewport()->update();
  NotifyAccessibility();
}

void TapeView::LinesChanged(std::size_t first, std::size_t count) {
  UpdateRows(first, count);
  if (!QAccessible::isActive()) return;
  // A correction wrote the lines again: their words and their "corrected" change (the first
  // few; a screen reader reads the others when it comes to them).
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
  for (std::size_t row = first; list && row < first + std::min<std::size_t>(count, 64) && row < static_cast<std::size_t>(INT_MAX);
       ++row) {
    if (QAccessibleInterface* child = list->child(static_cast<int>(row))) {
      for (const auto change : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(child, change);
        QAccessible::updateAccessibility(&event);
      }
    }
  }
}

void TapeView::Cleared() {
  shownCurrent_ = 0;
  selected_ = SIZE_MAX;
  announced_ = SIZE_MAX;
  UpdateRange();
  verticalScrollBar()->setValue(0);
  viewport()->update();
  NotifyAccessibility();
}

void TapeView::CurrentLineChanged(std::size_t index) {
  UpdateRows(shownCurrent_, 1);
  ScrollTo(index);
  UpdateRows(index, 1);
  shownCurrent_ = index;
}

void TapeView::NotifyAccessibility() {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(this, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&event);
}

void TapeView::AnnounceLines(std::size_t first, std::size_t count) {
  if (!QAccessible::isActive() || count == 0) return;
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
  if (!list) return;
  // Each new row is announced as a new child, in order (the last few of a bulk append); each
  // one with text is then named by the list's description, once.
  const std::size_t from = count > kMostAnnounced ? first + count - kMostAnnounced : first;
  for (std::size_t row = from; row < first + count && row < static_cast<std::size_t>(INT_MAX); ++row) {
    if (QAccessibleInterface* child = list->child(static_cast<int>(row))) {
      QAccessibleEvent created(child, QAccessible::ObjectCreated);
      QAccessible::updateAccessibility(&created);
    }
    if (tape_.Line(row).empty()) continue;
    announced_ = row;
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
  }
}

void TapeView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const QRect dirty = event->rect();
  painter.fillRect(dirty, palette().color(QPalette::Base));
  painter.setFont(font());
  const std::size_t count = tape_.Count();
  // Only the rows that reach into the area to paint; a row's text starts kTextTop below it.
  const int above = std::max(0, dirty.top() - kTextTop) / rowHeight_;
  const int below = std::max(0, dirty.bottom()) / rowHeight_ + 1;
  const std::size_t first = TopRow() + static_cast<std::size_t>(above);
  const std::size_t rows = static_cast<std::size_t>(below - above);
  const int wide = viewport()->width() + 4096;  // room to the left, so long lines are cut there
  const bool noted = tape_.HasNotes();
  const QColor noteColour = noted ? NoteColour() : QColor();
  for (std::size_t row = first; row < count && row < first + rows; ++row) {
    const std::string_view line = tape_.Line(row);
    const std::string_view shown = line.size() > kMostDrawnBytes ? line.substr(line.size() - kMostDrawnBytes) : line;
    const QRect rowRect = RowRect(row);
    if (row == selected_) {
      // A frame and a faint tint of the selection colour, so the line's own colour stays.
      QColor tint = palette().color(QPalette::Highlight);
      tint.setAlpha(48);
      painter.fillRect(rowRect, tint);
      painter.setPen(palette().color(QPalette::Highlight));
      painter.drawRect(rowRect.adjusted(0, 0, -1, -1));
    }
    if ((tape_.LineFlags(row) & kLineCorrected) != 0) {
      painter.fillRect(QRect(rowRect.left() + 1, rowRect.top() + 1, kMarkWidth, rowHeight_ - 2), CorrectedMarkColour());
    }
    painter.setPen(ShownColour(LineColour(line)));
    painter.drawText(QRect(kTextRight - wide, rowRect.top() + kTextTop, wide, rowHeight_ + kTextTop),
                     Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                     separators_.IsOwn() ? ToQString(shown) : ToQString(Shown(shown)));
    QRect room;
    if (noted) {
      if (const QString note = NoteToDraw(row, room); !note.isEmpty()) {
        painter.setPen(noteColour);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, note);
      }
    }
  }
}

void TapeView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateRange();
  if (tape_.CurrentLine() < tape_.Count()) ScrollTo(tape_.CurrentLine());
}

// Rows already drawn are moved; only the rows that come into sight are painted.
void TapeView::scrollContentsBy(int /*dx*/, int dy) {
  if (std::abs(dy) < FullyVisibleRows()) {
    viewport()->scroll(0, dy * rowHeight_);
  } else {
    viewport()->update();
  }
}

void TapeView::GiveFocusAway() {
  if (focusTarget_) focusTarget_->setFocus(Qt::OtherFocusReason);
}

void TapeView::mousePressEvent(QMouseEvent* event) {
  GiveFocusAway();
  event->accept();
}

std::size_t TapeView::RowAt(int y) const {
  if (y < 0) return SIZE_MAX;
  const std::size_t row = TopRow() + static_cast<std::size_t>(y / rowHeight_);
  return row < tape_.Count() ? row : SIZE_MAX;
}

void TapeView::mouseDoubleClickEvent(QMouseEvent* event) {
  GiveFocusAway();
  event->accept();
  const std::size_t row = RowAt(event->position().toPoint().y());
  if (row == SIZE_MAX) return;
  SelectRow(row);
  emit RowActivated(row);
}

void TapeView::SelectRow(std::size_t row) {
  if (row == selected_) {
    if (row < tape_.Count()) ScrollTo(row);  // brought into sight again (the view may have shrunk)
    return;
  }
  UpdateRows(selected_, 1);
  selected_ = row;
  if (row < tape_.Count()) {
    ScrollTo(row);
    UpdateRows(row, 1);
  }
}

void TapeView::MoveSelection(PickStep step) {
  if (const std::optional<std::size_t> line = PickedLine(tape_, selected_, step)) SelectRow(*line);
}

QRect TapeView::NoteRect(std::size_t row) const {
  if (row >= tape_.Count()) return {};
  const std::string_view line = tape_.Line(row);
  const std::string_view shown = line.size() > kMostDrawnBytes ? line.substr(line.size() - kMostDrawnBytes) : line;
  const int textLeft =
      kTextRight - fontMetrics().horizontalAdvance(separators_.IsOwn() ? ToQString(shown) : ToQString(Shown(shown)));
  const int left = kMarkWidth + 3;
  const int right = textLeft - fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 2;
  if (right - left < fontMetrics().averageCharWidth() * 2) return {};
  const QRect rowRect = RowRect(row);
  return QRect(left, rowRect.top() + kTextTop, right - left, rowHeight_);
}

QColor TapeView::NoteColour() const {
  const QPalette& pal = palette();
  const QColor base = pal.color(QPalette::Base);
  const QColor text = pal.color(QPalette::Text);
  const QColor placeholder = pal.color(QPalette::PlaceholderText);
  // A see-through placeholder as it shows on the background.
  const auto over = [&base](const QColor& c, qreal a) {
    return QColor::fromRgbF(c.redF() * a + base.redF() * (1 - a), c.greenF() * a + base.greenF() * (1 - a),
                            c.blueF() * a + base.blueF() * (1 - a));
  };
  const QColor shown = over(placeholder, placeholder.alphaF());
  for (int step = 0; step <= 10; ++step) {
    const qreal k = step / 10.0;
    const QColor mixed = QColor::fromRgbF(shown.redF() * (1 - k) + text.redF() * k,
                                          shown.greenF() * (1 - k) + text.greenF() * k,
                                          shown.blueF() * (1 - k) + text.blueF() * k);
    if (ContrastRatio(mixed, base) >= 3.0) return mixed;
  }
  return text;
}

QString TapeView::NoteToDraw(std::size_t row, QRect& room) const {
  const std::string_view note = row < tape_.Count() ? tape_.Note(row) : std::string_view{};
  room = note.empty() ? QRect() : NoteRect(row);
  if (room.isEmpty()) return {};
  return fontMetrics().elidedText(ToQString(note), Qt::ElideRight, room.width());
}

QString TapeView::ShownNote(std::size_t row) const {
  QRect room;
  return NoteToDraw(row, room);
}

void TapeView::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  const std::size_t row = event->reason() == QContextMenuEvent::Mouse
                              ? RowAt(viewport()->mapFromGlobal(event->globalPos()).y())
                              : (HasSelection() ? selected_ : SIZE_MAX);
  if (row == SIZE_MAX) return;
  SelectRow(row);
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("TapeLineMenu"));
  QAction* note = menu.addAction(tr("N&ote..."));
  note->setEnabled(CanCarryNote(tape_.Line(row)));
  if (menu.exec(event->globalPos()) == note) emit NoteRequested(row);
  GiveFocusAway();
}

bool TapeView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // A line's tooltip is its whole note.
    auto* help = static_cast<QHelpEvent*>(event);
    const std::size_t row = RowAt(help->pos().y());
    const std::string_view note = row == SIZE_MAX ? std::string_view{} : tape_.Note(row);
    if (note.empty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), ToQString(note), viewport(), RowRect(row));
    }
    return true;
  }
  return QAbstractScrollArea::viewportEvent(event);
}

QColor TapeView::CorrectedMarkColour() const {
  // Amber on both palettes: it reads as a mark, not as a red (negative) or blue line.
  return IsDarkPalette(palette()) ? QColor(255, 196, 64) : QColor(214, 140, 0);
}

void TapeView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    rowHeight_ = std::max(1, fontMetrics().height());
    UpdateRange();
    viewport()->update();
  }
  QAbstractScrollArea::changeEvent(event);
}

void TapeView::SetNumberSeparators(const NumberSeparators& separators) {
  separators_ = separators;
  viewport()->update();
}

}  // namespace quorix
