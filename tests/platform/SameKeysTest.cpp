// The same keys pressed on every keyboard the program has: the window's (SDL under X11), the
// page's (the DOM's code and key), the Windows console's (virtual keys, characters and control
// key state) and the terminal's (what xterm sends). Each must give the same PC keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/PcKeys.h"
#include "platform/browser/BrowserKeys.h"
#include "platform/browser/PageEvents.h"
#include "platform/terminal/KeyDecoder.h"
#include "platform/window/SdlEvents.h"
#include "platform/window/WindowKeys.h"
#include "platform/windows/ConsoleKeys.h"
#include "support/TestMachine.h"

namespace kavelorn::platform {
namespace {

using namespace keys;
using windows::kLeftAltPressed;
using windows::kLeftCtrlPressed;
using windows::kRightAltPressed;
using windows::kRightCtrlPressed;
using windows::kShiftPressed;

// Num Lock is a state and not a held modifier: its case checks that the bit leaves a typed 7 as it
// is.
constexpr std::uint32_t kNumLockOn = 0x0020;  // Windows' NUMLOCK_ON
// Windows reports AltGr as Right Alt together with Left Ctrl. The translation therefore has to let
// a character typed with both through, as for @, although Ctrl+Alt+C gives nothing.
constexpr std::uint32_t kAltGr = kRightAltPressed | kLeftCtrlPressed;

// The scancode names the key's place and the keycode what the layout puts there. The two differ in
// the French case, where the place is Q and the keycode is a.
SDL_Event Down(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  return window::KeyDown(scancode, sym, mod);
}
using window::Text;

// A key-down as the page writes it: the place, what it types, the modifiers (c a s g n).
std::string Page(const std::string& code, const std::string& key,
                 const std::string& modifiers = "") {
  // The four fields are separated by the byte 0x1F, and the last separator is written even when no
  // modifier is held. Alt+C is thus key, KeyC, c and a with that byte between them.
  return "key\x1f" + code + "\x1f" + key + "\x1f" + modifiers;
}

// One press, described as each keyboard reports it, with the PC keys that all of them must give.
struct SameKey {
  const char* what;
  // An empty list means that the press must give no key at all. The whole list is compared, so a
  // key given twice fails as well.
  std::vector<Key> keys;
  // SDL reports a typing key as two events, the key-down and then its text, and the pair must give
  // one key. Right Alt shows why both are needed: the same key-down for C means Alt+C when the
  // text is c, but AltGr when the text is ©, and then nothing is given because CP437 lacks that
  // character.
  std::vector<SDL_Event> window;
  // The page tells the two meanings of Right Alt apart itself: its message carries the modifier a
  // for Alt and g for AltGr. The keypad's 7 is likewise settled by the key's name, Home or 7,
  // while its place stays Numpad7.
  std::string page;
  // Virtual key, character and control key state, in that order. The character is 0 for keys that
  // type nothing, and the keypad's 7 has a different virtual key with Num Lock, 0x67, than without
  // it, 0x24.
  windows::ConsoleKey console;
  // Having no value differs from an empty list of keys: AltGr+C is still sent to the terminal's
  // decoder, which must give nothing for ©.
  std::optional<std::u32string> terminal;  // none: the terminal sends it as another key
};

// With Alt the layout's letter decides and not the place: the French A, on the US Q, gives scan
// code 30, the same as A elsewhere. Where a terminal sequence is Esc and then a character such as
// c, a or 1, the literal is split in two, because a hexadecimal escape takes in all the
// hexadecimal digits that follow and would otherwise swallow that character. A new case needs the
// same split before 0 to 9 and a to f.
const SameKey kSameKeys[] = {
    {"a letter",
     {{'a', 30}},
     {Down(SDL_SCANCODE_A, SDLK_a), Text("a")},
     Page("KeyA", "a"),
     {0x41, U'a', 0},
     U"a"},
    {"with Shift",
     {{'A', 30}},
     {Down(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), Text("A")},
     Page("KeyA", "A", "s"),
     {0x41, U'A', kShiftPressed},
     U"A"},
    {"å on the Swedish layout",
     {{0x86, 0}},
     {Down(SDL_SCANCODE_LEFTBRACKET, 0xE5), Text("å")},
     Page("BracketLeft", "å"),
     {0xDD, U'å', 0},
     U"å"},
    {"a space",
     {{' ', 57}},
     {Down(SDL_SCANCODE_SPACE, SDLK_SPACE), Text(" ")},
     Page("Space", " "),
     {0x20, U' ', 0},
     U" "},
    {"Ctrl+C",
     {{3, 46}},
     {Down(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL)},
     Page("KeyC", "c", "c"),
     {0x43, U'\x03', kLeftCtrlPressed},
     U"\x03"},
    {"Left Alt+C",
     {kAltC},
     {Down(SDL_SCANCODE_C, SDLK_c, KMOD_LALT), Text("c")},
     Page("KeyC", "c", "a"),
     {0x43, U'c', kLeftAltPressed},
     U"\x1b"
     "c"},
    {"Right Alt+C on a layout without AltGr is Alt+C",
     {kAltC},
     {Down(SDL_SCANCODE_C, SDLK_c, KMOD_RALT), Text("c")},
     Page("KeyC", "c", "a"),
     {0x43, U'c', kRightAltPressed},
     U"\x1b"
     "c"},
    {"AltGr+2 on the Swedish layout types @",
     {{'@', 3}},
     {Down(SDL_SCANCODE_2, SDLK_2, KMOD_RALT), Text("@")},
     Page("Digit2", "@", "g"),
     {0x32, U'@', kAltGr},
     U"@"},
    {"AltGr+C on the Swedish layout makes ©, which CP437 lacks",
     {},
     {Down(SDL_SCANCODE_C, SDLK_c, KMOD_RALT), Text("©")},
     Page("KeyC", "©", "g"),
     {0x43, U'©', kAltGr},
     U"©"},
    {"Alt+1",
     {{0, 120}},
     {Down(SDL_SCANCODE_1, SDLK_1, KMOD_LALT), Text("1")},
     Page("Digit1", "1", "a"),
     {0x31, U'1', kLeftAltPressed},
     U"\x1b"
     "1"},
    {"Alt with the key a French layout puts A on, where the US one has Q",
     {{0, 30}},
     {Down(SDL_SCANCODE_Q, SDLK_a, KMOD_LALT), Text("a")},
     Page("KeyQ", "a", "a"),
     {0x41, U'a', kLeftAltPressed},
     U"\x1b"
     "a"},
    {"Ctrl+å on the Swedish layout gives nothing",
     {},
     {Down(SDL_SCANCODE_LEFTBRACKET, 0xE5, KMOD_LCTRL), Text("å")},
     Page("BracketLeft", "å", "c"),
     {0xDD, 0, kLeftCtrlPressed},
     std::nullopt},
    {"Ctrl+Alt+C gives nothing",
     {},
     {Down(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL | KMOD_LALT)},
     Page("KeyC", "c", "ca"),
     {0x43, 0, kLeftCtrlPressed | kLeftAltPressed},
     std::nullopt},  // Esc and Ctrl+C there
    {"F1",
     {Function(1)},
     {Down(SDL_SCANCODE_F1, SDLK_F1)},
     Page("F1", "F1"),
     {0x70, 0, 0},
     U"\x1bOP"},
    {"Shift+F1",
     {{0, 84}},
     {Down(SDL_SCANCODE_F1, SDLK_F1, KMOD_LSHIFT)},
     Page("F1", "F1", "s"),
     {0x70, 0, kShiftPressed},
     U"\x1b[1;2P"},
    {"Ctrl+F5",
     {{0, 98}},
     {Down(SDL_SCANCODE_F5, SDLK_F5, KMOD_RCTRL)},
     Page("F5", "F5", "c"),
     {0x74, 0, kRightCtrlPressed},
     U"\x1b[15;5~"},
    {"Alt+F10",
     {{0, 113}},
     {Down(SDL_SCANCODE_F10, SDLK_F10, KMOD_LALT)},
     Page("F10", "F10", "a"),
     {0x79, 0, kLeftAltPressed},
     U"\x1b[21;3~"},
    {"F12",
     {kF12},
     {Down(SDL_SCANCODE_F12, SDLK_F12)},
     Page("F12", "F12"),
     {0x7B, 0, 0},
     U"\x1b[24~"},
    {"Up",
     {kUp},
     {Down(SDL_SCANCODE_UP, SDLK_UP)},
     Page("ArrowUp", "ArrowUp"),
     {0x26, 0, 0},
     U"\x1b[A"},
    {"Shift+Up",
     {kUp},
     {Down(SDL_SCANCODE_UP, SDLK_UP, KMOD_LSHIFT)},
     Page("ArrowUp", "ArrowUp", "s"),
     {0x26, 0, kShiftPressed},
     U"\x1b[1;2A"},
    {"Ctrl+Up",
     {{0, 141}},
     {Down(SDL_SCANCODE_UP, SDLK_UP, KMOD_LCTRL)},
     Page("ArrowUp", "ArrowUp", "c"),
     {0x26, 0, kLeftCtrlPressed},
     U"\x1b[1;5A"},
    {"Alt+Up",
     {{0, 152}},
     {Down(SDL_SCANCODE_UP, SDLK_UP, KMOD_LALT)},
     Page("ArrowUp", "ArrowUp", "a"),
     {0x26, 0, kLeftAltPressed},
     U"\x1b[1;3A"},
    {"Ctrl+Left",
     {kCtrlLeft},
     {Down(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL)},
     Page("ArrowLeft", "ArrowLeft", "c"),
     {0x25, 0, kLeftCtrlPressed},
     U"\x1b[1;5D"},
    {"Home",
     {kHome},
     {Down(SDL_SCANCODE_HOME, SDLK_HOME)},
     Page("Home", "Home"),
     {0x24, 0, 0},
     U"\x1b[H"},
    {"End",
     {kEnd},
     {Down(SDL_SCANCODE_END, SDLK_END)},
     Page("End", "End"),
     {0x23, 0, 0},
     U"\x1b[F"},
    {"Insert",
     {kInsert},
     {Down(SDL_SCANCODE_INSERT, SDLK_INSERT)},
     Page("Insert", "Insert"),
     {0x2D, 0, 0},
     U"\x1b[2~"},
    {"Delete",
     {kDelete},
     {Down(SDL_SCANCODE_DELETE, SDLK_DELETE)},
     Page("Delete", "Delete"),
     {0x2E, 0, 0},
     U"\x1b[3~"},
    {"Ctrl+PgDn",
     {kCtrlPageDown},
     {Down(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_RCTRL)},
     Page("PageDown", "PageDown", "c"),
     {0x22, 0, kRightCtrlPressed},
     U"\x1b[6;5~"},
    {"Enter",
     {kEnter},
     {Down(SDL_SCANCODE_RETURN, SDLK_RETURN)},
     Page("Enter", "Enter"),
     {0x0D, U'\r', 0},
     U"\r"},
    {"Ctrl+Enter",
     {{10, 28}},
     {Down(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL)},
     Page("Enter", "Enter", "c"),
     {0x0D, U'\n', kLeftCtrlPressed},
     std::nullopt},  // Enter there
    {"Esc",
     {kEscape},
     {Down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)},
     Page("Escape", "Escape"),
     {0x1B, U'\x1b', 0},
     U"\x1b"},
    {"Backspace",
     {kBackspace},
     {Down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE)},
     Page("Backspace", "Backspace"),
     {0x08, U'\b', 0},
     U"\x7f"},
    {"Shift+Tab",
     {kShiftTab},
     {Down(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT)},
     Page("Tab", "Tab", "s"),
     {0x09, U'\t', kShiftPressed},
     U"\x1b[Z"},
    {"the keypad's 7 without Num Lock is Home",
     {kHome},
     {Down(SDL_SCANCODE_KP_7, SDLK_KP_7)},
     Page("Numpad7", "Home"),
     {0x24, 0, 0},
     U"\x1b[H"},
    {"and with Num Lock types 7",
     {{'7', 8}},
     {Down(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_NUM), Text("7")},
     Page("Numpad7", "7", "n"),
     {0x67, U'7', kNumLockOn},
     U"7"},
    {"Ctrl+Break",
     {kCtrlBreak},
     {Down(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_LCTRL)},
     Page("Pause", "Cancel", "c"),
     {0x03, 0, kLeftCtrlPressed},
     std::nullopt},  // the terminal's driver makes it an interrupt
};

