/*
 * Checks how a press becomes the PC's key, a pair of character and scan code. One table holds keys
 * known by their place, such as F1 or Home, and sends them through both KeyWith and KeyFor; the
 * other holds character keys, where the layout's symbol, the typed character and the held
 * modifiers decide together. No value means that the press gives the program no key.
 */
#include <gtest/gtest.h>

#include "platform/PcKeyboard.h"
#include "platform/PcKeys.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::keyboard {
namespace {

using namespace keys;

// The fields stand in the order shift, ctrl, alt, so the {true, false, true} written out in a
// table below is Shift with Alt.
constexpr Held kNone{};
constexpr Held kShift{.shift = true};
constexpr Held kCtrl{.ctrl = true};
constexpr Held kAlt{.alt = true};
constexpr Held kCtrlAlt{.ctrl = true, .alt = true};
constexpr Held kShiftCtrl{.shift = true, .ctrl = true};

TEST(PcKeyboardTest, KeysWithoutACharacterGiveWhatThePcGave) {
  // A character of 0 marks a key known only by its second number. The function keys count up from
  // their first within each modifier: Ctrl+F1 is 94, so Ctrl+F5 is 98.
  const struct {
    PcKey key;
    Held held;
    std::optional<Key> pc;
  } cases[] = {
      {PcKey::kF1, kNone, Key{0, 59}},
      {PcKey::kF10, kShift, Key{0, 93}},
      {PcKey::kF1, kCtrl, Key{0, 94}},
      {PcKey::kF4, kAlt, Key{0, 107}},
      {PcKey::kF12, kNone, kF12},
      {PcKey::kF11, kAlt, Key{0, 139}},
      {PcKey::kUp, kShift, kUp},
      {PcKey::kUp, kCtrl, Key{0, 141}},
      {PcKey::kLeft, kCtrl, kCtrlLeft},
      {PcKey::kPageUp, kCtrl, kCtrlPageUp},
      {PcKey::kDelete, kAlt, Key{0, 163}},
      {PcKey::kTab, kShift, kShiftTab},
      {PcKey::kEnter, kCtrl, Key{10, 28}},
      {PcKey::kBackspace, kCtrl, Key{127, 14}},
      {PcKey::kEscape, kShiftCtrl, kEscape},
      {PcKey::kHome, kCtrlAlt, Key{0, 151}},  // Alt first, then Ctrl, then Shift
      {PcKey::kBreak, kCtrl, kCtrlBreak},
      {PcKey::kBreak, kNone, std::nullopt},  // Pause alone halts the PC, it gives no key
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeyWith(c.key, c.held), c.pc) << static_cast<int>(c.key);
    EXPECT_EQ(KeyFor({.key = c.key, .symbol = 'a', .typed = U'a', .held = c.held}), c.pc)
        << "the key's place decides, not what it types: " << static_cast<int>(c.key);
  }
}

TEST(PcKeyboardTest, CharacterKeysTypeTheLayoutsCharacterOrGiveAltAndCtrlKeys) {
  // The scan code follows the symbol and the character follows what was typed: symbol 2 typing @
  // gives @ with scan code 3, and a key without a symbol gets scan code 0. With Ctrl the character
  // is the letter's place in the alphabet, 3 for c and 26 for z. With Alt the digits run from 120
  // for 1 to 129 for 0, which comes after 9. AltGr is not among the held modifiers here: its @
  // arrives as plain typing.
  const struct {
    const char* what;
    Press press;
    std::optional<Key> pc;
  } cases[] = {
      {"a letter", {.symbol = 'a', .typed = U'a'}, Key{'a', 30}},
      {"with Shift", {.symbol = 'a', .typed = U'A', .held = kShift}, Key{'A', 30}},
      {"å, with the scan code of no US key", {.typed = U'å'}, Key{0x86, 0}},
      {"AltGr's @", {.symbol = '2', .typed = U'@'}, Key{'@', 3}},
      {"€, which CP437 lacks", {.symbol = 'e', .typed = U'€'}, std::nullopt},
      {"a control character typed", {.typed = U'\x1b'}, std::nullopt},
      {"a dead key, which types nothing yet", {}, std::nullopt},
      {"Alt with the layout's letter", {.symbol = 'c', .typed = U'c', .held = kAlt}, kAltC},
      {"Alt+Shift alike", {.symbol = 'r', .typed = U'R', .held = {true, false, true}}, kAltR},
      {"Alt with a digit", {.symbol = '1', .typed = U'1', .held = kAlt}, Key{0, 120}},
      {"Alt with 0", {.symbol = '0', .held = kAlt}, Key{0, 129}},
      {"Alt with ö", {.typed = U'ö', .held = kAlt}, std::nullopt},
      {"Ctrl with a letter", {.symbol = 'c', .typed = U'\x03', .held = kCtrl}, Key{3, 46}},
      {"Ctrl+Shift alike", {.symbol = 'z', .held = kShiftCtrl}, Key{26, 44}},
      {"Ctrl with a digit", {.symbol = '1', .typed = U'1', .held = kCtrl}, std::nullopt},
      {"Ctrl with å", {.typed = U'å', .held = kCtrl}, std::nullopt},
      {"Ctrl and Alt with a letter", {.symbol = 'c', .held = kCtrlAlt}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyFor(c.press), c.pc) << c.what;
}

}  // namespace
}  // namespace kavelorn::platform::keyboard
