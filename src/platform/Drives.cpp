/*
 * Turns a drive letter of either case into an index from 0 to 25, under which its root folder is
 * stored and looked up.
 */
#include "platform/Drives.h"

namespace kavelorn::platform {
namespace {

std::optional<int> DriveIndex(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter - 'a';
  if (letter >= 'A' && letter <= 'Z') return letter - 'A';
  return std::nullopt;
}

}  // namespace

Drives Drives::AllIn(const std::filesystem::path& folder) {
  Drives drives;
  drives.current_ = folder;
  for (char letter = 'A'; letter <= 'F'; ++letter) drives.MapRoot(letter, folder);
  return drives;
}

std::optional<std::filesystem::path> Drives::Root(char letter) const {
  const auto index = DriveIndex(letter);
  if (!index) return std::nullopt;
  return roots_[*index];
}

void Drives::MapRoot(char letter, std::filesystem::path root) {
  // A character that is no letter is dropped without a sign to the caller.
  if (const auto index = DriveIndex(letter)) roots_[*index] = std::move(root);
}

}  // namespace kavelorn::platform
