/*
 * Builds messages as the browser page sends them, parses each with ParsePageEvent and, for key
 * messages, asks PcKeyFor for the PC key. A message can fail at two stages: a malformed one gives
 * no event at all, while a well-formed key press that means nothing to the PC gives an event but
 * no key. The second test covers the messages that carry no key, and the malformed ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/PcKeys.h"
#include "platform/browser/BrowserKeys.h"
#include "platform/browser/PageEvents.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::browser {
namespace {

using namespace keys;

// A key-down as the page writes it: "key", the place, what it types, the modifiers.
std::string KeyMessage(const std::string& code, const std::string& key,
                       const std::string& modifiers = "") {
  // The last separator is there even when no modifier is held, so the message has four fields.
  // "key", "KeyA", "a" without it is refused, as the last test shows.
  return "key\x1f" + code + "\x1f" + key + "\x1f" + modifiers;
}

TEST(BrowserKeysTest, KeyDownsBecomeThePcsKeys) {
  // A Key is the character's code page 437 byte and the key's scan code; letters such as å have 0
  // for the second. Ctrl with a letter gives the letter's place in the alphabet, so Ctrl+V is 22.
  // The modifiers are s for Shift, c for Ctrl, a for Alt, g for AltGr and n for Num Lock. A keypad
  // digit gets the top row's scan code: 7 gives 8.
  const struct {
    const char* what;
    std::string message;
    std::optional<Key> pc;
  } cases[] = {
      {"a letter", KeyMessage("KeyA", "a"), Key{'a', 30}},
      {"with Shift", KeyMessage("KeyA", "A", "s"), Key{'A', 30}},
      {"å on a Swedish keyboard", KeyMessage("BracketLeft", "å"), Key{0x86, 0}},
      {"Ö", KeyMessage("Semicolon", "Ö", "s"), Key{0x99, 0}},
      {"a space", KeyMessage("Space", " "), Key{' ', 57}},
      {"AltGr+2 types @", KeyMessage("Digit2", "@", "g"), Key{'@', 3}},
      {"AltGr as Ctrl+Alt, as Windows tells it", KeyMessage("Digit2", "@", "cag"), Key{'@', 3}},
      {"AltGr+E types €, which CP437 lacks", KeyMessage("KeyE", "€", "g"), std::nullopt},
      {"a dead key waits for the next", KeyMessage("Equal", "Dead"), std::nullopt},
      {"the dead key's character comes with the next key", KeyMessage("KeyE", "é"), Key{0x82, 0}},
      {"a modifier alone", KeyMessage("ShiftLeft", "Shift", "s"), std::nullopt},
      {"Ctrl+C is a key", KeyMessage("KeyC", "c", "c"), Key{3, 46}},
      {"Ctrl+V is a key", KeyMessage("KeyV", "v", "c"), Key{22, 47}},
      {"Alt+C by the letter's place", KeyMessage("KeyC", "c", "a"), kAltC},
      {"Alt+R", KeyMessage("KeyR", "r", "a"), kAltR},
      {"Ctrl with a digit types nothing", KeyMessage("Digit1", "1", "c"), std::nullopt},
      {"Enter", KeyMessage("Enter", "Enter"), kEnter},
      {"Enter on the keypad", KeyMessage("NumpadEnter", "Enter", "n"), kEnter},
      {"Esc", KeyMessage("Escape", "Escape"), kEscape},
      {"Backspace", KeyMessage("Backspace", "Backspace"), kBackspace},
      {"Tab", KeyMessage("Tab", "Tab"), kTab},
      {"Shift+Tab", KeyMessage("Tab", "Tab", "s"), kShiftTab},
      {"Left", KeyMessage("ArrowLeft", "ArrowLeft"), kLeft},
      {"Ctrl+Left", KeyMessage("ArrowLeft", "ArrowLeft", "c"), kCtrlLeft},
      {"Home", KeyMessage("Home", "Home"), kHome},
      {"Ctrl+PgUp", KeyMessage("PageUp", "PageUp", "c"), kCtrlPageUp},
      {"Insert", KeyMessage("Insert", "Insert"), kInsert},
      {"Delete", KeyMessage("Delete", "Delete"), kDelete},
      {"F1, which the browser keeps for help", KeyMessage("F1", "F1"), Key{0, 59}},
      {"F10", KeyMessage("F10", "F10"), Key{0, 68}},
      {"F12", KeyMessage("F12", "F12"), kF12},
      {"Ctrl+Pause is Ctrl+Break", KeyMessage("Pause", "Cancel", "c"), kCtrlBreak},
      {"the keypad with Num Lock types its digit", KeyMessage("Numpad7", "7", "n"), Key{'7', 8}},
      {"the keypad without Num Lock", KeyMessage("Numpad7", "Home"), kHome},
      {"keypad 3 without Num Lock, with Ctrl", KeyMessage("Numpad3", "PageDown", "c"),
       kCtrlPageDown},
      {"the page's paste with Shift+Insert", KeyMessage("Insert", "Insert", "s"), std::nullopt},
      {"the page's paste with Ctrl+Shift+V", KeyMessage("KeyV", "V", "cs"), std::nullopt},
  };
  for (const auto& c : cases) {
    const auto event = ParsePageEvent(c.message);
    // ASSERT rather than EXPECT, since the next lines read through the optional. It ends the whole
    // test, so the cases after a failing one do not run.
    ASSERT_TRUE(event) << c.what;
    ASSERT_EQ(event->kind, PageEvent::Kind::kKey) << c.what;
    EXPECT_EQ(PcKeyFor(event->key), c.pc) << c.what;
  }
}

TEST(BrowserKeysTest, ThePagesOtherMessages) {
  // The literal is split because a hex escape takes every hex digit after it: "\x1f12" would be
  // one escape. Only the first separator divides this message; the later one belongs to the pasted
  // text.
  const auto paste = ParsePageEvent(
      "paste\x1f"
      "12\x1f"
      "3\r\n4");
  ASSERT_TRUE(paste);
  EXPECT_EQ(paste->kind, PageEvent::Kind::kPaste);
  EXPECT_EQ(paste->text,
            "12\x1f"
            "3\r\n4")
      << "the text whole, separators and all";
  const auto upload = ParsePageEvent("upload");
  ASSERT_TRUE(upload);
  EXPECT_EQ(upload->kind, PageEvent::Kind::kUpload);
  const auto halt = ParsePageEvent("halt");
  ASSERT_TRUE(halt);
  EXPECT_EQ(halt->kind, PageEvent::Kind::kHalt);
  // In order: an empty message, an unknown first word, a missing modifier field, an unknown
  // modifier letter, a field too many, and two bare words with something after them.
  for (const char* unknown : {"",
                              "keys\x1fKeyA\x1f"
                              "a\x1f",
                              "key\x1fKeyA\x1f"
                              "a",
                              "key\x1fKeyA\x1f"
                              "a\x1fx",
                              "key\x1fKeyA\x1f"
                              "a\x1f\x1f",
                              "upload\x1fmore", "halt\x1fnow"}) {
    // As a std::string the message is printed with its control bytes escaped; a plain const char*
    // would print its address as well.
    EXPECT_FALSE(ParsePageEvent(unknown)) << ::testing::PrintToString(std::string(unknown));
  }
}

}  // namespace
}  // namespace kavelorn::platform::browser
