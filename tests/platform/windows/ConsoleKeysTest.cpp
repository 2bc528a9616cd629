/*
 * Maps single Windows console key events to PC keys, one PcKeyOf call per case. An event holds a
 * virtual key, a character and the modifier state; the result pairs a CP437 character with a scan
 * code, or is empty when the press makes no PC key. Modifiers alone do not settle the meaning:
 * Ctrl with Alt counts as AltGr, so the character decides, while Alt without Ctrl gives character
 * 0 and the scan code.
 */
#include <gtest/gtest.h>

#include "platform/PcKeys.h"
#include "platform/windows/ConsoleKeys.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::windows {
namespace {

using namespace keys;

TEST(ConsoleKeysTest, KeyEventsBecomeThePcsKeys) {
  constexpr std::uint32_t kNone = 0;
  // Windows reports AltGr as Right Alt together with a Left Ctrl that was not pressed, so both
  // bits are set.
  const std::uint32_t alt_gr = kRightAltPressed | kLeftCtrlPressed;
  const struct {
    const char* what;
    ConsoleKey key;
    // Empty for a character CP437 lacks, such as €, and for Shift alone. For å the scan code is 0;
    // for Alt+R the character is 0 and the scan code 19.
    std::optional<Key> pc;
  } cases[] = {
      {"a letter", {0x41, U'a', kNone}, Key{'a', 30}},
      {"with Shift", {0x41, U'A', kShiftPressed}, Key{'A', 30}},
      {"å, which comes without a virtual key", {0, U'å', kNone}, Key{0x86, 0}},
      {"Ä", {0xDE, U'Ä', kShiftPressed}, Key{0x8E, 0}},
      {"Ctrl+C is a key", {0x43, U'\x03', kLeftCtrlPressed}, Key{3, 46}},
      {"Left Alt+C", {0x43, U'c', kLeftAltPressed}, Key{0, 46}},
      {"Alt+R", {0x52, U'r', kLeftAltPressed}, Key{0, 19}},
      {"AltGr+2 types @", {0x32, U'@', alt_gr}, Key{'@', 3}},
      {"AltGr+E types €, which CP437 lacks", {0x45, U'€', alt_gr}, std::nullopt},
      {"AltGr+A, which makes nothing, is no Alt key", {0x41, 0, alt_gr}, std::nullopt},
      {"Left Ctrl and Left Alt making @ are AltGr",
       {0x32, U'@', kLeftCtrlPressed | kLeftAltPressed},
       Key{'@', 3}},
      {"Right Ctrl and Right Alt with a letter that makes nothing",
       {0x43, 0, kRightCtrlPressed | kRightAltPressed},
       std::nullopt},
      {"Right Alt+C on a layout without AltGr", {0x43, U'c', kRightAltPressed}, kAltC},
      {"Enter", {0x0D, U'\r', kNone}, kEnter},
      {"Esc", {0x1B, U'\x1b', kNone}, kEscape},
      {"Backspace", {0x08, U'\b', kNone}, kBackspace},
      {"Tab and Shift+Tab", {0x09, U'\t', kShiftPressed}, kShiftTab},
      {"Left", {0x25, 0, kNone}, kLeft},
      {"Ctrl+Left", {0x25, 0, kRightCtrlPressed}, kCtrlLeft},
      {"Home", {0x24, 0, kNone}, kHome},
      {"PgDn", {0x22, 0, kNone}, kPageDown},
      {"Delete", {0x2E, 0, kNone}, kDelete},
      {"F1", {0x70, 0, kNone}, Key{0, 59}},
      {"F10", {0x79, 0, kNone}, Key{0, 68}},
      {"F12", {0x7B, 0, kNone}, kF12},
      {"the keypad's 7 with Num Lock", {0x67, U'7', kNone}, Key{'7', 8}},
      {"Ctrl+Break", {0x03, 0, kLeftCtrlPressed}, kCtrlBreak},
      {"Shift alone", {0x10, 0, kShiftPressed}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PcKeyOf(c.key), c.pc) << c.what;
}

}  // namespace
}  // namespace kavelorn::platform::windows
