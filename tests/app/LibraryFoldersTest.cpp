#include <gtest/gtest.h>

#include "app/LibraryFolders.h"

namespace kavelorn::app {
namespace {

using Folders = std::vector<std::filesystem::path>;

// The game looks beside itself (a build tree), then in the data folders; the test tool, which
// Debian installs in /usr/bin apart from the game in /usr/games, only in the data folders.
TEST(LibraryFolders, TheDataFoldersOfTheTreeTheProgramIsIn) {
  const struct {
    const char* program_folder;
    Folders data;
  } cases[] = {
      {"/opt/k/bin", {"/opt/k/share/kavelorn", "/opt/k/share/games/kavelorn"}},
      {"/usr/games", {"/usr/share/games/kavelorn", "/usr/share/kavelorn"}},
      {"/usr/bin", {"/usr/share/kavelorn", "/usr/share/games/kavelorn"}},
      {"/home/p/src/kavelorn/build",
       {"/home/p/src/kavelorn/share/kavelorn", "/home/p/src/kavelorn/share/games/kavelorn"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InstalledDataFolders(c.program_folder), c.data) << c.program_folder;
    Folders game = {c.program_folder};
    game.insert(game.end(), c.data.begin(), c.data.end());
    EXPECT_EQ(InstalledLibraryFolders(c.program_folder), game) << c.program_folder;
  }
}

}  // namespace
}  // namespace kavelorn::app
