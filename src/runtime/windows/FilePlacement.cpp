#include "runtime/FilePlacement.h"

#include <windows.h>

#include <cerrno>
#include <functional>
#include <string>

#include "runtime/FileErrors.h"
#include "runtime/windows/WindowsErrors.h"

namespace kavelorn::runtime {
namespace {

namespace fs = std::filesystem;

// The folder, held by one replacement at a time through a mutex named after it: copies of the
// program replacing the same file put their files in place in turn.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) {
    std::error_code error;
    std::wstring name = fs::absolute(folder, error).lexically_normal().wstring();
    CharLowerBuffW(name.data(), static_cast<DWORD>(name.size()));
    mutex_ = CreateMutexW(
        nullptr, FALSE,
        (L"Local\\kavelorn-folder-" + std::to_wstring(std::hash<std::wstring>{}(name))).c_str());
    // An abandoned mutex, of a copy that died holding it, is held now all the same.
    if (mutex_ != nullptr) WaitForSingleObject(mutex_, INFINITE);
  }
  ~FolderLock() {
    if (mutex_ == nullptr) return;
    ReleaseMutex(mutex_);
    CloseHandle(mutex_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  HANDLE mutex_ = nullptr;
};

// Replacing renames the target and the backup: a program that holds one open without sharing its
// deletion would make that fail at the end.
void RequireDeletable(const fs::path& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) ThrowFileError(ErrnoOfWindowsError(GetLastError()), path);
  CloseHandle(file);
}

}  // namespace

std::optional<FileRights> RightsOf(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return FileRights{attributes};
}

// ReplaceFileW gives the new file the old one's attributes and rights itself; a new file keeps
// the folder's.
void GiveRights(int, const fs::path&, const std::optional<FileRights>&, unsigned) {}

bool IsOwnRegularFile(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

void RequirePlaceable(const fs::path& target, const std::optional<fs::path>& backup) {
  // Replacing is no single step here: another copy's replacement is waited for, lest the target
  // be looked at between its steps.
  const FolderLock lock(FolderOf(target));
  if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) return;  // a new file
  const DWORD backup_attributes =
      backup ? GetFileAttributesW(backup->c_str()) : INVALID_FILE_ATTRIBUTES;
  if (backup_attributes != INVALID_FILE_ATTRIBUTES &&
      (backup_attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    throw RuntimeError(ErrorCode::kPathFileAccessError);
  }
  RequireDeletable(target);
  if (backup_attributes != INVALID_FILE_ATTRIBUTES) RequireDeletable(*backup);
}

void PutInPlace(const fs::path& temporary, const fs::path& target,
                const std::optional<fs::path>& backup, const std::string&) {
  const FolderLock lock(FolderOf(target));
  if (backup && GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
    // The backup is replaced, never written through, and only together with the target: until
    // the new file is in place the old backup stays.
    const DWORD backup_attributes = GetFileAttributesW(backup->c_str());
    if (backup_attributes != INVALID_FILE_ATTRIBUTES &&
        (backup_attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      throw RuntimeError(ErrorCode::kPathFileAccessError);
    }
    if (!ReplaceFileW(target.c_str(), temporary.c_str(), backup->c_str(), REPLACEFILE_WRITE_THROUGH,
                      nullptr, nullptr)) {
      ThrowFileError(ErrnoOfWindowsError(GetLastError()), target);
    }
    return;
  }
  if (!MoveFileExW(temporary.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowFileError(ErrnoOfWindowsError(GetLastError()), target);
  }
}

}  // namespace kavelorn::runtime
