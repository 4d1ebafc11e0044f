// Corrections of the tape from the window: picking a line (double-click, Ctrl+Up/Down/Home/End),
// Edit > Correct Entry... (F2) with its dialog, Edit > Undo Correction (Ctrl+Z), a progress
// bar for a long replay, and for a few seconds the number of lines changed in the status bar.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <functional>

#include "core/engine/corrections.h"
#include "core/tape/line_picking.h"

class QTimer;
class QWidget;

namespace quorix {

struct CalculatorSession;
class StatusBar;
class TapeView;

class TapeCorrections {
  Q_DECLARE_TR_FUNCTIONS(TapeCorrections)

 public:
  // How long the number of changed lines stays in the status bar.
  static constexpr int kMessageMilliseconds = 4000;
  // The status bar part the message is shown in (the date's), and what puts its text back.
  static constexpr int kMessagePart = 3;
  // A replay shorter than this shows no progress bar.
  static constexpr int kProgressAfterMilliseconds = 200;

  TapeCorrections(QWidget& owner, CalculatorSession& session, TapeView& view, StatusBar& status,
                  std::function<void()> restoreStatus);
  TapeCorrections(const TapeCorrections&) = delete;
  TapeCorrections& operator=(const TapeCorrections&) = delete;
  ~TapeCorrections();

  // Opens the dialog for a line; for the selected line (or the current one) without one.
  void Correct();
  void CorrectLine(std::size_t line);
  void Undo();
  void MoveSelection(PickStep step);
  // Whether the status bar shows a correction's message (the date waits meanwhile).
  bool MessageShown() const;
  // How long a replay runs before its progress bar shows (tests: 0 shows it at once).
  void SetProgressAfter(int milliseconds) { progressAfter_ = milliseconds; }

 private:
  Corrections::CorrectionResult WithProgress(
      const std::function<Corrections::CorrectionResult(const Corrections::Progress&)>& run);
  void Report(const Corrections::CorrectionResult& result, const QString& what);
  void Refuse(const QString& text);

  QWidget& owner_;
  CalculatorSession& session_;
  TapeView& view_;
  StatusBar& status_;
  std::function<void()> restoreStatus_;
  QTimer* messageTimer_ = nullptr;
  int progressAfter_ = kProgressAfterMilliseconds;
};

}  // namespace quorix
