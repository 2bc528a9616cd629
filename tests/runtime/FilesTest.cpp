/*
 * Writes and reads numbered files through a Files object whose drives all lead into a temporary
 * folder, then compares the bytes on disk, the items read back and the error codes raised. A file
 * number is bound to a name and a mode by Open and stays taken until Close or CloseAll. Several
 * tests therefore depend on the order of their calls, since a later check uses the file an earlier
 * one left open or on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "runtime/Files.h"
#ifndef _WIN32
#include "support/OrdinaryUser.h"
#endif
#include "support/RuntimeErrors.h"
#include "support/TestMachine.h"

namespace kavelorn::runtime {
namespace {

using testing::TemporaryFolder;
constexpr auto ErrorOf = testing::RuntimeErrorOf;

// The order of the members matters: drives is built from the folder's path and files from drives.
// Destruction runs the other way, so files goes while the folder still exists.
class FilesTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  platform::Drives drives = platform::Drives::AllIn(folder.path);
  Files files{drives};
};

TEST_F(FilesTest, LinesAreWrittenAsTheRowFileHoldsThem) {
  files.Open(1, "A:\\LOTTONR.FIL", FileMode::kOutput);
  files.WriteIntegerLine(1, 2);
  files.WriteTextLine(1, "03,08,11,15,23,34,35 ");
  files.WriteTextLine(1, "01,02,13,14,25,26,33 ");
  files.WriteIntegerLine(1, 1);
  files.WriteTextLine(1, "3811152");
  // 5 + 23 + 23 + 5 + 9 = 65 bytes, line ends included. Finding them before Close shows that the
  // lines do not wait in a buffer.
  EXPECT_EQ(testing::ReadWholeFile(folder.path / "LOTTONR.FIL").size(), 65u)
      << "written before the close";
  files.Close(1);
  // An integer line is a sign place, the digits, a blank and CR LF; a text line is the text as
  // given and CR LF.
  EXPECT_EQ(testing::ReadWholeFile(folder.path / "LOTTONR.FIL"),
            " 2 \r\n03,08,11,15,23,34,35 \r\n01,02,13,14,25,26,33 \r\n 1 \r\n3811152\r\n");

  files.Open(1, "LOTTONR.FIL", FileMode::kInput);
  EXPECT_EQ(files.Length(1), 65);
  EXPECT_EQ(files.ReadInteger16(1), 2);
  // Two rows of seven numbers make 14 items, after which the next item is the 1 on its own line.
  for (int i = 0; i < 14; ++i) files.ReadInteger16(1);
  EXPECT_EQ(files.ReadInteger32(1), 1);
  EXPECT_FALSE(files.AtEnd(1));
  EXPECT_EQ(files.ReadText(1), "3811152");
  EXPECT_TRUE(files.AtEnd(1));
  EXPECT_EQ(ErrorOf([&] { files.ReadText(1); }), ErrorCode::kInputPastEndOfFile);
}

TEST_F(FilesTest, ItemsReadTheSameThroughABufferOfAnySize) {
  // Every item, separator and line end then lies across a refill somewhere.
  const std::string rows = " 2 \r\n03,08,11,15,23,34,35 \r\n1.5E1,-2,\"a, b\" ,x\n 1 \r\n3811152";
  std::ofstream(folder.path / "LOTTONR.FIL", std::ios::binary) << rows;
  // The buffer size is passed as the second constructor argument. The last line has no line end,
  // so its item must also be ended by the end of the file.
  for (const std::size_t buffer_bytes : {1, 2, 3, 7}) {
    Files small{drives, buffer_bytes};
    small.Open(1, "LOTTONR.FIL", FileMode::kInput);
    EXPECT_EQ(small.ReadInteger16(1), 2) << buffer_bytes;
    std::vector<int> row;
    for (int i = 0; i < 7; ++i) row.push_back(small.ReadInteger16(1));
    EXPECT_EQ(row, (std::vector<int>{3, 8, 11, 15, 23, 34, 35})) << buffer_bytes;
    // 1.5E1 is 15. The quoted text after the -2 keeps its comma, and the blank and comma behind
    // the closing quote belong to its end, so the next item is x.
    EXPECT_EQ(small.ReadInteger16(1), 15) << buffer_bytes;
    EXPECT_EQ(small.ReadInteger32(1), -2) << buffer_bytes;
    EXPECT_EQ(small.ReadText(1), "a, b") << buffer_bytes;
    EXPECT_EQ(small.ReadText(1), "x") << buffer_bytes;
    EXPECT_EQ(small.ReadInteger16(1), 1) << buffer_bytes;
    EXPECT_EQ(small.ReadText(1), "3811152") << buffer_bytes;
    EXPECT_TRUE(small.AtEnd(1)) << buffer_bytes;
  }
}

TEST_F(FilesTest, NegativeAndZeroCounts) {
  files.Open(2, "LOTTONR.FIL", FileMode::kOutput);
  files.WriteIntegerLine(2, 0);
  // The minus sign takes the place of the leading blank, so both lines are five bytes long.
  files.WriteIntegerLine(2, -3);
  files.CloseAll();
  EXPECT_EQ(testing::ReadWholeFile(folder.path / "LOTTONR.FIL"), " 0 \r\n-3 \r\n");
}

TEST_F(FilesTest, OutputEmptiesAnOldFile) {
  std::ofstream(folder.path / "OLD.FIL") << "old contents";
  // Nothing is written between Open and Close, so the emptying must come from opening alone.
  files.Open(1, "OLD.FIL", FileMode::kOutput);
  files.Close(1);
  EXPECT_EQ(testing::ReadWholeFile(folder.path / "OLD.FIL"), "");
}

TEST_F(FilesTest, Errors) {
  EXPECT_EQ(ErrorOf([&] { files.Open(1, "MISSING.FIL", FileMode::kInput); }),
            ErrorCode::kFileNotFound);
  EXPECT_EQ(ErrorOf([&] { files.Open(1, "NO\\MISSING.FIL", FileMode::kOutput); }),
            ErrorCode::kPathNotFound);
  EXPECT_EQ(ErrorOf([&] { files.Open(1, "G:\\LOTTONR.FIL", FileMode::kOutput); }),
            ErrorCode::kPathNotFound)
      << "a drive that does not exist";
  // A number outside the valid range and a valid number with no open file give the same error.
  EXPECT_EQ(ErrorOf([&] { files.Open(0, "X.FIL", FileMode::kOutput); }), ErrorCode::kBadFileNumber);
  EXPECT_EQ(ErrorOf([&] { files.ReadText(3); }), ErrorCode::kBadFileNumber);
  // File 1 stays open for the next two checks: one reuses its number, the other reads from a file
  // opened for output. It also leaves X.FIL on disk for the later open for input.
  files.Open(1, "X.FIL", FileMode::kOutput);
  EXPECT_EQ(ErrorOf([&] { files.Open(1, "Y.FIL", FileMode::kOutput); }),
            ErrorCode::kFileAlreadyOpen);
  EXPECT_EQ(ErrorOf([&] { files.ReadText(1); }), ErrorCode::kBadFileMode);
  files.Close(1);
  files.Open(1, "X.FIL", FileMode::kInput);
  EXPECT_EQ(ErrorOf([&] { files.WriteTextLine(1, "x"); }), ErrorCode::kBadFileMode);
  std::filesystem::create_directory(folder.path / "DIR");
  // Number 1 is still in use here, so the folder is tried on number 2.
  EXPECT_EQ(ErrorOf([&] { files.Open(2, "DIR", FileMode::kInput); }),
            ErrorCode::kPathFileAccessError);
}

TEST_F(FilesTest, APermissionProblemIsPermissionDenied) {
#ifndef KAVELORN_POSIX_PROCESSES
  KAVELORN_NEEDS_POSIX_PROCESSES("it changes rights with chmod and runs as another user");
#else
  const auto locked = folder.path / "locked";
  std::filesystem::create_directory(locked);
  std::filesystem::permissions(
      locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                  std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  // Root passes over the permission bits, so the check has to run as a user whom the folder's
  // missing write right really stops.
  EXPECT_TRUE(testing::HoldsForOrdinaryUser(folder.path, [&] {
    return ErrorOf([&] { files.Open(1, "locked\\X.FIL", FileMode::kOutput); }) ==
           ErrorCode::kPermissionDenied;
  }));
#endif
}

TEST_F(FilesTest, AFullDiskIsDiskFull) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  platform::Drives full = platform::Drives::AllIn("/dev");
  Files on_full(full);
  on_full.Open(1, "full", FileMode::kOutput);
  // Every write to /dev/full fails for lack of space. The error must come from the write call
  // itself, without waiting for a close.
  EXPECT_EQ(ErrorOf([&] { on_full.WriteIntegerLine(1, 5); }), ErrorCode::kDiskFull);
}

}  // namespace
}  // namespace kavelorn::runtime
