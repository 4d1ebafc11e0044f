// The tape's roads out of the program and back: File > Save Tape, Load Tape and Print Tape,
// and the question whether to save before the main window closes.
//
// Every file dialog, message box and print dialog of the tape is opened here, window-modal
// over the owner. Saving and loading a named file are separate from their dialogs, so a file
// can be saved or loaded without asking for its name.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "core/engine/qtape_file.h"

#include "ui/main_window/load_progress_bar.h"

class QDate;
class QWidget;

namespace quorix {

struct CalculatorSession;

// The name Save Tape suggests: "Tape YYYY-MM-DD.txt".
QString SuggestedTapeName(const QDate& today);

class TapeCommands {
  Q_DECLARE_TR_FUNCTIONS(TapeCommands)

 public:
  TapeCommands(QWidget& owner, CalculatorSession& session) : owner_(owner), session_(session) {}
  TapeCommands(const TapeCommands&) = delete;
  TapeCommands& operator=(const TapeCommands&) = delete;

  // File > Save Tape: asks for a file name and type (a tape text file, or a Quorix tape, which
  // stays correctable), then saves. True when the tape was written.
  bool Save();
  // Writes the tape to path and says so, or says why not. True when the tape was written.
  bool SaveTo(const QString& path, TapeFileKind kind = TapeFileKind::Text);
  // File > Load Tape: asks for a file, then loads it.
  void Load();
  // Reads the tape from path into the calculator (a tape text file or a Quorix tape, by its
  // content), or says why not (the tape in memory stays as it was). True when the file was loaded. A load that takes longer than the progress
  // delay shows a progress bar with Cancel; a cancelled load changes nothing.
  bool LoadFrom(const QString& path);
  static constexpr int kDefaultProgressDelayMs = LoadProgressBar::kDefaultDelayMs;
  void SetProgressDelay(int milliseconds) { progressDelayMs_ = milliseconds; }
  // File > Print Tape: the print dialog, then one page of the printout.
  void Print();
  // Before closing: asks whether to save unsaved lines. False when the window stays open
  // (Cancel, or Yes and the save did not happen).
  bool MayClose();

  // The folder Save Tape, Load Tape and printing to a file start in: the last one a tape was
  // saved to, loaded from or printed to ("Last Folder" in "Main Settings") while it is still a
  // folder, else the current folder.
  QString StartFolder() const;
  // Keeps the folder of a file written or read as the one to start in next time.
  void RememberFolderOf(const QString& path);
  // Hears the path of every tape file saved or loaded (the window's title, Recent Tapes).
  void SetFileUsed(std::function<void(const QString& path)> heard) { fileUsed_ = std::move(heard); }

 private:

  QWidget& owner_;
  CalculatorSession& session_;
  int progressDelayMs_ = kDefaultProgressDelayMs;
  std::function<void(const QString& path)> fileUsed_;
};

}  // namespace quorix
