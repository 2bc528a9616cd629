/*
 * Runs FileExists against real files in a temporary folder and pins its two answers, -1 for found
 * and 0 for not found. The fixture maps the drives onto that folder, each test creates what it
 * needs there, and the name or pattern goes to FileExists in DOS form. A missing folder, a missing
 * drive and a name that is too long also give 0.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "console/FileExists.h"
#include "support/TestMachine.h"

namespace kavelorn::console {
namespace {

using testing::TemporaryFolder;

class FileExistsTest : public ::testing::Test {
 protected:
  void Create(const std::filesystem::path& name, std::string_view contents = "x") {
    std::ofstream(folder.path / name) << contents;
  }
  TemporaryFolder folder;
  // Declared after folder because its initialiser reads folder.path, and members are built in
  // order of declaration.
  platform::Drives drives = platform::Drives::AllIn(folder.path);
};

TEST_F(FileExistsTest, TheRowFileInTheCurrentDirectory) {
  EXPECT_EQ(FileExists(drives, "LOTTONR.FIL"), 0);
  Create("LOTTONR.FIL", "");
  EXPECT_EQ(FileExists(drives, "LOTTONR.FIL"), -1) << "also when empty";
  std::filesystem::permissions(folder.path / "LOTTONR.FIL", std::filesystem::perms::owner_read);
  EXPECT_EQ(FileExists(drives, "LOTTONR.FIL"), -1) << "also when read-only";
#ifdef _WIN32
  EXPECT_EQ(FileExists(drives, "lottonr.fil"), -1) << "letter case does not count on Windows";
#else
  EXPECT_EQ(FileExists(drives, "lottonr.fil"), 0) << "letter case as the file system has it";
#endif
  Create(".hidden");
  EXPECT_EQ(FileExists(drives, ".hidden"), -1);
}

TEST_F(FileExistsTest, DirectoriesNeverMatch) {
  std::filesystem::create_directory(folder.path / "LOTTONR.FIL");
  EXPECT_EQ(FileExists(drives, "LOTTONR.FIL"), 0);
  EXPECT_EQ(FileExists(drives, "LOTTONR.*"), 0);
}

TEST_F(FileExistsTest, NamesOf64CharactersAreSearchedLongerOnesNot) {
  const std::string name64 = std::string(60, 'N') + ".FIL";
  Create(name64);
  EXPECT_EQ(FileExists(drives, name64), -1);
  // 61 + 4 = 65 characters. The file is really there, so the 0 comes from the length of the name
  // and not from a missing file.
  const std::string name65 = std::string(61, 'N') + ".FIL";
  Create(name65);
  EXPECT_EQ(FileExists(drives, name65), 0);
  EXPECT_EQ(FileExists(drives, ""), 0);
}

TEST_F(FileExistsTest, DrivesAndFolders) {
  std::filesystem::create_directory(folder.path / "SUB");
  Create("SUB/LOTTONR.FIL");
  EXPECT_EQ(FileExists(drives, "LOTTONR.FIL"), 0);
  EXPECT_EQ(FileExists(drives, "SUB\\LOTTONR.FIL"), -1);
  EXPECT_EQ(FileExists(drives, "c:\\SUB\\LOTTONR.FIL"), -1);
  EXPECT_EQ(FileExists(drives, "NONE\\LOTTONR.FIL"), 0) << "a missing folder";
  EXPECT_EQ(FileExists(drives, "Q:\\LOTTONR.FIL"), 0) << "a drive that is not there";
  // A copy, so that the fixture's own drives keep their mapping.
  platform::Drives unreadable = drives;
  unreadable.MapRoot('A', "/proc/1/root/nowhere");
  EXPECT_EQ(FileExists(unreadable, "A:\\LOTTONR.FIL"), 0) << "a drive that fails";
}

TEST_F(FileExistsTest, WildcardsMatchAsDosMatches) {
  Create("LOTTONR.FIL");
  Create("README");
  // A ? at the end of a name or extension may stand for no character, so LOTTONR?.FIL and
  // LOTTONR.FIL? match, but it never stands for more than one: L? cannot reach LOTTONR.
  const struct {
    const char* pattern;
    int found;
  } cases[] = {
      {"*.*", -1},
      {"*.FIL", -1},
      {"LOTTO*.FIL", -1},
      {"LOTTONR.*", -1},
      {"LOTT?NR.FIL", -1},
      {"LOTTONR.F??", -1},
      {"LOTTONR.FIL?", -1},
      {"LOTTONR?.FIL", -1},
      {"*", -1},
      {"READ*", -1},
      {"*.TXT", 0},
      {"L?.FIL", 0},
      {"LOTTONR.F", 0},
      {"X*", 0},
      {"SUB*\\LOTTONR.FIL", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExists(drives, c.pattern), c.found) << c.pattern;
  // README was the only name that * matched. LOTTONR.FIL remains and has an extension, so the
  // answer turns from -1 to 0.
  std::filesystem::remove(folder.path / "README");
  EXPECT_EQ(FileExists(drives, "*"), 0) << "* alone matches only names without an extension";
}

}  // namespace
}  // namespace kavelorn::console
