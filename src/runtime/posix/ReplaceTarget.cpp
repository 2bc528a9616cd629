/*
 * Follows a named path link by link until it reaches a regular file that may be written or a name
 * not yet taken, and throws a run-time error for anything else. Each link is judged by its own
 * owner and its folder's before it is read, so one refused link ends the walk. The sticky-folder
 * rule works only on the ownership handed to it and asks the system nothing.
 */
#include "runtime/ReplaceTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "runtime/FilePlacement.h"
#include "runtime/RuntimeError.h"
#include "runtime/posix/LinkRule.h"

namespace kavelorn::runtime {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMostLinks = 40;

[[noreturn]] void Fail(int error_number) {
  throw RuntimeError(ErrorFromErrno(error_number, ErrorCode::kDeviceIoError));
}

// Where the link at path leads, as a path from the current directory.
std::filesystem::path LinkTarget(const std::filesystem::path& path, const struct stat& link) {
  // A link whose size is reported as 0 gets 4096 bytes. The text is cut to the returned length
  // below because readlink adds no closing zero.
  std::string text(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : 4095) + 1, '\0');
  const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
  if (length < 0) Fail(errno);
  text.resize(static_cast<std::size_t>(length));
  const std::filesystem::path target(text);
  // A relative link counts from the folder that holds it: /a/b leading to c/d gives /a/c/d.
  return target.is_absolute() ? target : FolderOf(path) / target;
}

void RequireFollowable(const std::filesystem::path& path, const struct stat& link) {
  struct stat folder {};
  if (::stat(FolderOf(path).c_str(), &folder) != 0) Fail(errno);
  if (!MayFollowLink({link.st_uid, folder.st_uid, folder.st_mode, ::geteuid()})) Fail(EACCES);
}

}  // namespace

bool MayFollowLink(const LinkOwnership& ownership) {
  const bool shared_folder =
      (ownership.folder_mode & S_ISVTX) != 0 && (ownership.folder_mode & S_IWOTH) != 0;
  return !shared_folder || ownership.link_owner == ownership.follower ||
         ownership.link_owner == ownership.folder_owner;
}

std::filesystem::path ResolveReplaceTarget(const std::filesystem::path& named) {
  std::filesystem::path path = named;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
      // A missing file is made anew; a link that leads nowhere is not followed.
      if (errno == ENOENT && links == 0) return path;
      Fail(errno == ENOENT ? EACCES : errno);
    }
    if (S_ISREG(status.st_mode)) {
      if (::access(path.c_str(), W_OK) != 0) Fail(errno);
      return path;
    }
    if (S_ISDIR(status.st_mode)) throw RuntimeError(ErrorCode::kPathFileAccessError);
    if (!S_ISLNK(status.st_mode)) Fail(EACCES);
    // Tested only once the path proves to be a link again: 40 links that end at a file pass, a
    // 41st is ELOOP.
    if (links == kMostLinks) Fail(ELOOP);
    RequireFollowable(path, status);
    path = LinkTarget(path, status);
  }
}

}  // namespace kavelorn::runtime
