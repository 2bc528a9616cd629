/*
 * Derives the folders to search from the place of the executable, never from a fixed prefix, so an
 * installed tree can be moved whole. The Installed functions compute paths without looking at the
 * disk; the RunningProgram ones feed them the real program folder.
 */
#include "app/LibraryFolders.h"

#include "platform/ProgramFolder.h"

namespace kavelorn::app {

std::vector<std::filesystem::path> InstalledDataFolders(
    const std::filesystem::path& program_folder) {
  const std::filesystem::path share = program_folder.parent_path() / "share";
  std::vector<std::filesystem::path> folders = {share / "kavelorn", share / "games" / "kavelorn"};
  // From /usr/games the order becomes /usr/share/games/kavelorn, then /usr/share/kavelorn; from
  // /usr/bin it stays the other way round.
  if (program_folder.filename() == "games") std::swap(folders[0], folders[1]);
  return folders;
}

std::vector<std::filesystem::path> InstalledLibraryFolders(
    const std::filesystem::path& program_folder) {
  std::vector<std::filesystem::path> folders = {program_folder};
  for (auto& folder : InstalledDataFolders(program_folder)) folders.push_back(std::move(folder));
  return folders;
}

std::vector<std::filesystem::path> RunningProgramLibraryFolders() {
  const auto program_folder = platform::ProgramFolder();
  if (!program_folder) return {};
  return InstalledLibraryFolders(*program_folder);
}

std::vector<std::filesystem::path> RunningProgramDataFolders() {
  const auto program_folder = platform::ProgramFolder();
  if (!program_folder) return {};
  return InstalledDataFolders(*program_folder);
}

}  // namespace kavelorn::app
