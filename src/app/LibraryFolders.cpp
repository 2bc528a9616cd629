#include "app/LibraryFolders.h"

#include "platform/ProgramFolder.h"

namespace kavelorn::app {

std::vector<std::filesystem::path> InstalledLibraryFolders(
    const std::filesystem::path& program_folder) {
  const std::filesystem::path tree = program_folder.parent_path();
  const bool games = program_folder.filename() == "games";
  return {program_folder,
          games ? tree / "share" / "games" / "kavelorn" : tree / "share" / "kavelorn"};
}

std::vector<std::filesystem::path> RunningProgramLibraryFolders() {
  const auto program_folder = platform::ProgramFolder();
  if (!program_folder) return {};
  return InstalledLibraryFolders(*program_folder);
}

}  // namespace kavelorn::app
