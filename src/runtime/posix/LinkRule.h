// What a sticky folder allows: when a link in it may be followed to the file it names, and when
// a file in it may be replaced.
#pragma once

#include <sys/types.h>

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

// Who owns a file and its folder, and who would rename another file over it.
struct NameOwnership {
  uid_t file_owner;
  uid_t folder_owner;
  mode_t folder_mode;
  uid_t renamer;
};

// A sticky folder lets only the file's owner, the folder's owner and root rename over a file:
// another user's file there cannot be replaced, nor kept as the backup.
bool MayRenameOver(const NameOwnership& ownership);

}  // namespace kavelorn::runtime
