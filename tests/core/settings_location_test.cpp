// Where Quorix.ini is found and created: the four places below the working directory, then the
// per-user file under $XDG_CONFIG_HOME, and the fall-back for the home folder and for folders
// that cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/settings.h"

namespace quorix {
namespace {

namespace fs = std::filesystem;

class SettingsLocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quorix-location-test-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    top_ = pattern;
    fs::permissions(top_, fs::perms(0755));
    fs::create_directories(Work());
  }
  void TearDown() override { fs::remove_all(top_); }

  std::string Work() const { return top_ + "/work"; }
  std::string Config() const { return top_ + "/config"; }
  std::string PerUser() const { return Config() + "/Quorix/Quorix.ini"; }
  void Put(const std::string& path) const {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "[Main Settings]\n";
  }

  std::string top_;
};

TEST_F(SettingsLocationTest, PortableFilesFirstThenThePerUserFileThenTheFallBack) {
  struct Case {
    const char* what;
    std::vector<std::string> present;  // relative to the test folder
    bool home;
    bool writable;
    std::string expected;  // relative to the test folder
  };
  const Case cases[] = {
      {"a writable folder gets the file", {}, false, true, "/work/Quorix.ini"},
      {"never at the top of home", {}, true, true, "/config/Quorix/Quorix.ini"},
      {"a folder that cannot be written", {}, false, false, "/config/Quorix/Quorix.ini"},
      {"the per-user file is found", {"/config/Quorix/Quorix.ini"}, false, true, "/config/Quorix/Quorix.ini"},
      {"a portable file wins", {"/work/Quorix/Quorix.ini", "/config/Quorix/Quorix.ini"}, true, false,
       "/work/Quorix/Quorix.ini"},
      {"a file in home is still used", {"/work/Quorix.ini", "/config/Quorix/Quorix.ini"}, true, true,
       "/work/Quorix.ini"},
      {"PortableApps too", {"/work/PortableApps/Quorix/Quorix.ini"}, true, false,
       "/work/PortableApps/Quorix/Quorix.ini"},
  };
  for (const Case& c : cases) {
    for (const std::string& p : c.present) Put(top_ + p);
    const SettingsStart start{Work(), Config(), c.home, c.writable};
    EXPECT_EQ(LocateSettingsFile(start), top_ + c.expected) << c.what;
    // The per-user folder is made only when the file is to be created there.
    if (c.present.empty()) {
      EXPECT_EQ(fs::exists(Config() + "/Quorix"), c.expected.starts_with("/config")) << c.what;
    }
    if (c.present.empty() && c.expected.starts_with("/config")) {
      EXPECT_EQ(fs::status(Config() + "/Quorix").permissions() & fs::perms::all, fs::perms::owner_all) << c.what;
      EXPECT_FALSE(fs::exists(PerUser())) << c.what;  // the first write creates it
    }
    fs::remove_all(Work());
    fs::remove_all(Config());
    fs::create_directories(Work());
  }
}

TEST_F(SettingsLocationTest, WithoutAHomeOrAWorkingDirectory) {
  // No home: the written rule alone, even in a folder that cannot be written.
  EXPECT_EQ(LocateSettingsFile({Work(), "", false, false}), Work() + "/Quorix.ini");
  // A working directory that cannot be read (it was removed) counts as unwritable.
  EXPECT_EQ(LocateSettingsFile({"", Config(), false, false}), PerUser());
  EXPECT_EQ(LocateSettingsFile({"", "", false, false}), "Quorix.ini");
}

// Sets environment variables and the working directory for one scope.
class ProcessScope {
 public:
  ~ProcessScope() {
    for (const auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
    fs::current_path(cwd_);
  }
  void Set(const std::string& name, const char* value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) ::setenv(name.c_str(), value, 1);
    else ::unsetenv(name.c_str());
  }

 private:
  fs::path cwd_ = fs::current_path();
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SettingsLocationTest, TheStartIsReadFromTheEnvironment) {
  const std::string home = top_ + "/home";
  fs::create_directories(home + "/sub");
  fs::create_directory_symlink(home, top_ + "/link-to-home");
  ProcessScope scope;
  scope.Set("HOME", home.c_str());
  scope.Set("XDG_CONFIG_HOME", nullptr);

  fs::current_path(home);
  SettingsStart start = SettingsStartFromEnvironment();
  EXPECT_EQ(start.workingDirectory, fs::current_path().string());
  EXPECT_EQ(start.configHome, home + "/.config");
  EXPECT_TRUE(start.workingDirectoryIsHome);
  EXPECT_TRUE(start.workingDirectoryWritable);

  fs::current_path(top_ + "/link-to-home");  // the same folder by another name
  EXPECT_TRUE(SettingsStartFromEnvironment().workingDirectoryIsHome);

  fs::current_path(home + "/sub");
  scope.Set("XDG_CONFIG_HOME", "relative/config");  // not absolute: ignored
  start = SettingsStartFromEnvironment();
  EXPECT_FALSE(start.workingDirectoryIsHome);
  EXPECT_EQ(start.configHome, home + "/.config");

  scope.Set("XDG_CONFIG_HOME", Config().c_str());
  EXPECT_EQ(SettingsStartFromEnvironment().configHome, Config());
}

TEST_F(SettingsLocationTest, AFolderThatCannotBeWrittenIsSeen) {
  const std::string locked = top_ + "/locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms(0555));
  // In a child, as an ordinary user when the tests run as root (root may write anywhere).
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    if (::chdir(locked.c_str()) != 0) ::_exit(4);
    ::setenv("HOME", locked.c_str(), 1);
    const bool writable = SettingsStartFromEnvironment().workingDirectoryWritable;
    if (::chdir(top_.c_str()) != 0) ::_exit(4);
    ::_exit(writable ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: seen as writable, 3: could not drop root, 4: chdir failed";
}

}  // namespace
}  // namespace quorix
