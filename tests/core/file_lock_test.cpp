#include "core/files/file_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "temp_folder.h"

namespace quorix {
namespace {

using test::GetFile;
using test::PutFile;
using test::TempFolderTest;

class FileLockTest : public TempFolderTest {};

// One holder at a time, whether the other is in this process or another; a holder that ends,
// however it ends, leaves the lock free.
TEST_F(FileLockTest, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
  const std::string path = InDir("tape.lock");
  {
    FileLock first(path);
    ASSERT_EQ(first.Error(), 0);
    EXPECT_EQ(first.TryTake(0), 0);
    FileLock second(path);
    ASSERT_EQ(second.Error(), 0);
    EXPECT_EQ(second.TryTake(0), EAGAIN);
    // Another byte is another lock.
    EXPECT_EQ(second.TryTake(1), 0);
    first.Release();
    EXPECT_EQ(second.TryTake(0), 0);
  }
  // The file stays, unlocked: the next one takes it.
  EXPECT_EQ(FileLock(path).TryTake(0), 0);

  // Held by another process that is killed: free again once it has gone.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileLock held(path);
    const char taken = held.TryTake(0) == 0 ? 'y' : 'n';
    (void)!::write(ready[1], &taken, 1);
    ::pause();
    ::_exit(0);
  }
  char taken = 0;
  ASSERT_EQ(::read(ready[0], &taken, 1), 1);
  EXPECT_EQ(taken, 'y');
  EXPECT_EQ(FileLock(path).TryTake(0), EAGAIN);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  EXPECT_EQ(FileLock(path).TryTake(0), 0);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(FileLockTest, TheFirstFreeOfSeveral) {
  const std::string path = InDir("windows.lock");
  FileLock a(path), b(path), c(path);
  EXPECT_EQ(a.TakeFirstFree(3), 0);
  EXPECT_EQ(b.TakeFirstFree(3), 1);
  a.Release();
  EXPECT_EQ(c.TakeFirstFree(3), 0);
  FileLock d(path), e(path);
  EXPECT_EQ(d.TakeFirstFree(3), 2);
  EXPECT_EQ(e.TakeFirstFree(3), -1);
}

// A new lock file is the user's alone; a link or anything but a plain file is never opened.
TEST_F(FileLockTest, CreatedPrivateAndNeverThroughALink) {
  const mode_t mask = ::umask(0);
  {
    FileLock lock(InDir("new.lock"));
    EXPECT_EQ(lock.Error(), 0);
  }
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::lstat(InDir("new.lock").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(st.st_size, 0);

  PutFile(InDir("precious"), "keep me");
  ASSERT_EQ(::symlink(InDir("precious").c_str(), InDir("link.lock").c_str()), 0);
  ASSERT_EQ(::symlink(InDir("nowhere").c_str(), InDir("dangling.lock").c_str()), 0);
  ASSERT_EQ(::mkfifo(InDir("fifo.lock").c_str(), 0600), 0);
  for (const char* name : {"link.lock", "dangling.lock", "fifo.lock"}) {
    FileLock lock(InDir(name));
    EXPECT_NE(lock.Error(), 0) << name;
    EXPECT_NE(lock.TryTake(0), 0) << name;
    EXPECT_EQ(lock.TakeFirstFree(2), -1) << name;
  }
  EXPECT_EQ(GetFile(InDir("precious")), "keep me");
  EXPECT_NE(::access(InDir("nowhere").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace quorix
