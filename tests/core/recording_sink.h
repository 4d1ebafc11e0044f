// A stand-in for the windows: records what the dispatcher asked them to do, one word each
// ("save", "conversion", "help 500", "put 1,234.5", ...), and keeps a clipboard.
#pragma once

#include <string>
#include <vector>

#include "core/engine/dispatcher.h"

namespace quorix::test {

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
  std::string ClipboardText() override {
    calls.push_back("get");
    return clipboard;
  }
  void OpenConversion() override { calls.push_back("conversion"); }
  void OpenArea() override { calls.push_back("area"); }
  void OpenVolume() override { calls.push_back("volume"); }
  void OpenLoan() override { calls.push_back("loan"); }
  void OpenHelp(HelpStart start) override { calls.push_back("help " + std::to_string(static_cast<int>(start))); }
  void OpenAbout() override { calls.push_back("about"); }
  void CorrectEntry() override { calls.push_back("correct"); }
  void UndoCorrection() override { calls.push_back("undo"); }
  void ToggleRememberTape() override { calls.push_back("remember"); }

  std::vector<std::string> calls;
  std::string clipboard;
};

}  // namespace quorix::test
