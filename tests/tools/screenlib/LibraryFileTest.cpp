/*
 * Screen libraries are built from sources or laid out word by word, then compared as bytes,
 * unpacked, or checked as files on disk. LibraryWords states the layout independently of
 * BuildLibrary, so it supplies both expected results and malformed files. UnpackLibrary throws on
 * a layout it does not take, while CheckLibrary returns its findings in a report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LibraryCheck.h"
#include "LibraryFile.h"
#include "Manifest.h"
#include "ToolFiles.h"
#include "support/LibraryFiles.h"
#include "support/TestMachine.h"

namespace kavelorn::screenlib {
namespace {

// The library the build makes from data/screens.
LibraryContents ProgramScreens() {
  const std::filesystem::path folder = KAVELORN_SCREEN_SOURCES;
  const Manifest manifest =
      ParseManifest(testing::ReadWholeFile(folder / "library.txt"), "library.txt");
  LibraryContents library{manifest.header, {}};
  // The manifest's order has to be kept: it becomes the order of the directory entries and cells,
  // and so decides the bytes.
  for (const std::string& file : manifest.screen_files) {
    library.screens.push_back(ParseScreenSource(testing::ReadWholeFile(folder / file), file));
  }
  return library;
}

TEST(LibraryFileTest, SourcesToLibraryToSourcesToLibraryGivesTheSameBytes) {
  const std::string built = BuildLibrary(ProgramScreens());
  EXPECT_EQ(built, testing::ReadWholeFile(KAVELORN_LIBRARY)) << "the build's KAVELORN.QSL";
  const LibraryContents unpacked = UnpackLibrary(built);
  LibraryContents again{unpacked.header, {}};
  for (const ScreenPicture& screen : unpacked.screens) {
    again.screens.push_back(ParseScreenSource(WriteScreenSource(screen), screen.name));
  }
  EXPECT_EQ(BuildLibrary(again), built);
}

TEST(LibraryFileTest, TheLayoutIsTheDirectoryThenTheCellsInOrder) {
  LibraryContents library{{0x12, 0x3456, 0x789A}, {{"A", {0x1F41, 0x1F42}}, {"KV12345X", {}}}};
  const std::string bytes = BuildLibrary(library);
  testing::LibraryWords expected;
  // The directory takes 11 words for the count and 11 for each entry, so with two entries the
  // first cell is word 33; A's two cells end at 35, where the empty screen starts. KV12345X fills
  // all eight name words, leaving no room for an ending 0.
  expected.Entries(2).Entry(1, 33, 2, "A").Entry(2, 35, 0, "KV12345X").Cells(33, {0x1F41, 0x1F42});
  std::string want = testing::LibraryFileBytes(expected.words);
  // Puts 0x12 and two words, low byte first, over the helper's first five bytes; the length bytes
  // stay. A zero among the five would cut the C string short.
  want.replace(0, 5, "\x12\x56\x34\x9A\x78");
  EXPECT_EQ(bytes, want);

  const LibraryContents back = UnpackLibrary(bytes);
  EXPECT_EQ(back.header, library.header);
  EXPECT_EQ(back.screens, library.screens);
}

TEST(LibraryFileTest, LibrariesInAnotherLayoutAreNotUnpacked) {
  // One cell after a 22-word directory, behind a 7-byte header: byte 9 is the low byte of word 1,
  // and byte 7 + 22 that of word 11, entry 1's start, which a case below changes from 22 to 9.
  const std::string good = BuildLibrary({{}, {{"KV0", {0x0741}}}});
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a byte after the data", good + "x"},
      {"a reserved word set", std::string(good).replace(9, 1, "\x01")},
      {"a gap before the cells",
       [&] {
         testing::LibraryWords words;
         words.Entries(1).Entry(1, 23, 1, "KV0").Cells(23, {0x0741});
         return testing::LibraryFileBytes(words.words);
       }()},
      {"a start inside the directory", std::string(good).replace(7 + 22, 1, "\x09")},
      {"too short for the header", "\xFD\0\0"},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(UnpackLibrary(c.bytes), LibraryError) << c.what;
  }
}

TEST(LibraryFileTest, ALibraryTooLargeToLoadIsNotBuilt) {
  LibraryContents library;
  // With the directory, 17 screens make 68,396 bytes, more than the header's two length bytes can
  // state; 16 make 64,374 and fit. The shared name shows that building accepts duplicates.
  for (int i = 0; i < 17; ++i)
    library.screens.push_back({"KV", std::vector<std::uint16_t>(2000, 0)});
  EXPECT_THROW(BuildLibrary(library), LibraryError) << "17 full screens: 68,000 bytes";
  library.screens.resize(16);
  EXPECT_NO_THROW(BuildLibrary(library));
}

TEST(LibraryCheckTest, TheProgramsLibraryIsWholeAndFaultsAreNamed) {
  const CheckReport report = CheckLibrary(KAVELORN_LIBRARY);
  EXPECT_TRUE(report.problems.empty());
  EXPECT_TRUE(report.warnings.empty());
  ASSERT_EQ(report.lines.size(), 7u);
  EXPECT_EQ(report.lines[1], "entry 1 \"KV0\" start 77 length 2000");

  testing::TemporaryFolder folder;
  testing::LibraryWords words;
  words.Entries(3).Entry(1, 44, 80, "KV0").Entry(2, 44, 80, "KV0").Entry(3, 40, 900, "KV1");
  // Called only to grow the data to 125 words: cells 44 to 123 then exist for the first two
  // entries, while the third would need words up to 939.
  words.At(44 + 80);
  testing::WriteFile(folder.path / "bad.qsl", testing::LibraryFileBytes(words.words));
  const CheckReport bad = CheckLibrary(folder.path / "bad.qsl");
  ASSERT_EQ(bad.problems.size(), 1u);
  EXPECT_EQ(bad.problems[0], "entry 3: the program stops with error 9, Subscript out of range");
  EXPECT_EQ(bad.warnings.at(0),
            "entry 1 has 80 cells; the rest of the display keeps the screen before");
  EXPECT_EQ(bad.warnings.at(1), "entry 2 is never found: entry 1 has its name");
}

TEST(LibraryCheckTest, WhatIsNoLibraryIsRefused) {
  testing::TemporaryFolder folder;
  const std::string library = testing::ReadWholeFile(KAVELORN_LIBRARY);
  testing::WriteFile(folder.path / "zeros.qsl", std::string(4096, '\0'));
  testing::WriteFile(folder.path / "longer.qsl", library + "x");
  // Both numbers leave out the 7 header bytes: 4096 zeros count as 4089, and the byte added to the
  // library turns size - 7 into size - 6.
  const auto header_gives = [](std::size_t length, std::size_t has) {
    return "no library: its header gives " + std::to_string(length) +
           " bytes after it, but the file has " + std::to_string(has);
  };
  const struct {
    std::filesystem::path file;
    std::string problem;
  } cases[] = {
      {"/dev/zero", "no library: not a regular file"},
      {folder.path, "no library: not a regular file"},
      {folder.path / "zeros.qsl", header_gives(0, 4089)},
      {folder.path / "longer.qsl", header_gives(library.size() - 7, library.size() - 6)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckLibrary(c.file).problems, std::vector<std::string>{c.problem}) << c.file;
  }
}

TEST(ToolFilesTest, AFileIsReplacedInOneStepAndNoLinkBesideItIsWrittenThrough) {
  testing::TemporaryFolder folder;
  testing::WriteFile(folder.path / "victim", "kept");
  testing::WriteFile(folder.path / "out.QSL", "old");
  // Writing through this link would change victim, and renaming it into place would make out.QSL a
  // link; the link itself must also survive.
  std::filesystem::create_symlink("victim", folder.path / "out.QSL.tmp");
  WriteToolFile(folder.path / "out.QSL", "new");
  EXPECT_EQ(testing::ReadWholeFile(folder.path / "out.QSL"), "new");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.path / "out.QSL"));
  EXPECT_EQ(testing::ReadWholeFile(folder.path / "victim"), "kept");
  EXPECT_EQ(testing::NamesIn(folder.path),
            (std::vector<std::string>{"out.QSL", "out.QSL.tmp", "victim"}))
      << "nothing left beside it, no backup";
  EXPECT_THROW(WriteToolFile(folder.path / "no" / "out.QSL", "new"), FileError);
}

}  // namespace
}  // namespace kavelorn::screenlib
