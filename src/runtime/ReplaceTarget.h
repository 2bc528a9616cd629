// Which file a replacement replaces: the file named, or the one a link names where the link may
// be followed. What is replaced is always a regular file the player may write.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace kavelorn::runtime {

// Who owns a link and its folder, and who follows it.
struct LinkOwnership {
  uid_t link_owner;
  uid_t folder_owner;
  mode_t folder_mode;
  uid_t follower;
};

// The kernel's protected-symlinks rule: a link in a folder that is both sticky and writable by
// all is followed only by its owner, or when it belongs to the folder's owner. Otherwise a link
// planted there by another user could make the player replace a file of the player's own.
bool MayFollowLink(const LinkOwnership& ownership);

// The path of the file that replacing the named one replaces: the named path itself when it is a
// regular file or missing, the end of its links when each may be followed. A link that may not be
// followed, a dangling link, a special file and a file the player may not write are Permission
// denied; a folder is Path/File access error.
std::filesystem::path ResolveReplaceTarget(const std::filesystem::path& named);

}  // namespace kavelorn::runtime