// One translator sees all the events of a press, so that a text can be judged by the key-down
// before it. It is made anew for each case, and nothing held over from one press can reach the
// next.
std::vector<Key> FromWindow(const std::vector<SDL_Event>& events) {
  window::WindowKeys translator;
  std::vector<Key> keys;
  for (const SDL_Event& event : events) translator.Take(event, keys);
  return keys;
}

std::vector<Key> FromTerminal(std::u32string_view sent) {
  std::vector<terminal::TerminalInput> inputs;
  // Each element is a whole code point, so å goes in as one input of 0xE5 and not as its two UTF-8
  // bytes.
  for (const char32_t c : sent) inputs.push_back({false, static_cast<int>(c)});
  terminal::KeyDecoder decoder;
  std::vector<Input> decoded;
  // The sequence goes in as one batch, since what follows an Esc decides its meaning: alone it is
  // the Escape key, before c it is Alt+C, and before [A it is Up.
  decoder.FeedBatch(inputs, decoded);
  std::vector<Key> keys;
  for (const Input& input : decoded) {
    // An Input can hold other things than a key; those are passed over, and only keys are
    // compared.
    if (const Key* key = std::get_if<Key>(&input)) keys.push_back(*key);
  }
  return keys;
}

// Goes through both of the page's steps, parsing the message and then translating the key. A
// message that does not parse, or that is no key, gives the same empty list as a press without a
// PC key.
std::vector<Key> FromPage(const std::string& message) {
  const auto event = browser::ParsePageEvent(message);
  if (!event || event->kind != browser::PageEvent::Kind::kKey) return {};
  const auto key = browser::PcKeyFor(event->key);
  return key ? std::vector<Key>{*key} : std::vector<Key>{};
}

// Turns the optional key into a list of none or one, so that it compares with the expected list
// like the other keyboards' results.
std::vector<Key> FromConsole(const windows::ConsoleKey& pressed) {
  const auto key = windows::PcKeyOf(pressed);
  return key ? std::vector<Key>{*key} : std::vector<Key>{};
}

TEST(SameKeysTest, EveryKeyboardGivesThePcsKeys) {
  for (const SameKey& same : kSameKeys) {
    EXPECT_EQ(FromWindow(same.window), same.keys) << "the window: " << same.what;
    // Skipped where the terminal cannot express the press: Ctrl+Enter reaches the program as plain
    // Enter, so there is nothing in the input to tell them apart.
    if (same.terminal) {
      EXPECT_EQ(FromTerminal(*same.terminal), same.keys) << "the terminal: " << same.what;
    }
    EXPECT_EQ(FromPage(same.page), same.keys) << "the page: " << same.what;
    EXPECT_EQ(FromConsole(same.console), same.keys) << "the console: " << same.what;
  }
}

}  // namespace
}  // namespace kavelorn::platform
