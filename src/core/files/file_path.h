// The two parts of a file's path, as the files' code takes them apart.
#pragma once

#include <string>

namespace quorix {

// The folder a path names its file in: "." for a bare name, "/" for a file at the root.
std::string FolderOf(const std::string& path);
// The last component of a path: the file's name.
std::string NameOf(const std::string& path);

}  // namespace quorix
