// The tape as a document, in the window: Edit > Find (the find bar), Find Next and Find
// Previous, File > Export Tape..., Edit > Copy Line, Copy Tape, Use Number and Note.... Copy Line,
// Use Number and Note... act on the line selected on the tape (found, picked with Ctrl+Up/Down or
// with the line's context menu), else on the current line.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

#include "core/engine/dispatcher.h"
#include "ui/main_window/tape_export.h"

class QWidget;

namespace quorix {

class Calculator;
class FindBar;
class TapeView;

class TapeDocumentCommands : public TapeDocumentSink {
  Q_DECLARE_TR_FUNCTIONS(TapeDocumentCommands)

 public:
  // `focusBack` gives the keyboard focus back to the calculator (when the find bar closes).
  TapeDocumentCommands(QWidget& owner, Calculator& calculator, TapeView& view, NumberConvention convention,
                       TapeExport::Folders folders, std::function<void()> focusBack);
  TapeDocumentCommands(const TapeDocumentCommands&) = delete;
  TapeDocumentCommands& operator=(const TapeDocumentCommands&) = delete;

  FindBar& Find() { return *findBar_; }
  TapeExport& Export() { return export_; }
  // Whether the keyboard focus is in the find bar: a command run from there leaves it there.
  bool HoldsFocus() const;

  // TapeDocumentSink.
  void OpenFind() override;
  void FindNext() override;
  void FindPrevious() override;
  void ExportTape() override;
  void CopyLine() override;
  void CopyTape() override;
  void UseNumber() override;
  void EditNote() override;

 private:
  // The line Copy Line, Use Number and Note... act on; none on an empty tape.
  std::optional<std::size_t> ChosenLine() const;
  void Refuse(const QString& title, const QString& text);

  QWidget& owner_;
  Calculator& calculator_;
  TapeView& view_;
  FindBar* findBar_ = nullptr;
  TapeExport export_;
};

}  // namespace quorix
