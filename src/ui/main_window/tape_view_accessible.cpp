/*
 * Makes the tape readable to assistive technology through Qt's accessibility interfaces. The
 * factory answers for a TapeView with a list interface, which creates a row interface when a line
 * is first asked for and keeps its id until the list itself is destroyed. A row holds no text,
 * just its index: each query reads the tape afresh, so rows need no notice when the tape changes.
 * The row names and the list's description put lines into words by the same function.
 */
#include "ui/main_window/tape_view_accessible.h"

#include <QCoreApplication>
#include <QAccessibleWidget>
#include <climits>
#include <unordered_map>

#include "core/tape/tape_speech.h"
#include "ui/main_window/tape_view.h"
#include "ui/toolkit/text_codec.h"

namespace quorix {
namespace {

// What a screen reader is given of one line at most.
constexpr std::size_t kMostReadBytes = 4096;

// The line in words, in the user's language ("Summe 6"); the parts go in as the core fills
// them in (FillSpokenPattern), an empty one taking a space beside it along.
QString SpokenLine(std::string_view line) {
  const SpokenWords words = SpokenTapeWords(line);
  const QString pattern = QCoreApplication::translate("TapeSpeech", words.pattern);
  const QString parts[] = {ToQString(words.first), ToQString(words.second)};
  QString text;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    // The pattern is walked once and the parts are copied in whole, so a "%1" or "%2" inside a
    // part stays plain text. A "%" that neither digit follows is copied as it is.
    if (c == QLatin1Char('%') && i + 1 < pattern.size() &&
        (pattern[i + 1] == QLatin1Char('1') || pattern[i + 1] == QLatin1Char('2'))) {
      const QString& part = parts[pattern[i + 1] == QLatin1Char('1') ? 0 : 1];
      ++i;
      if (!part.isEmpty()) {
        text += part;
      } else if (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char(' ')) {
        // An empty part takes the space after it if there is one, else the one before: "%1 plus"
        // gives "plus", and "Sum %1" gives "Sum". Taking both would run the neighbouring words
        // together in "a %1 b".
        ++i;
      } else if (text.endsWith(QLatin1Char(' '))) {
        text.chop(1);
      }
      continue;
    }
    text += c;
  }
  return text;
}

// One line, known by its index. If the tape is cleared and filled again, the same object speaks
// for the new line at that index. There is no QObject behind it, so Qt cannot find or delete it by
// object; TapeViewAccessible registers and deletes it.
class TapeRowAccessible : public QAccessibleInterface {
 public:
  TapeRowAccessible(TapeView* view, int row) : view_(view), row_(row) {}

