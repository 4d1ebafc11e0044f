// A stand-in for the windows: records what the dispatcher asked them to do, one word each
// ("save", "conversion", "help 500", "put 1,234.5", ...), and keeps a clipboard.
#pragma once

#include <string>
#include <vector>

#include "core/engine/dispatcher.h"

namespace quorix::test {

// Turns each dispatcher request into a word appended to one list, so a test can compare both which
// requests came and in what order. Requests about the tape document arrive through the object that
// TapeDocument() returns, yet land in the same list. Nothing is carried out except that the
// clipboard text is kept.
struct RecordingSink : CommandSink {
  void SaveTape() override { calls.push_back("save"); }
  void LoadTape() override { calls.push_back("load"); }
  void PrintTape() override { calls.push_back("print"); }
  void OpenOptions() override { calls.push_back("options"); }
  void Exit() override { calls.push_back("exit"); }
  void PutClipboardText(const std::string& text) override {
    calls.push_back("put " + text);
    clipboard = text;
  }
  // Reading is recorded too; gives the last text put, or whatever a test assigned to the field,
  // and empty before either.
  std::string ClipboardText() override {
    calls.push_back("get");
    return clipboard;
  }
  void OpenConversion() override { calls.push_back("conversion"); }
  void OpenArea() override { calls.push_back("area"); }
  void OpenVolume() override { calls.push_back("volume"); }
  void OpenLoan() override { calls.push_back("loan"); }
  // The enum goes in as its number, so a start whose value is 500 records "help 500".
  void OpenHelp(HelpStart start) override { calls.push_back("help " + std::to_string(static_cast<int>(start))); }
  void OpenAbout() override { calls.push_back("about"); }
  void CorrectEntry() override { calls.push_back("correct"); }
  void UndoCorrection() override { calls.push_back("undo"); }
  void ToggleRememberTape() override { calls.push_back("remember"); }
  // Never null; the sink keeps ownership, so the pointer is good only while the sink lives.
  TapeDocumentSink* TapeDocument() override { return &document; }

  struct Document : TapeDocumentSink {
    explicit Document(std::vector<std::string>& calls) : calls_(calls) {}
    void OpenFind() override { calls_.push_back("find"); }
    void FindNext() override { calls_.push_back("find next"); }
    void FindPrevious() override { calls_.push_back("find previous"); }
    void ExportTape() override { calls_.push_back("export"); }
    void CopyLine() override { calls_.push_back("copy line"); }
    void CopyTape() override { calls_.push_back("copy tape"); }
    void UseNumber() override { calls_.push_back("use number"); }
    void EditNote() override { calls_.push_back("note"); }
    // The outer sink's list, not a copy: SaveTape() and then OpenFind() leave "save", "find" in
    // it.
    std::vector<std::string>& calls_;
  };

  std::vector<std::string> calls;
  Document document{calls};
  std::string clipboard;
};

}  // namespace quorix::test
