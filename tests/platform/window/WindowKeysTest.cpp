/*
 * Feeds SDL events to a WindowKeys and checks the PC keys and window actions that come out. A Key
 * pairs a character code with a scan code: a is {'a', 30}, Left Alt+C has character 0, and å has
 * scan code 0. SDL reports a press and its text as two events, so Take is called once per event on
 * the same translator and appends to one vector. A press the window keeps for itself gives no key,
 * and usually a WindowAction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PcKeys.h"
#include "platform/window/SdlEvents.h"
#include "platform/window/WindowKeys.h"

namespace kavelorn::platform::window {
namespace {

using namespace keys;

// A key going down; a letter key's key code is its letter, as on a US or Swedish layout.
SDL_Event Down(SDL_Scancode scancode, Uint16 mod = KMOD_NONE, bool repeat = false) {
  // SDL numbers the letters' scancodes in a row from A to Z, like their key codes, so one offset
  // serves both: C is 2 past A and gives SDLK_c. Other keys get no key code here and must be known
  // by scancode.
  const bool letter = scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z;
  return KeyDown(scancode, letter ? SDLK_a + (scancode - SDL_SCANCODE_A) : SDLK_UNKNOWN, mod,
                 repeat);
}

// Right Alt may be AltGr, and for a character key the press alone does not settle it: with the
// text @ it types @, with the key's own R it is Alt+R, and without text it gives nothing. A key
// without a character, such as Up, is Alt at once.
TEST(WindowKeysTest, EventsBecomeThePcsKeys) {
  const struct {
    const char* what;
    std::vector<SDL_Event> events;
    std::vector<Key> keys;
  } cases[] = {
      {"a letter", {Down(SDL_SCANCODE_A), Text("a")}, {{'a', 30}}},
      {"with Shift", {Down(SDL_SCANCODE_A, KMOD_LSHIFT), Text("A")}, {{'A', 30}}},
      {"Ctrl+C, which brings no text", {Down(SDL_SCANCODE_C, KMOD_LCTRL)}, {{3, 46}}},
      {"Left Alt+C, its text not typed", {Down(SDL_SCANCODE_C, KMOD_LALT), Text("c")}, {{0, 46}}},
      {"AltGr+2 types @", {Down(SDL_SCANCODE_2, KMOD_RALT), Text("@")}, {{'@', 3}}},
      {"å ä ö from the Swedish keys",
       {Down(SDL_SCANCODE_LEFTBRACKET), Text("å"), Down(SDL_SCANCODE_APOSTROPHE), Text("ä"),
        Down(SDL_SCANCODE_SEMICOLON), Text("ö")},
       {{0x86, 0}, {0x84, 0}, {0x94, 0}}},
      {"a dead key and a letter",
       {Down(SDL_SCANCODE_RIGHTBRACKET), Down(SDL_SCANCODE_A), Text("ä")},
       {{0x84, 0}}},
      {"Ctrl+å gives nothing", {Down(SDL_SCANCODE_LEFTBRACKET, KMOD_LCTRL), Text("å")}, {}},
      {"Right Alt with text of the key's own is Alt",
       {Down(SDL_SCANCODE_R, KMOD_RALT | KMOD_LSHIFT), Text("R")},
       {kAltR}},
      {"Right Alt without text gives nothing", {Down(SDL_SCANCODE_A, KMOD_RALT)}, {}},
      {"AltGr's character, then a key typed alone",
       {Down(SDL_SCANCODE_2, KMOD_RALT), Text("@"), Down(SDL_SCANCODE_C), Text("c")},
       {{'@', 3}, {'c', 46}}},
      {"Right Alt with a key without a character is Alt",
       {Down(SDL_SCANCODE_UP, KMOD_RALT)},
       {{0, 152}}},
      {"a character CP437 lacks", {Down(SDL_SCANCODE_E, KMOD_RALT), Text("€")}, {}},
      {"the keypad with Num Lock", {Down(SDL_SCANCODE_KP_7, KMOD_NUM), Text("7")}, {{'7', 8}}},
      {"and without", {Down(SDL_SCANCODE_KP_7), Down(SDL_SCANCODE_KP_PERIOD)}, {kHome, kDelete}},
      {"keypad Enter", {Down(SDL_SCANCODE_KP_ENTER, KMOD_NUM)}, {kEnter}},
      {"F1, F10, F12",
       {Down(SDL_SCANCODE_F1), Down(SDL_SCANCODE_F10), Down(SDL_SCANCODE_F12)},
       {{0, 59}, {0, 68}, kF12}},
      {"Enter, Esc, Backspace, Tab, Shift+Tab",
       {Down(SDL_SCANCODE_RETURN), Down(SDL_SCANCODE_ESCAPE), Down(SDL_SCANCODE_BACKSPACE),
        Down(SDL_SCANCODE_TAB), Down(SDL_SCANCODE_TAB, KMOD_RSHIFT)},
       {kEnter, kEscape, kBackspace, kTab, kShiftTab}},
      {"arrows, and Ctrl with them",
       {Down(SDL_SCANCODE_LEFT), Down(SDL_SCANCODE_LEFT, KMOD_LCTRL), Down(SDL_SCANCODE_END)},
       {kLeft, kCtrlLeft, kEnd}},
      {"a held key repeats",
       {Down(SDL_SCANCODE_RIGHT), Down(SDL_SCANCODE_RIGHT, 0, true)},
       {kRight, kRight}},
      {"Ctrl+Break", {Down(SDL_SCANCODE_PAUSE, KMOD_RCTRL)}, {kCtrlBreak}},
      {"a space", {Down(SDL_SCANCODE_SPACE), Text(" ")}, {{' ', 57}}},
  };
  for (const auto& c : cases) {
    // A new translator for each case, as a Right Alt press waits for its text and must not reach
    // the next case.
    WindowKeys translator;
    std::vector<Key> keys;
    for (const SDL_Event& event : c.events) {
      EXPECT_EQ(translator.Take(event, keys), WindowAction::kNone) << c.what;
    }
    EXPECT_EQ(keys, c.keys) << c.what;
  }
}

// A repeated Alt+Enter gives no action, so holding it down does not flip the window back and
// forth, but it gives the program no key either.
TEST(WindowKeysTest, KeysTheWindowKeeps) {
  const struct {
    SDL_Event event;
    WindowAction action;
  } cases[] = {
      {Down(SDL_SCANCODE_RETURN, KMOD_LALT), WindowAction::kToggleFullscreen},
      {Down(SDL_SCANCODE_RETURN, KMOD_LALT, true), WindowAction::kNone},
      {Down(SDL_SCANCODE_INSERT, KMOD_LSHIFT), WindowAction::kPaste},
      {Down(SDL_SCANCODE_V, KMOD_LCTRL | KMOD_LSHIFT), WindowAction::kPaste},
      {Down(SDL_SCANCODE_F4, KMOD_LALT), WindowAction::kClose},
      {Down(SDL_SCANCODE_F4, KMOD_RALT), WindowAction::kClose},
  };
  for (const auto& c : cases) {
    WindowKeys translator;
    std::vector<Key> keys;
    EXPECT_EQ(translator.Take(c.event, keys), c.action) << c.event.key.keysym.scancode;
    EXPECT_TRUE(keys.empty()) << "the program does not see it";
  }
}

}  // namespace
}  // namespace kavelorn::platform::window
