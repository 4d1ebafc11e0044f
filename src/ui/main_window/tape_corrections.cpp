/*
 * Carries a correction of one tape entry from the selected line to the status bar. A line is
 * picked, the session's correction record says whether its entry may change, and a modal window
 * collects a new number or a removal. Corrections, removals and undo then run through one progress
 * wrapper and end in one report, which selects the first changed line and shows a count for a
 * limited time. Refusals and failures with a message go to a message box instead.
 */
#include "ui/main_window/tape_corrections.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

#include "ui/main_window/calculator_session.h"
#include "ui/main_window/status_bar.h"
#include "ui/main_window/tape_view.h"
#include "ui/toolkit/modal.h"
#include "ui/toolkit/text_codec.h"
#include "ui/toolkit/translations.h"
#include "ui/windows/correct_entry_window.h"

namespace quorix {
namespace {

// The name the dialog shows beside the entry; none for the decimal system.
QString SystemName(NumberBase base) {
  if (base == NumberBase::Decimal) return {};
  // The view's length is passed along because a string_view need not end in a null character.
  const std::string_view name = SystemOf(base).name;
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

TapeCorrections::TapeCorrections(QWidget& owner, CalculatorSession& session, TapeView& view, StatusBar& status,
                                 std::function<void()> restoreStatus)
    : owner_(owner), session_(session), view_(view), status_(status), restoreStatus_(std::move(restoreStatus)) {
  messageTimer_ = new QTimer(&owner_);
  messageTimer_->setSingleShot(true);
  messageTimer_->setInterval(kMessageMilliseconds);
  // The timer is single-shot, so it is already inactive when this runs and MessageShown returns
  // false inside the callback.
  QObject::connect(messageTimer_, &QTimer::timeout, &owner_, [this] {
    if (restoreStatus_) restoreStatus_();
  });
}

TapeCorrections::~TapeCorrections() = default;

bool TapeCorrections::MessageShown() const { return messageTimer_->isActive(); }

void TapeCorrections::MoveSelection(PickStep step) { view_.MoveSelection(step); }

void TapeCorrections::Correct() {
  const Tape& tape = session_.tape;
  if (tape.Count() == 0) {
    Refuse(tr("The tape is empty: there is no entry to correct."));
    return;
  }
  // Without a selection the current line is used, held to the last row: with 5 lines and a current
  // line of 5, row 4 is taken. The empty-tape return above keeps the unsigned Count() - 1 from
  // wrapping round.
  CorrectLine(view_.HasSelection() ? view_.SelectedRow() : std::min(tape.CurrentLine(), tape.Count() - 1));
}

void TapeCorrections::CorrectLine(std::size_t line) {
  Corrections& corrections = session_.corrections;
  // Selected before the entry is checked, so a refusal also leaves the line in question marked.
  view_.SelectRow(line);
  const Corrections::EntryInfo info = corrections.EntryAtLine(line);
  if (info.access != Corrections::EntryAccess::Correctable) {
    Refuse(TranslatedText("Corrections", info.reason));
    return;
  }
  const NumberBase base = info.base;
  // The window tests a typed number with the same CP1252 conversion that is applied to the
  // accepted one below, in the number base of the entry.
  CorrectEntryWindow window(ToQString(session_.tape.Line(line)), ToQString(info.number), SystemName(base),
                            [base](const QString& number) {
                              return Corrections::EntryTextFor(ToCp1252(number), base).has_value();
                            },
                            &owner_);
  RunModal(window, nullptr);
  switch (window.Chosen()) {
    case CorrectEntryWindow::Choice::Cancel: return;
    case CorrectEntryWindow::Choice::Correct: {
      const std::string number = ToCp1252(window.NewNumber());
      Report(WithProgress([&](const Corrections::Progress& p) { return corrections.CorrectEntry(line, number, p); }),
             tr("Correction"));
      return;
    }
    case CorrectEntryWindow::Choice::Remove:
      Report(WithProgress([&](const Corrections::Progress& p) { return corrections.RemoveEntry(line, p); }),
             tr("Entry removed"));
      return;
  }
}

void TapeCorrections::Undo() {
  Corrections& corrections = session_.corrections;
  if (!corrections.CanUndoCorrection()) return;
  Report(WithProgress([&](const Corrections::Progress& p) { return corrections.UndoCorrection(p); }),
         tr("Undone"));
}

Corrections::CorrectionResult TapeCorrections::WithProgress(
    const std::function<Corrections::CorrectionResult(const Corrections::Progress&)>& run) {
  std::unique_ptr<QProgressDialog> dialog;
  QElapsedTimer clock;
  clock.start();
  // The dialog is made at the first progress call, while the clock has run since before the work
  // began, so time spent before that call counts towards the delay.
  const auto progress = [&](std::size_t done, std::size_t total) {
    if (!dialog) {
      dialog = std::make_unique<QProgressDialog>(tr("Recalculating the tape..."),
                                                 tr("Cancel"), 0, 1000, &owner_);
      dialog->setObjectName(QStringLiteral("ReplayProgress"));
      dialog->setWindowTitle(tr("Correct Entry"));
      dialog->setWindowModality(Qt::WindowModal);
      dialog->setMinimumDuration(progressAfter_);
      dialog->setValue(0);
    }
    // Past 200 ms the bar shows, however little is left.
    if (done < total && !dialog->isVisible() && clock.elapsed() >= progressAfter_) dialog->show();
    // Progress is scaled to thousandths: 250 of 2000 gives 125, and a total of zero counts as
    // finished. For a modal dialog setValue also processes events, which is how a click on Cancel
    // gets through; the false returned next tells the run to stop.
    dialog->setValue(total == 0 ? 1000 : static_cast<int>(done * 1000 / total));
    return !dialog->wasCanceled();
  };
  Corrections::CorrectionResult result = run(progress);
  // Hides the bar before the caller reports, so that a message box does not open with it still
  // showing.
  if (dialog) dialog->reset();
  return result;
}

void TapeCorrections::Report(const Corrections::CorrectionResult& result, const QString& what) {
  if (!result.ok) {
    // A cancelled replay has no message: nothing changed, as asked.
    if (!result.message.empty()) Refuse(TranslatedText("Corrections", result.message));
    return;
  }
  view_.SelectRow(result.firstLine);
  status_.SetPartText(kMessagePart, result.changedLines == 1
                                        ? tr("1 line changed")
                                        : tr("%1 lines changed").arg(result.changedLines));
  status_.Part(kMessagePart)->setToolTip(what);
  // Starting a running timer begins its interval anew, so a second correction soon after the first
  // gets the full display time.
  messageTimer_->start();
}

void TapeCorrections::Refuse(const QString& text) {
  QMessageBox box(QMessageBox::Information, tr("Correct Entry"), text, QMessageBox::Ok, &owner_);
  box.setObjectName(QStringLiteral("CorrectEntryRefused"));
  RunModal(box, nullptr);
}

}  // namespace quorix
