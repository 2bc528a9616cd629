// The row file's replacement on Windows: ReplaceFileW with the backup, MoveFileExW for a new
// file, a link or junction refused, and the temporary files' rule as on Linux.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/Files.h"
#include "support/RuntimeErrors.h"
#include "support/TestMachine.h"

namespace kavelorn::runtime {
namespace {

// Declaration order matters: the drives are built from the folder and the files from the drives,
// and destruction runs the other way, so the folder goes last.
class WindowsReplaceTest : public ::testing::Test {
 protected:
  // A whole replacement: the new text takes over the name at Close, not at Open or while lines are
  // written.
  void Write(std::string_view name, std::string_view line) {
    files.Open(1, name, FileMode::kReplace);
    files.WriteTextLine(1, line);
    files.Close(1);
  }
  std::string Read(const char* name) { return testing::ReadWholeFile(folder.path / name); }
  testing::TemporaryFolder folder;
  platform::Drives drives = platform::Drives::AllIn(folder.path);
  Files files{drives};
};

TEST_F(WindowsReplaceTest, ANewFileThenAReplacementWithItsBackup) {
  Write("LOTTONR.FIL", "first");
  EXPECT_EQ(Read("LOTTONR.FIL"), "first\r\n") << "binary: CR LF as written";
  EXPECT_FALSE(std::filesystem::exists(folder.path / "LOTTONR.BAK"));
  Write("LOTTONR.FIL", "second");
  // Only one earlier version is kept: this write moves "second" into the backup, over "first".
  Write("lottonr.fil", "third");
  EXPECT_EQ(Read("LOTTONR.FIL"), "third\r\n") << "names match without regard to case";
  EXPECT_EQ(Read("LOTTONR.BAK"), "second\r\n");
  int left = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path)) {
    // Temporary files are recognised by the dot their names begin with.
    left += entry.path().filename().string().starts_with(".") ? 1 : 0;
  }
  EXPECT_EQ(left, 0) << "no temporary file is left";
}

TEST_F(WindowsReplaceTest, AReplacementNeverEndedLeavesTheOldFile) {
  Write("LOTTONR.FIL", "kept");
  {
    // A second Files object on the same folder, destroyed with its replacement still open. Ending
    // without Close must not put "half" in place.
    Files ended(drives);
    ended.Open(1, "LOTTONR.FIL", FileMode::kReplace);
    ended.WriteTextLine(1, "half");
  }
  EXPECT_EQ(Read("LOTTONR.FIL"), "kept\r\n");
}

TEST_F(WindowsReplaceTest, AFolderOrAReadOnlyFileIsRefused) {
  std::filesystem::create_directory(folder.path / "DIR.FIL");
  // Both refusals come at Open, before any text is accepted, with different errors for a folder
  // and for a read-only file.
  EXPECT_EQ(testing::RuntimeErrorOf([&] { files.Open(1, "DIR.FIL", FileMode::kReplace); }),
            ErrorCode::kPathFileAccessError);
  testing::WriteFile(folder.path / "RO.FIL", "x");
  SetFileAttributesW((folder.path / "RO.FIL").c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(testing::RuntimeErrorOf([&] { files.Open(1, "RO.FIL", FileMode::kReplace); }),
            ErrorCode::kPermissionDenied);
}

// Another program's handle on the file, opened without sharing, as a program that locks it.
class HeldFile {
 public:
  // A share mode of 0 makes Windows refuse other opens of the file for reading, writing or
  // deleting until this handle is closed. CreateFileW reports failure as INVALID_HANDLE_VALUE, not
  // null, which is what held() compares with.
  explicit HeldFile(const std::filesystem::path& path)
      : handle_(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldFile() {
    if (held()) CloseHandle(handle_);
  }
  // A copy would close the same handle twice.
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

TEST_F(WindowsReplaceTest, AFileHeldByAnotherProgramIsRefusedAndTheBackupStays) {
  Write("LOTTONR.FIL", "first");
  Write("LOTTONR.FIL", "second");
  {
    const HeldFile held(folder.path / "LOTTONR.FIL");
    // Without the lock the refusals below would prove nothing, so the test stops here if it was
    // not obtained.
    ASSERT_TRUE(held.held());
    EXPECT_EQ(testing::RuntimeErrorOf([&] { files.CheckReplacement("LOTTONR.FIL"); }),
              ErrorCode::kPermissionDenied)
        << "refused before anything is written";
    EXPECT_EQ(testing::RuntimeErrorOf([&] { files.Open(1, "LOTTONR.FIL", FileMode::kReplace); }),
              ErrorCode::kPermissionDenied);
  }
  // The refused Open left number 1 free, so it can be used again once the lock is gone.
  files.Open(1, "LOTTONR.FIL", FileMode::kReplace);
  files.WriteTextLine(1, "third");
  {
    const HeldFile held(folder.path / "LOTTONR.FIL");  // taken while the new file is written
    // The lock came after Open had accepted the file, so the failure shows only at Close. Both the
    // file and its backup must then be as they were.
    EXPECT_EQ(testing::RuntimeErrorOf([&] { files.Close(1); }), ErrorCode::kPermissionDenied);
  }
  EXPECT_EQ(Read("LOTTONR.FIL"), "second\r\n");
  EXPECT_EQ(Read("LOTTONR.BAK"), "first\r\n") << "the backup goes only with the new file in place";
  EXPECT_EQ(testing::RuntimeErrorOf([&] { files.CheckReplacement("LOTTONR.FIL"); }), std::nullopt);
}

TEST_F(WindowsReplaceTest, AFolderNamedAsTheBackupIsRefusedBeforeAnythingIsWritten) {
  Write("LOTTONR.FIL", "kept");
  // The backup takes the file's name with the ending .BAK, and a folder there would block it.
  // CheckReplacement finds this while the old file is still untouched.
  std::filesystem::create_directory(folder.path / "LOTTONR.BAK");
  EXPECT_EQ(testing::RuntimeErrorOf([&] { files.CheckReplacement("LOTTONR.FIL"); }),
            ErrorCode::kPathFileAccessError);
  EXPECT_EQ(Read("LOTTONR.FIL"), "kept\r\n");
}

}  // namespace
}  // namespace kavelorn::runtime
