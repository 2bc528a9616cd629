#include <gtest/gtest.h>

#include "app/LibraryFolders.h"

namespace kavelorn::app {
namespace {

TEST(LibraryFolders, BesideTheProgramThenInTheTreeItIsInstalledIn) {
  using Folders = std::vector<std::filesystem::path>;
  const struct {
    const char* program_folder;
    Folders folders;
  } cases[] = {
      {"/opt/k/bin", {"/opt/k/bin", "/opt/k/share/kavelorn"}},
      {"/usr/games", {"/usr/games", "/usr/share/games/kavelorn"}},
      {"/home/p/src/kavelorn/build",
       {"/home/p/src/kavelorn/build", "/home/p/src/kavelorn/share/kavelorn"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InstalledLibraryFolders(c.program_folder), c.folders) << c.program_folder;
  }
}

}  // namespace
}  // namespace kavelorn::app