  bool isValid() const override {
    // Two things can end a row: the view is destroyed, which nulls the QPointer, or the tape gets
    // shorter than the index. A client may still hold the row then, so the methods that read the
    // tape ask this first.
    return view_ && static_cast<std::size_t>(row_) < view_->GetTape().Count();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  // The name is the line in words, the value the line as shown; a line a correction wrote
  // again says so in its description.
  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const auto row = static_cast<std::size_t>(row_);
    const std::string_view line = view_->GetTape().Line(row).substr(0, kMostReadBytes);
    switch (t) {
      case QAccessible::Name: {
        // A line's note is said before it: "Rent: 1,250.00 +".
        const std::string_view note = view_->GetTape().Note(row);
        const QString spoken = SpokenLine(line);
        return note.empty() ? spoken : ToQString(note) + QStringLiteral(": ") + spoken;
      }
      case QAccessible::Value: return ToQString(line).trimmed();
      case QAccessible::Description:
        if ((view_->GetTape().LineFlags(row) & kLineCorrected) == 0) return {};
        return QCoreApplication::translate("TapeSpeech", "corrected");
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // RowRect is in viewport coordinates, so it is the viewport that maps it to the screen, not
    // the view with its frame.
    const QRect local = view_->RowRect(static_cast<std::size_t>(row_));
    return QRect(view_->viewport()->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invisible = true;
      return s;
    }
    const QRect local = view_->RowRect(static_cast<std::size_t>(row_));
    // A line scrolled out of view still exists as a list item; it is merely reported as invisible
    // and offscreen.
    s.invisible = !view_->viewport()->rect().intersects(local);
    s.offscreen = s.invisible;
    s.readOnly = true;
    return s;
  }

 private:
  QPointer<TapeView> view_;
  int row_;
};

class TapeViewAccessible : public QAccessibleWidget {
 public:
  explicit TapeViewAccessible(TapeView* view) : QAccessibleWidget(view, QAccessible::List) {}
  ~TapeViewAccessible() override {
    // The rows were registered by hand and belong to no QObject, so they would stay in Qt's table
    // if they were not deleted by id here.
    for (const auto& [row, id] : children_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override {
    // Qt counts children in int; a longer tape is cut at INT_MAX, which also keeps the row casts
    // below in range.
    return static_cast<int>(std::min<std::size_t>(View()->GetTape().Count(), INT_MAX));
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // A row asked for twice gives the same interface, which indexOfChild relies on. Entries stay
    // when the tape shrinks: the range check above hides them, and they report themselves as not
    // valid.
    const auto found = children_.find(index);
    if (found != children_.end()) return QAccessible::accessibleInterface(found->second);
    auto* row = new TapeRowAccessible(View(), index);
    children_.emplace(index, QAccessible::registerAccessibleInterface(row));
    return row;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [row, id] : children_) {
      // Compares pointers, so a row is found only if child() has handed it out before.
      if (QAccessible::accessibleInterface(id) == child) return row;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint local = View()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!View()->viewport()->rect().contains(local)) return nullptr;
    // The check above has ruled out a negative y, which the cast would turn into a huge row. With
    // rows 20 pixels high, y = 45 gives 45 / 20 = 2, the third row from the top one.
    const std::size_t row = View()->TopRow() + static_cast<std::size_t>(local.y() / View()->RowHeight());
    return row < View()->GetTape().Count() ? child(static_cast<int>(row)) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return QCoreApplication::translate("TapeView", "Tape");
    if (t == QAccessible::Description) {
      // The line being announced, so that a screen reader can say what the tape just printed;
      // else the newest written line.
      const Tape& tape = View()->GetTape();
      // An index at or past the count means that no line is being announced.
      if (const std::size_t announced = View()->AnnouncedRow(); announced < tape.Count()) {
        return QCoreApplication::translate("TapeView", "Newest line: %1")
            .arg(SpokenLine(tape.Line(announced).substr(0, kMostReadBytes)));
      }
      for (std::size_t row = tape.Count(); row > 0; --row) {
        if (!tape.Line(row - 1).empty()) {
          return QCoreApplication::translate("TapeView", "Newest line: %1")
              .arg(SpokenLine(tape.Line(row - 1).substr(0, kMostReadBytes)));
        }
        // Keeps the search short on a long tape. The test comes after a line was looked at and
        // first holds at a distance of 65, so at most 66 empty lines are passed before giving up.
        if (tape.Count() - row > 64) break;  // only feeds at the end
      }
      return {};
    }
    return QAccessibleWidget::text(t);
  }

 private:
  TapeView* View() const { return static_cast<TapeView*>(widget()); }
  mutable std::unordered_map<int, QAccessible::Id> children_;
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
  // A null answer lets Qt go on to its other factories, so other widgets keep their usual
  // interfaces.
  if (auto* view = qobject_cast<TapeView*>(object)) return new TapeViewAccessible(view);
  return nullptr;
}

}  // namespace

void InstallTapeViewAccessibility() {
  // The static's initialiser runs on the first call alone, so calling again does not install the
  // factory twice. The comma expression gives the bool a value, as installFactory returns none.
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  (void)installed;
}

}  // namespace quorix
