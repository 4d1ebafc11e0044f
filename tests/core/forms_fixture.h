// A settings file in a fresh temporary folder, for the tests of the secondary windows' forms.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings/ini_file.h"
#include "temp_folder.h"

namespace quorix {

class SettingsFolderTest : public test::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    ini_ = std::make_unique<IniFile>(InDir("Quorix.ini"));
  }

  IniFile& Ini() { return *ini_; }
  bool FileExists() const { return std::filesystem::exists(ini_->Path()); }

  // The file's lines without their line ends.
  std::vector<std::string> FileLines() const {
    std::ifstream in(ini_->Path(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }

  // The "key=value" lines of one section, in file order.
  std::vector<std::string> SectionLines(const std::string& section) const {
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& line : FileLines()) {
      if (!line.empty() && line.front() == '[') {
        inside = line == "[" + section + "]";
      } else if (inside && !line.empty()) {
        out.push_back(line);
      }
    }
    return out;
  }

 private:
  std::unique_ptr<IniFile> ini_;
};

}  // namespace quorix
