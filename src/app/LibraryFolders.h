// Where the programs find the screen library after the current directory: in the data folder of
// the tree they are installed in, wherever that tree was put, and kavelorn also beside itself,
// as in a build tree.
#pragma once

#include <filesystem>
#include <vector>

namespace kavelorn::app {

// The data folders of the tree a program in program_folder is installed in: ../share/kavelorn
// and ../share/games/kavelorn (Debian's layout for games), the one of the program's own layout
// first (games/ or not), since the test tool in bin/ uses the game's screens in share/games/.
std::vector<std::filesystem::path> InstalledDataFolders(
    const std::filesystem::path& program_folder);
// kavelorn's folders: program_folder itself, then its data folders.
std::vector<std::filesystem::path> InstalledLibraryFolders(
    const std::filesystem::path& program_folder);
// The same for the running program; none when its folder cannot be told.
std::vector<std::filesystem::path> RunningProgramLibraryFolders();
std::vector<std::filesystem::path> RunningProgramDataFolders();

}  // namespace kavelorn::app
