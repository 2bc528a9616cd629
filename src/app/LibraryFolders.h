// Where the installed program finds its screen library: beside itself, as in a build tree, then
// in the data folder of the tree it is installed in, wherever that tree was put.
#pragma once

#include <filesystem>
#include <vector>

namespace kavelorn::app {

// The folders to look in after the current directory, for a program in program_folder:
// program_folder itself, then ../share/kavelorn beside a bin folder, or ../share/games/kavelorn
// beside a games folder (Debian's layout for games).
std::vector<std::filesystem::path> InstalledLibraryFolders(
    const std::filesystem::path& program_folder);
// The same for the running program; none when its folder cannot be told.
std::vector<std::filesystem::path> RunningProgramLibraryFolders();

}  // namespace kavelorn::app
