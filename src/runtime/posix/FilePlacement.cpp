#include "runtime/FilePlacement.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#ifndef __EMSCRIPTEN__
#include <sys/xattr.h>
#endif
#include <unistd.h>

#include <array>
#include <cerrno>

#include "runtime/FileErrors.h"
#include "runtime/PendingPath.h"
#include "runtime/posix/LinkRule.h"

namespace kavelorn::runtime {
namespace {

namespace fs = std::filesystem;

#ifndef __EMSCRIPTEN__
// Where a file system keeps a file's access control list.
constexpr const char* kAccessAcl = "system.posix_acl_access";
#endif

// Errors of a file system without hard links; the backup is then a copy.
constexpr int kNoLinkErrors[] = {EPERM, EXDEV, EMLINK, ENOTSUP, ENOSYS};

// The folder, held by one replacement at a time: copies of the program replacing the same file
// put their files in place in turn, so that each backup is the file its copy replaced. Where the
// folder cannot be locked, the replacement goes on unlocked.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder)
      : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    while (folder_.valid() && ::flock(folder_.get(), LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  // A rename reaches the disk only with its folder. Closing unlocks.
  void Sync() const {
    if (folder_.valid()) ::fsync(folder_.get());
  }

 private:
  Descriptor folder_;
};

bool SameFile(const fs::path& one, const fs::path& other) {
  struct stat first {
  }, second{};
  return ::lstat(one.c_str(), &first) == 0 && ::lstat(other.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

bool IsNoLinkError(int error_number) {
  for (const int no_link : kNoLinkErrors) {
    if (error_number == no_link) return true;
  }
  return false;
}

// A copy of the file at from, with the rights given, in folder under a name that starts with
// prefix.
fs::path CopyUnique(const fs::path& from, const FileRights& rights, const fs::path& folder,
                    const std::string& prefix) {
  const Descriptor source(::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!source.valid()) ThrowFileError(errno, from);
  auto [copy, path] = CreateUnique(folder, prefix);
  PendingPath pending(path);
  std::array<char, 65536> buffer{};
  for (;;) {
    const ssize_t got = ::read(source.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowFileError(errno, from);
    if (got == 0) break;
    if (const int error = WriteAll(copy.get(), {buffer.data(), static_cast<std::size_t>(got)})) {
      ThrowFileError(error, path);
    }
  }
  GiveRights(copy.get(), path, rights, 0);
  if (::fsync(copy.get()) != 0) ThrowFileError(errno, path);
  return pending.Keep();
}

// The old file, linked (or where links are impossible, copied) under a temporary name and then
// renamed over the backup.
void KeepBackup(const fs::path& target, const FileRights& old, const fs::path& backup,
                const std::string& prefix) {
  const fs::path folder = FolderOf(target);
  bool no_links = false;
  fs::path linked = MakeUnique(folder, prefix, [&](const fs::path& name) {
    if (::link(target.c_str(), name.c_str()) == 0) return 0;
    no_links = IsNoLinkError(errno);
    return no_links ? 0 : errno;
  });
  if (no_links) linked = CopyUnique(target, old, folder, prefix);
  PendingPath pending(linked);
  // A backup that is a link of the old file already holds it; renaming one link over another
  // would do nothing and leave the temporary link.
  if (SameFile(linked, backup)) return;
  if (::rename(linked.c_str(), backup.c_str()) != 0) {
    if (errno == EISDIR) throw RuntimeError(ErrorCode::kPathFileAccessError);
    ThrowFileError(errno, backup);
  }
  pending.Keep();
}

// The access control list of the file at path; empty when it has none or the file system keeps
// none (the browser's storage keeps none).
std::string AccessAclOf(const fs::path& path) {
#ifdef __EMSCRIPTEN__
  static_cast<void>(path);
  return {};
#else
  for (;;) {
    const ssize_t size = ::lgetxattr(path.c_str(), kAccessAcl, nullptr, 0);
    if (size <= 0) return {};
    std::string acl(static_cast<std::size_t>(size), '\0');
    const ssize_t got = ::lgetxattr(path.c_str(), kAccessAcl, acl.data(), acl.size());
    if (got >= 0) return acl.substr(0, static_cast<std::size_t>(got));
    if (errno != ERANGE) return {};  // grown meanwhile: asked again
  }
#endif
}

// Gives the open file the access control list; 0, or -1 with errno set.
int SetAccessAcl(int descriptor, const std::string& acl) {
#ifdef __EMSCRIPTEN__
  static_cast<void>(descriptor);
  static_cast<void>(acl);
  return 0;
#else
  return ::fsetxattr(descriptor, kAccessAcl, acl.data(), acl.size(), 0);
#endif
}

}  // namespace

std::optional<FileRights> RightsOf(const fs::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
  return FileRights{status.st_mode, status.st_uid, status.st_gid, AccessAclOf(path)};
}

void GiveRights(int descriptor, const fs::path& path, const std::optional<FileRights>& old,
                unsigned new_file_mode) {
  // Only root gives a file away; a player may still give it a group of the player's own.
  if (old && (old->owner != ::geteuid() || old->group != ::getegid()) &&
      ::fchown(descriptor, old->owner, old->group) != 0) {
    [[maybe_unused]] const int ignored = ::fchown(descriptor, static_cast<uid_t>(-1), old->group);
  }
  if (::fchmod(descriptor, old ? old->mode & 07777 : static_cast<mode_t>(new_file_mode)) != 0) {
    ThrowFileError(errno, path);
  }
  // After the mode, which would otherwise narrow the list's mask.
  if (old && !old->access_acl.empty() && SetAccessAcl(descriptor, old->access_acl) != 0) {
    ThrowFileError(errno, path);
  }
}

bool IsOwnRegularFile(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         status.st_uid == ::geteuid();
}

bool MayRenameOver(const NameOwnership& ownership) {
  return (ownership.folder_mode & S_ISVTX) == 0 || ownership.renamer == 0 ||
         ownership.renamer == ownership.file_owner || ownership.renamer == ownership.folder_owner;
}

void RequirePlaceable(const fs::path& target, const std::optional<fs::path>& backup) {
  const fs::path folder = FolderOf(target);
  struct stat folder_status {};
  if (::stat(folder.c_str(), &folder_status) != 0) ThrowFileError(errno, target);
  if (::access(folder.c_str(), W_OK | X_OK) != 0) ThrowFileError(errno, target);
  struct stat target_status {};
  if (::lstat(target.c_str(), &target_status) != 0) return;  // a new file replaces nothing
  const auto require_renamable = [&](const struct stat& file) {
    if (!MayRenameOver({file.st_uid, folder_status.st_uid, folder_status.st_mode, ::geteuid()})) {
      throw RuntimeError(ErrorCode::kPermissionDenied);
    }
  };
  require_renamable(target_status);
  struct stat backup_status {};
  if (!backup || ::lstat(backup->c_str(), &backup_status) != 0) return;
  if (S_ISDIR(backup_status.st_mode)) throw RuntimeError(ErrorCode::kPathFileAccessError);
  require_renamable(backup_status);
}

void PutInPlace(const fs::path& temporary, const fs::path& target,
                const std::optional<fs::path>& backup, const std::string& backup_prefix) {
  const FolderLock lock(FolderOf(target));
  if (const auto old = RightsOf(target); old && backup) {
    KeepBackup(target, *old, *backup, backup_prefix);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) ThrowFileError(errno, target);
  lock.Sync();
}

}  // namespace kavelorn::runtime
