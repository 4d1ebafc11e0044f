// The tape on screen: a view over the core tape that paints only the rows in sight, each
// right-aligned at 200 pixels in the colour its text calls for. Appending a line costs the
// same whatever the tape's length: the scroll range is updated and one repaint is queued.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>
#include <cstddef>
#include <cstdint>

#include "core/number/number_text.h"
#include "core/tape/line_picking.h"
#include "core/tape/tape.h"

namespace quorix {

class TapeView : public QAbstractScrollArea, public TapeListener {
  Q_OBJECT

 signals:
  // A line was double-clicked.
  void RowActivated(std::size_t row);
  // Note... was chosen on a line's context menu (the line is selected).
  void NoteRequested(std::size_t row);

 public:
  static constexpr int kTextRight = 200;  // where each line ends, from the list's left edge
  static constexpr int kTextTop = 2;      // below the top of its row
  // A line is drawn from its last characters; more could never be seen in the list.
  static constexpr std::size_t kMostDrawnBytes = 512;

  explicit TapeView(Tape& tape, QWidget* parent = nullptr);
  ~TapeView() override;

  // Clicks on the view give the keyboard focus to this widget (the view never keeps it).
  void SetFocusTarget(QWidget* target) { focusTarget_ = target; }

  const Tape& GetTape() const { return tape_; }
  int RowHeight() const { return rowHeight_; }
  std::size_t TopRow() const;
  int FullyVisibleRows() const;
  // The rectangle of a row in viewport coordinates (it may lie outside the viewport).
  QRect RowRect(std::size_t row) const;
  static QColor TextColour(TapeColour colour);
  // The colour a line is drawn in on screen: TextColour on a light palette; on a dark one the
  // palette's text for plain lines and readable variants of red and blue.
  QColor ShownColour(TapeColour colour) const;
  // The margin mark of a line a correction changed.
  QColor CorrectedMarkColour() const;
  // Where a line's note is drawn: left of its text, from beside the margin mark to a few pixels
  // before the text; empty when there is no room. The note itself is cut to fit with "...".
  QRect NoteRect(std::size_t row) const;
  // The colour of notes: the palette's placeholder text, moved towards its text as far as it
  // takes to stay readable (a contrast of 3) on the tape's background.
  QColor NoteColour() const;
  QString ShownNote(std::size_t row) const;

  // The line picked for a correction (double-click, Ctrl+Up/Down/Home/End) or found (Find), drawn framed
  // and scrolled into sight; none when it is Count() or beyond.
  void SelectRow(std::size_t row);
  std::size_t SelectedRow() const { return selected_; }
  bool HasSelection() const { return selected_ < tape_.Count(); }
  // The separators the numbers of the lines are shown with (View > Local Number Format); the
  // lines themselves keep the program's own.
  void SetNumberSeparators(const NumberSeparators& separators);
  // A line's text, or a part of it, as the view shows it.
  std::string Shown(std::string_view text) const { return LocalNumberText(text, separators_); }
  // Moves the selection by keyboard over the lines that show a number, and brings it into sight.
  void MoveSelection(PickStep step);
  // The line whose appending is being announced to a screen reader (the newest line with text
  // of the last append); Count() or beyond when none.
  std::size_t AnnouncedRow() const { return announced_; }
  // Of a batch appended at once, the last this many lines are announced, one by one.
  static constexpr std::size_t kMostAnnounced = 8;
  // The width of the margin mark of a line that a correction changed.
  static constexpr int kMarkWidth = 3;

  // TapeListener.
  void LinesAppended(std::size_t first, std::size_t count) override;
  void LinesRemoved(std::size_t count) override;
  void LinesChanged(std::size_t first, std::size_t count) override;
  void Cleared() override;
  void CurrentLineChanged(std::size_t index) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdateRange();
  void UpdateRows(std::size_t first, std::size_t count);
  void ScrollTo(std::size_t row);
  void GiveFocusAway();
  void NotifyAccessibility();
  void AnnounceLines(std::size_t first, std::size_t count);

  std::size_t RowAt(int y) const;
  // The note of a row as it is drawn, and where (empty when there is none or no room).
  QString NoteToDraw(std::size_t row, QRect& room) const;

  Tape& tape_;
  NumberSeparators separators_;
  QPointer<QWidget> focusTarget_;
  std::size_t selected_ = SIZE_MAX;
  int rowHeight_ = 14;
  std::size_t shownCurrent_ = 0;  // the current line as last drawn
  std::size_t announced_ = SIZE_MAX;
};

}  // namespace quorix
