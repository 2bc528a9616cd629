/*
 * Pins down the wording of the report, how it is brought onto the screen, and the number and
 * message behind each listed error code. The display test first makes the screen unreadable and
 * fills the key script, then lets the report run until the script is exhausted, which ends the
 * call with an exception.
 */
#include <gtest/gtest.h>

#include "runtime/FatalReport.h"
#include "support/TestMachine.h"

namespace kavelorn::runtime {
namespace {

using testing::TestMachine;

TEST(FatalReport, TheWordingOfTheReport) {
  EXPECT_EQ(FatalReportText(RuntimeError(ErrorCode::kInputPastEndOfFile)),
            "\r\nInput past end of file in module KAVELORN at address 0000:0000\r\n\r\n"
            "Hit any key to return to system");
}

TEST(FatalReport, ShownReadablyThenTypedAheadKeysAreDiscardedAndOneKeyIsAwaited) {
  TestMachine test("abc");
  ScreenIo screen_io(test.machine());
  screen_io.SetColours(0, 0, 0);  // the report must not vanish in black on black
  screen_io.ShowCursor(false);
  // If even one of the three scripted keys survived the discarding, the wait would take it and the
  // call would return normally instead of throwing.
  EXPECT_THROW(ShowFatalReport(screen_io, test.machine().clock, RuntimeError(ErrorCode::kOverflow)),
               platform::MachineHalt)
      << "the keys typed ahead are gone, so the script has none left for the wait";
  EXPECT_EQ(test.Row(2).substr(0, 48), "Overflow in module KAVELORN at address 0000:0000");
  EXPECT_EQ(test.Row(4).substr(0, 31), "Hit any key to return to system");
  EXPECT_EQ(test.Cell(2, 1) >> 8, 0x07);
  EXPECT_TRUE(test.screen().cursor.visible);
  EXPECT_GE(test.machine().clock.Now(), std::chrono::seconds(1)) << "a pause comes first";
}

TEST(FatalReport, EveryMessageOfTheProgram) {
  const struct {
    ErrorCode code;
    int number;
    const char* message;
  } cases[] = {
      {ErrorCode::kIllegalFunctionCall, 5, "Illegal function call"},
      {ErrorCode::kOverflow, 6, "Overflow"},
      {ErrorCode::kOutOfMemory, 7, "Out of memory"},
      {ErrorCode::kSubscriptOutOfRange, 9, "Subscript out of range"},
      {ErrorCode::kFileNotFound, 53, "File not found"},
      {ErrorCode::kBadFileMode, 54, "Bad file mode"},
      {ErrorCode::kDeviceIoError, 57, "Device I/O error"},
      {ErrorCode::kDiskFull, 61, "Disk full"},
      {ErrorCode::kInputPastEndOfFile, 62, "Input past end of file"},
      {ErrorCode::kPermissionDenied, 70, "Permission denied"},
      {ErrorCode::kDiskNotReady, 71, "Disk not ready"},
      {ErrorCode::kPathNotFound, 76, "Path not found"},
  };
  for (const auto& c : cases) {
    // A code alone must yield both the number and the text.
    const RuntimeError error(c.code);
    EXPECT_EQ(error.number(), c.number);
    EXPECT_STREQ(error.what(), c.message);
  }
}

}  // namespace
}  // namespace kavelorn::runtime
