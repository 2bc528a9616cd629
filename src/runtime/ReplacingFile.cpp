#include "runtime/ReplacingFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "runtime/FileErrors.h"
#include "runtime/PendingPath.h"
#include "runtime/ProcessIdentity.h"
#include "runtime/ReplaceTarget.h"

namespace kavelorn::runtime {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 100;
// Errors of a file system without hard links; the backup is then a copy.
constexpr int kNoLinkErrors[] = {EPERM, EXDEV, EMLINK, ENOTSUP, ENOSYS};

// Six characters that make a temporary name unique.
std::string UniqueEnding() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string ending(6, ' ');
  for (char& c : ending) c = kAlphabet[pick(random)];
  return ending;
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// A new, empty file in folder under a name that starts with prefix.
std::pair<Descriptor, fs::path> CreateUnique(const fs::path& folder, const std::string& prefix) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    fs::path path = folder / (prefix + UniqueEnding());
    Descriptor file(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.valid()) return {std::move(file), std::move(path)};
    if (errno != EEXIST) ThrowFileError(errno, path);
  }
  ThrowFileError(EEXIST, folder);
}

// The new file gets the rights of the one it replaces, and its owner where that may be set.
void GiveRights(int descriptor, const std::optional<struct stat>& old, mode_t new_file_mode) {
  if (old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid())) {
    [[maybe_unused]] const int ignored = ::fchown(descriptor, old->st_uid, old->st_gid);
  }
  if (::fchmod(descriptor, old ? old->st_mode & 07777 : new_file_mode) != 0) {
    ThrowFileError(errno, {});
  }
}

void WriteOut(int descriptor) {
  if (::fsync(descriptor) != 0) ThrowFileError(errno, {});
}

// A rename reaches the disk only with its folder.
void SyncFolder(const fs::path& folder) {
  const Descriptor opened(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (opened.valid()) ::fsync(opened.get());
}

// Removes the player's own temporary files for these names whose makers have ended.
void RemoveStaleFiles(const fs::path& folder, const std::vector<std::string>& names,
                      const std::string& boot_id) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().native();
    for (const std::string& file_name : names) {
      const auto maker = MakerOf(name, file_name);
      if (!maker || !IsStale(*maker, boot_id, ProcessStartTime(maker->process_id))) continue;
      struct stat status {};
      if (::lstat(entry->path().c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
          status.st_uid == ::geteuid()) {
        ::unlink(entry->path().c_str());
      }
    }
  }
}

bool IsNoLinkError(int error_number) {
  for (const int no_link : kNoLinkErrors) {
    if (error_number == no_link) return true;
  }
  return false;
}

// A copy of the file at from, with the rights given, in folder under a name that starts with
// prefix.
fs::path CopyUnique(const fs::path& from, const struct stat& rights, const fs::path& folder,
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
  GiveRights(copy.get(), rights, 0);
  WriteOut(copy.get());
  return pending.Keep();
}

}  // namespace

ReplacingFile::ReplacingFile(const fs::path& named, mode_t new_file_mode)
    : target_(ResolveReplaceTarget(named)),
      backup_(FolderOf(target_) / (named.stem().native() + ".BAK")),
      maker_(ThisProcess()) {
  const fs::path folder = FolderOf(target_);
  RemoveStaleFiles(folder, {target_.filename().native(), backup_.filename().native()},
                   maker_.boot_id);
  struct stat old {};
  if (::lstat(target_.c_str(), &old) == 0) old_ = old;
  auto [file, path] = CreateUnique(folder, TemporaryPrefix(target_.filename().native(), maker_));
  file_ = std::move(file);
  temporary_.emplace(std::move(path));
  GiveRights(file_.get(), old_, new_file_mode);
}

ReplacingFile::~ReplacingFile() = default;

void ReplacingFile::Commit() {
  WriteOut(file_.get());
  if (const int error = file_.Close()) ThrowFileError(error, temporary_->path());
  if (old_ && backup_ != target_) KeepBackup();
  if (::rename(temporary_->path().c_str(), target_.c_str()) != 0) ThrowFileError(errno, target_);
  temporary_->Keep();
  SyncFolder(FolderOf(target_));
}

// The old file, linked (or where links are impossible, copied) under a temporary name and then
// renamed over the backup: a backup that is a link or a special file is replaced, never written
// through.
void ReplacingFile::KeepBackup() {
  const fs::path folder = FolderOf(target_);
  const std::string prefix = TemporaryPrefix(backup_.filename().native(), maker_);
  fs::path linked;
  for (int attempt = 0; attempt < kNameAttempts && linked.empty(); ++attempt) {
    const fs::path name = folder / (prefix + UniqueEnding());
    if (::link(target_.c_str(), name.c_str()) == 0) {
      linked = name;
    } else if (IsNoLinkError(errno)) {
      linked = CopyUnique(target_, *old_, folder, prefix);
    } else if (errno != EEXIST) {
      ThrowFileError(errno, target_);
    }
  }
  if (linked.empty()) ThrowFileError(EEXIST, folder);
  PendingPath pending(linked);
  if (::rename(linked.c_str(), backup_.c_str()) != 0) {
    if (errno == EISDIR) throw RuntimeError(ErrorCode::kPathFileAccessError);
    ThrowFileError(errno, backup_);
  }
  pending.Keep();
}

}  // namespace kavelorn::runtime
