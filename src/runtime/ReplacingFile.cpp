/*
 * Writes the new contents to a uniquely named temporary file in the target's folder and hands it
 * to PutInPlace on Commit. The constructor resolves the target, chooses the backup, checks that
 * both can be placed and sweeps stale files before it creates anything. The caller then writes
 * through the descriptor and calls Commit. If Commit never runs or throws, temporary_ still owns
 * the name and removes the file.
 */
#include "runtime/ReplacingFile.h"

#include <cerrno>
#include <random>
#include <string>
#include <vector>

#include "platform/Utf8Path.h"
#include "runtime/FileErrors.h"
#include "runtime/ProcessIdentity.h"
#include "runtime/ReplaceTarget.h"

namespace kavelorn::runtime {
namespace {

namespace fs = std::filesystem;

constexpr int kNameAttempts = 100;

// Six characters that make a temporary name unique.
std::string UniqueEnding() {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  // The array's size counts its closing zero, so 62 characters make 63 and the last usable index
  // is 61.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
  std::string ending(6, ' ');
  for (char& c : ending) c = kAlphabet[pick(random)];
  return ending;
}

// Removes the player's own temporary files for these names whose makers have ended.
void RemoveStaleFiles(const fs::path& folder, const std::vector<std::string>& names,
                      const std::string& boot_id) {
  // An unreadable folder just ends the sweep: stale files then stay, but the replacement goes on.
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = platform::Utf8Of(entry->path().filename());
    for (const std::string& file_name : names) {
      const auto maker = MakerOf(name, file_name);
      // A name that does not parse is left alone. A live maker's file is spared too, so two runs
      // can replace the same file without removing each other's work.
      if (!maker || !IsStale(*maker, boot_id, ProcessStartTime(maker->process_id))) continue;
      std::error_code ignored;
      if (IsOwnRegularFile(entry->path())) fs::remove(entry->path(), ignored);
    }
  }
}

// The backup of the file named, beside the file it leads to: NAME.BAK.
fs::path BackupOf(const fs::path& named, const fs::path& target) {
  // The folder comes from the target but the stem from the name given: a link GAME.DAT leading to
  // data/v2.bin gets data/GAME.BAK.
  return FolderOf(target) / platform::PathFromUtf8(platform::Utf8Of(named.stem()) + ".BAK");
}

// A target named NAME.BAK is its own backup: it is replaced without one.
std::optional<fs::path> BackupBeside(const fs::path& target, const fs::path& backup) {
  return backup != target ? std::optional<fs::path>(backup) : std::nullopt;
}

}  // namespace

void CheckReplacement(const fs::path& named) {
  const fs::path target = ResolveReplaceTarget(named);
  RequirePlaceable(target, BackupBeside(target, BackupOf(named, target)));
}

fs::path FolderOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

// The callback returns 0 on success or an errno value. Only EEXIST draws another ending; a
// different error is thrown at once, as a new name would not cure it.
fs::path MakeUnique(const fs::path& folder, const std::string& prefix,
                    const std::function<int(const fs::path&)>& make) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    fs::path path = folder / platform::PathFromUtf8(prefix + UniqueEnding());
    const int error = make(path);
    if (error == 0) return path;
    if (error != EEXIST) ThrowFileError(error, path);
  }
  ThrowFileError(EEXIST, folder);
}

std::pair<Descriptor, fs::path> CreateUnique(const fs::path& folder, const std::string& prefix) {
  Descriptor file;
  fs::path path = MakeUnique(folder, prefix, [&file](const fs::path& name) {
    // Creation fails on an existing name rather than opening it, which is what makes the retry
    // sound. Mode 0600 keeps the contents private until GiveRights has run.
    file = Descriptor(OsOpen(name, OsOpenMode::kCreateNew, 0600));
    return file.valid() ? 0 : errno;
  });
  return {std::move(file), std::move(path)};
}

ReplacingFile::ReplacingFile(const fs::path& named, unsigned new_file_mode, Backup backup)
    : target_(ResolveReplaceTarget(named)),
      backup_(backup == Backup::kKept ? BackupBeside(target_, BackupOf(named, target_))
                                      : std::nullopt),
      maker_(ThisProcess()) {
  RequirePlaceable(target_, backup_);
  const fs::path folder = FolderOf(target_);
  // The backup's name is swept as well, even when no backup is kept now, because Commit can give
  // PutInPlace a prefix built from it.
  RemoveStaleFiles(
      folder,
      {platform::Utf8Of(target_.filename()), platform::Utf8Of(BackupOf(named, target_).filename())},
      maker_.boot_id);
  auto [file, path] =
      CreateUnique(folder, TemporaryPrefix(platform::Utf8Of(target_.filename()), maker_));
  file_ = std::move(file);
  temporary_.emplace(std::move(path));
  GiveRights(file_.get(), temporary_->path(), RightsOf(target_), new_file_mode);
}

ReplacingFile::~ReplacingFile() = default;

void ReplacingFile::Commit() {
  // The contents must reach the disk before the name changes, or a power cut could leave the
  // target's name on an incomplete file.
  if (OsSync(file_.get()) != 0) ThrowFileError(errno, {});
  if (const int error = file_.Close()) ThrowFileError(error, temporary_->path());
  PutInPlace(temporary_->path(), target_, backup_,
             TemporaryPrefix(platform::Utf8Of((backup_ ? *backup_ : target_).filename()), maker_));
  // Reached only once the file is in place; when PutInPlace throws, the destructor still removes
  // the temporary name.
  temporary_->Keep();
}

}  // namespace kavelorn::runtime
