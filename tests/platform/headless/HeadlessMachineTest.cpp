/*
 * Drives a machine without a screen, keyboard or speaker: keys come from a script, time from a
 * virtual clock, and snapshots and sounds go as text to a stream the tests compare. Times in that
 * text count seconds since midnight, and the test machine starts at 43200, which is noon.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessMachine.h"
#include "platform/headless/Snapshot.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::headless {
namespace {

using std::chrono::milliseconds;
using testing::TestMachine;

TEST(HeadlessMachine, SnapsComeBeforeTheNextKeyAndTheScriptEndHaltsAWait) {
  TestMachine test("<snap>x<snap><snap>");
  // A cell holds the character in its low byte and the attribute in its high byte. The snapshot is
  // Unicode, so 0xC4 comes out as a line.
  test.screen().cells[0] = 'H' | 0x1E << 8;
  test.screen().cells[1] = 0xC4 | 0x1E << 8;
  EXPECT_EQ(test.headless.WaitKey(), (Key{'x', 45}));
  EXPECT_EQ(test.headless.PollKey(), std::nullopt);
  EXPECT_THROW(test.headless.WaitKey(), MachineHalt);
  const std::string out = test.out.str();
  // The inner find ends the heading and the outer one the first row, so exactly two lines are
  // compared.
  EXPECT_EQ(out.substr(0, out.find('\n', out.find('\n') + 1) + 1),
            "--- snap 1 t=43200.00 waiting for a key\nH─\n");
  EXPECT_NE(out.find("--- snap 3 t=43200.00 waiting for a key\n"), std::string::npos);
}

TEST(HeadlessMachine, SnapshotRowsLoseTrailingBlanksAndShowAttributes) {
  TestMachine test;
  test.screen().cells.fill(' ' | 0x07 << 8);
  test.screen().cells[79] = 0x00 | 0x1E << 8;  // byte 0 shows as a blank
  test.screen().cells[80] = 'a' | 0x80 << 8;
  std::ostringstream out;
  WriteSnapshot(out, "--- end", test.screen(), true);
  const std::string text = out.str();
  // Twelve characters: eight of heading, an empty row 0, "a" with its line feed, and an empty row
  // 2.
  EXPECT_EQ(text.substr(0, 12), "--- end\n\na\n\n");
  const auto attributes = text.find("--- attrs\n");
  ASSERT_NE(attributes, std::string::npos);
  std::string first_row;
  for (int i = 0; i < 79; ++i) first_row += "07";
  // The heading takes 10 characters; a row is 80 cells of two hex digits and a line feed, 161 in
  // all.
  EXPECT_EQ(text.substr(attributes + 10, 161), first_row + "1e\n");
  EXPECT_EQ(text.substr(attributes + 10 + 161, 4), "8007");
}

TEST(VirtualClock, MovesOnlyWhenSleptOnAndWrapsAtMidnight) {
  VirtualClock clock(std::chrono::seconds(86399));
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 86399.0);
  clock.SleepUntil(milliseconds(1234));
  // 86399 + 1.234 passes 86400 and leaves 0.234, which the clock cuts to hundredths.
  EXPECT_DOUBLE_EQ(clock.SecondsSinceMidnight(), 0.23);
  clock.SleepUntil(milliseconds(5));  // a moment already past: no time passes
  EXPECT_EQ(clock.Now(), milliseconds(1234));
}

TEST(LoggingSpeaker, LogsEachSoundWithItsTime) {
  TestMachine test("", HeadlessOptions{.sound = true});
  test.machine().clock.SleepUntil(std::chrono::microseconds(219'780));
  // The tone takes no virtual time, so the bell below is logged at the same moment.
  test.machine().speaker.Tone(524, std::chrono::microseconds(219'780));
  test.machine().speaker.Bell();
  EXPECT_EQ(test.out.str(),
            "sound t=43200.219 tone 524.00 0.219\n"
            "sound t=43200.219 bell\n");
}

TEST(Snapshot, SecondsAreCutNotRounded) {
  EXPECT_EQ(FormatSeconds(std::chrono::microseconds(43'200'999'999), 2), "43200.99");
  EXPECT_EQ(FormatSeconds(std::chrono::microseconds(5'000), 3), "0.005");
}

}  // namespace
}  // namespace kavelorn::platform::headless
