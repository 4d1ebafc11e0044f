// Writing a file whole, so that a kill, a crash, a full disk or a write error never leaves it
// half-written: the new content goes to an unnamed file in the same folder, which is flushed
// and then linked in place of the old one. No temporary file survives a kill (where the file
// system cannot create unnamed files, a named one is used and the temporaries of writers that
// died are removed by the next write).
//
// Rules the writer keeps:
// - A file the user could not write in place is never replaced (EACCES).
// - When the folder cannot be written but the file can, or the file has more than one hard
//   link, the file is rewritten in place (written, truncated, flushed), so that the other
//   links see the new content and no folder entry is needed.
// - A replacement keeps the old file's permissions, owner and group. Where the system does
//   not permit giving the new file the old owner or group (another user's file the user may
//   write), the file is rewritten in place instead. A new file is created 0644 (less the
//   umask), never group- or world-writable.
// - Nothing is created through a symlink. A symlink named by `path` is followed: the file it
//   points to is written and the link kept.
// - A file of the program's own folders (Kind::ProgramsOwn) is never written through a link:
//   a symlink or a hard link found at its place is replaced by the new file, and the file the
//   link leads to stays as it was. It is the user's alone: created 0600 (less the umask), a
//   replacement keeps no permission for group or others, and another user's file at its place
//   is replaced, not rewritten in place.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>

namespace quorix {

class FileReplacement {
 public:
  // A file the user named (a saved tape, the settings) or one in the program's own folders.
  enum class Kind : bool { UsersFile, ProgramsOwn };
  // Starts the replacement of `path`. `tempPrefix` names a temporary file when one needs a name
  // (".quorix-tape-", ...); the process id follows the prefix.
  FileReplacement(const std::string& path, std::string_view tempPrefix, Kind kind = Kind::UsersFile);
  // Drops the new content unless Commit succeeded.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Buffered; the first failure is remembered and later writes are dropped.
  void Write(std::string_view data);
  // Whether Commit also flushes the folder's entry of the file to the disk.
  enum class FolderSync : bool { Skip, Flush };
  // Flushes and puts the file in place. Returns 0, or the error number of the first
  // failure, in which case a replaced file is as it was.
  int Commit(FolderSync folder);

  // True when the file exists and the user may not write it (Commit then fails with EACCES).
  bool TargetReadOnly() const { return readOnly_; }
  // True when the file is rewritten in place rather than replaced.
  bool InPlace() const { return inPlace_; }

  // Test seam: false makes every replacement use a named temporary file, as on file systems
  // without unnamed files.
  static void AllowUnnamedTemporaries(bool allow);

 private:
  void Flush();
  void OpenTemporary(std::string_view tempPrefix, mode_t mode);
  void DropTemporary();
  void OpenInPlace(const struct stat& st);
  int PutInPlace();
  int RewriteInPlace();

  std::string target_;  // the file written (a link's target)
  std::string folder_;
  std::string name_;    // target_'s last component
  std::string prefix_;
  std::string temp_;    // a named temporary file in folder_, if any
  std::string buffer_;
  off_t written_ = 0;       // bytes written to the new file
  off_t handedToDisk_ = 0;  // of which the disk was asked to take (a large file's write-behind)
  int dirFd_ = -1;
  int fd_ = -1;
  int error_ = 0;
  bool exists_ = false;
  bool unnamed_ = false;
  bool inPlace_ = false;
  bool readOnly_ = false;
  bool committed_ = false;
};

// Creates the folder and any missing parents, each 0700 (a folder of the program's own:
// ~/.local/share/Quorix, ...). Folders that exist are left as they are. Returns 0 or the
// error number.
int MakePrivateFolders(const std::string& folder);

// Removes, from `folder`, files named `tempPrefix` + process id + "-..." that belong to this
// user and whose process no longer runs. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder, std::string_view tempPrefix);

// The session journal's file: a file of the program's own that only grows, by whole entries
// each added with one write, until a fresh start puts a new file in its place. It is made
// 0600 in its folder (made 0700 where missing; a folder that is a link or another user's is
// refused), never through a link, and it is locked (byte 0, as FileLock locks) from before it
// has its name until it is closed, so that a start tells a journal in use from one left by a
// Quorix that died. Create, Replace, Sync, Remove and Close may not run at the same time (the
// journal keeps them apart); Append may run beside Sync.
class AppendedFile {
 public:
  AppendedFile() = default;
  // Closes the file, which stays.
  ~AppendedFile();
  AppendedFile(const AppendedFile&) = delete;
  AppendedFile& operator=(const AppendedFile&) = delete;

  // Makes `name` in `folder`, holding `content`. 0 or the error number (EEXIST: the name is
  // taken); nothing is made on a failure.
  int Create(const std::string& folder, const std::string& name, std::string_view content);
  // Puts a new file holding `content` in this one's place. 0 or the error number, and then
  // the old file stays, as it was.
  int Replace(std::string_view content);
  // Adds one entry with one write. A write cut short (a full disk) is cut off again, so that
  // the file holds whole entries only. 0 or the error number.
  int Append(std::string_view entry);
  // Flushes what was written to the disk, and after a Create or a Replace the folder's entry.
  int Sync();
  // Removes the file and closes it.
  void Remove();
  void Close();

  bool IsOpen() const { return fd_ >= 0; }
  const std::string& Path() const { return path_; }

 private:
  int OpenFolder(const std::string& folder);
  // A file of no name yet (or of a temporary one), holding `content`, locked: its descriptor
  // or -1 and `error`.
  int LockedTemporary(std::string_view content, std::string& temporaryName, int& error);

  int dirFd_ = -1;
  int fd_ = -1;
  std::string name_;
  std::string path_;
  off_t size_ = 0;
  bool folderSyncDue_ = false;
};

}  // namespace quorix
