// File > Recent Tapes in the settings file: the newest first, eight at most, each once; a
// settings file without the list has none, and its other keys stay as they were.
#include "core/settings/recent_tapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_folder.h"

namespace quorix {
namespace {

class RecentTapes : public test::TempFolderTest {};

TEST_F(RecentTapes, NewestFirstEightAtMostEachOnce) {
  const std::string path = InDir("Quorix.ini");
  // A settings file of an older Quorix: no list, and nothing else of it changes.
  const std::string older = "[Main Settings]\r\nTax Rate=8.25\r\n";
  test::PutFile(path, older);
  IniFile ini(path);
  EXPECT_TRUE(ReadRecentTapes(ini).empty());
  RemoveRecentTape(ini, "/nowhere.txt");
  EXPECT_EQ(test::GetFile(path), older);

  for (int i = 1; i <= 10; ++i) AddRecentTape(ini, "/tapes/" + std::to_string(i) + ".txt");
  std::vector<std::string> want;
  for (int i = 10; i >= 3; --i) want.push_back("/tapes/" + std::to_string(i) + ".txt");
  EXPECT_EQ(ReadRecentTapes(ini), want);

  // One on the list already moves to the top; a removed one leaves no gap.
  AddRecentTape(ini, "/tapes/5.txt");
  RemoveRecentTape(ini, "/tapes/9.txt");
  EXPECT_EQ(ReadRecentTapes(ini), (std::vector<std::string>{"/tapes/5.txt", "/tapes/10.txt", "/tapes/8.txt",
                                                            "/tapes/7.txt", "/tapes/6.txt", "/tapes/4.txt",
                                                            "/tapes/3.txt"}));
  // A path the file could not give back as it was is not kept.
  const std::vector<std::string> bad{"/a\nb.txt", " /lead.txt", "\"/quoted.txt\"", "/" + std::string(600, 'x')};
  for (const std::string& path : bad) AddRecentTape(ini, path);
  EXPECT_EQ(ReadRecentTapes(ini).front(), "/tapes/5.txt");
  EXPECT_EQ(ini.ReadValue("Main Settings", "Tax Rate", ""), "8.25");
}

}  // namespace
}  // namespace quorix
