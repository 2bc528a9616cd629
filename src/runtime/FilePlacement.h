// How a replacement's new file takes its place, on each operating system: the rights it takes
// over from the old file, and the step that puts it in place with the old file as its backup.
#pragma once

#ifndef _WIN32
#include <sys/types.h>
#endif

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "runtime/Descriptor.h"

namespace kavelorn::runtime {

// What a new file takes over from the one it replaces.
struct FileRights {
#ifdef _WIN32
  unsigned long attributes = 0;
#else
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  std::string access_acl;  // the access control list as the file system holds it; empty for none
#endif
};

// The rights of the file at path, none when there is none.
[[nodiscard]] std::optional<FileRights> RightsOf(const std::filesystem::path& path);
// The new file gets the rights of the one it replaces (its mode and access control list, and its
// owner and group where the system lets the player give them), or new_file_mode for a new one.
void GiveRights(int descriptor, const std::filesystem::path& path,
                const std::optional<FileRights>& old, unsigned new_file_mode);
// Whether path is a regular file of the running user's own (a stale one may be removed).
[[nodiscard]] bool IsOwnRegularFile(const std::filesystem::path& path);
// Refuses, as the run-time error of its cause, a replacement of target that could not be put in
// place, before anything is written: a folder the player may not write to, a backup that is a
// folder (Path/File access error), a target or backup that may not be renamed over (another
// user's in a sticky folder) or is held open by another program without sharing (Permission
// denied).
void RequirePlaceable(const std::filesystem::path& target,
                      const std::optional<std::filesystem::path>& backup);
// Puts the written temporary file in the target's place in one step. The target found there
// then, when there is one, becomes the backup first (a backup that is a link or a special file
// is replaced, never written through), so that the target exists at every moment;
// backup_prefix names a temporary file for it. Copies of the program put their files in place
// one at a time.
void PutInPlace(const std::filesystem::path& temporary, const std::filesystem::path& target,
                const std::optional<std::filesystem::path>& backup,
                const std::string& backup_prefix);

// The folder a file is in: "." for a name without one.
[[nodiscard]] std::filesystem::path FolderOf(const std::filesystem::path& path);
// Makes something new under a name in folder that starts with prefix and ends uniquely, and
// returns the name. make gives 0 when it made it, EEXIST to try another name, or the error
// number of a failure, which is thrown as its run-time error.
[[nodiscard]] std::filesystem::path MakeUnique(
    const std::filesystem::path& folder, const std::string& prefix,
    const std::function<int(const std::filesystem::path&)>& make);
// A new, empty file in folder under a name that starts with prefix, and its path.
[[nodiscard]] std::pair<Descriptor, std::filesystem::path> CreateUnique(
    const std::filesystem::path& folder, const std::string& prefix);

}  // namespace kavelorn::runtime
