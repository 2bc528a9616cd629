// Which file a replacement replaces: the file named, or the one a link names where the link may
// be followed. What is replaced is always a regular file the player may write.
#pragma once

#include <filesystem>

namespace kavelorn::runtime {

// The path of the file that replacing the named one replaces: the named path itself when it is a
// regular file or missing, the end of its links when each may be followed (posix/LinkRule.h). A
// link that may not be followed, a dangling link, a special file and a file the player may not
// write are Permission denied; a folder is Path/File access error. On Windows a link or junction
// (a reparse point) is not followed: it is Permission denied.
std::filesystem::path ResolveReplaceTarget(const std::filesystem::path& named);

}  // namespace kavelorn::runtime
