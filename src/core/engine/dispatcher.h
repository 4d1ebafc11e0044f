// One dispatcher turns every CommandId into one operation.
#pragma once

#include <string>

#include "core/engine/calculator.h"
#include "core/engine/command_id.h"

namespace quorix {

// The topic a new help window starts on, by its number in the help.
enum class HelpStart : int { Overview = 0, KeyboardEquivalents = 500, Licence = 900 };

// The tape as a document, where the windows offer it: finding lines, the CSV export, a line's
// number copied or taken into the display, and a line's note.
class TapeDocumentSink {
 public:
  virtual ~TapeDocumentSink() = default;
  virtual void OpenFind() = 0;
  virtual void FindNext() = 0;
  virtual void FindPrevious() = 0;
  virtual void ExportTape() = 0;
  virtual void CopyLine() = 0;
  virtual void CopyTape() = 0;
  virtual void UseNumber() = 0;
  virtual void EditNote() = 0;
};

// What only the windows can do.
class CommandSink {
 public:
  virtual ~CommandSink() = default;
  virtual void SaveTape() = 0;
  virtual void LoadTape() = 0;
  virtual void PrintTape() = 0;
  virtual void OpenOptions() = 0;
  virtual void Exit() = 0;
  virtual void PutClipboardText(const std::string& text) = 0;
  virtual std::string ClipboardText() = 0;  // empty when the clipboard holds no text
  virtual void OpenConversion() = 0;
  virtual void OpenArea() = 0;
  virtual void OpenVolume() = 0;
  virtual void OpenLoan() = 0;
  virtual void OpenHelp(HelpStart start) = 0;
  virtual void OpenAbout() = 0;
  // Corrections of the tape, and keeping the tape from one run to the next.
  virtual void CorrectEntry() {}
  virtual void UndoCorrection() {}
  virtual void ToggleRememberTape() {}
  // View > Local Number Format: what is shown, not what is kept.
  virtual void ToggleLocalNumberFormat() {}
  // The tape's document commands; none where the windows do not offer them.
  virtual TapeDocumentSink* TapeDocument() { return nullptr; }
};

// Runs the operation of a command; identifiers without one do nothing.
void Dispatch(CommandId id, Calculator& calculator, CommandSink& sink);

}  // namespace quorix
