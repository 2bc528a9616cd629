/*
 * Turns SDL's key-down and text events into keys for the program or an action for the window. Take
 * sends a key-down to KeyDown, which names an action, pushes a key at once, or leaves the key to
 * the text event that follows. KeyDown records that choice in next_text_, and Text reads it once
 * and sets it back, so events must come in here in the order SDL delivers them. Both put together
 * a keyboard::Press and leave the final pair to keyboard::KeyFor, whose empty answer adds nothing.
 */
#include "platform/window/WindowKeys.h"

#include <optional>
#include <string_view>

#include "platform/Cp437.h"

namespace kavelorn::platform::window {
namespace {

using keyboard::PcKey;

struct PlacedKey {
  SDL_Scancode scancode;
  PcKey key;
};

// Keys without a character, by their place.
constexpr PlacedKey kPlacedKeys[] = {
    {SDL_SCANCODE_ESCAPE, PcKey::kEscape},
    {SDL_SCANCODE_F1, PcKey::kF1},
    {SDL_SCANCODE_F2, PcKey::kF2},
    {SDL_SCANCODE_F3, PcKey::kF3},
    {SDL_SCANCODE_F4, PcKey::kF4},
    {SDL_SCANCODE_F5, PcKey::kF5},
    {SDL_SCANCODE_F6, PcKey::kF6},
    {SDL_SCANCODE_F7, PcKey::kF7},
    {SDL_SCANCODE_F8, PcKey::kF8},
    {SDL_SCANCODE_F9, PcKey::kF9},
    {SDL_SCANCODE_F10, PcKey::kF10},
    {SDL_SCANCODE_F11, PcKey::kF11},
    {SDL_SCANCODE_F12, PcKey::kF12},
    {SDL_SCANCODE_BACKSPACE, PcKey::kBackspace},
    {SDL_SCANCODE_TAB, PcKey::kTab},
    {SDL_SCANCODE_RETURN, PcKey::kEnter},
    {SDL_SCANCODE_KP_ENTER, PcKey::kEnter},
    {SDL_SCANCODE_INSERT, PcKey::kInsert},
    {SDL_SCANCODE_DELETE, PcKey::kDelete},
    {SDL_SCANCODE_HOME, PcKey::kHome},
    {SDL_SCANCODE_END, PcKey::kEnd},
    {SDL_SCANCODE_PAGEUP, PcKey::kPageUp},
    {SDL_SCANCODE_PAGEDOWN, PcKey::kPageDown},
    {SDL_SCANCODE_UP, PcKey::kUp},
    {SDL_SCANCODE_DOWN, PcKey::kDown},
    {SDL_SCANCODE_LEFT, PcKey::kLeft},
    {SDL_SCANCODE_RIGHT, PcKey::kRight},
    {SDL_SCANCODE_PAUSE, PcKey::kBreak},
};

// The keypad without Num Lock: its keys' other labels.
constexpr PlacedKey kKeypad[] = {
    {SDL_SCANCODE_KP_7, PcKey::kHome},   {SDL_SCANCODE_KP_8, PcKey::kUp},
    {SDL_SCANCODE_KP_9, PcKey::kPageUp}, {SDL_SCANCODE_KP_4, PcKey::kLeft},
    {SDL_SCANCODE_KP_6, PcKey::kRight},  {SDL_SCANCODE_KP_1, PcKey::kEnd},
    {SDL_SCANCODE_KP_2, PcKey::kDown},   {SDL_SCANCODE_KP_3, PcKey::kPageDown},
    {SDL_SCANCODE_KP_0, PcKey::kInsert}, {SDL_SCANCODE_KP_PERIOD, PcKey::kDelete},
};

// A miss is an ordinary answer here: KeyDown goes on to the keypad table, or takes the key for a
// character key.
std::optional<PcKey> Placed(const auto& table, SDL_Scancode scancode) {
  for (const PlacedKey& placed : table) {
    if (placed.scancode == scancode) return placed.key;
  }
  return std::nullopt;
}

// The letter or digit on a character key: the layout's (its key code), or where the layout
// puts none there, the place's.
char SymbolOf(SDL_Keycode sym, SDL_Scancode scancode) {
  // SDL's codes for these keys are their ASCII characters, letters in lower case, so the cast is
  // enough. On a French layout the key in Q's place has the code SDLK_a and gives 'a', while its
  // unshifted digit row has codes such as '&' and falls through to the place below.
  if ((sym >= SDLK_a && sym <= SDLK_z) || (sym >= SDLK_0 && sym <= SDLK_9)) {
    return static_cast<char>(sym);
  }
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return static_cast<char>('a' + (scancode - SDL_SCANCODE_A));
  }
  // SDL's scancodes run 1 to 9 and then 0, so 0 can't be reckoned from '1' and has a test of its
  // own. A result of 0 means the key has neither letter nor digit.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return static_cast<char>('1' + (scancode - SDL_SCANCODE_1));
  }
  return scancode == SDL_SCANCODE_0 ? '0' : 0;
}

// Whether a character is what a key types without AltGr, either case.
bool KeysOwn(char32_t character, SDL_Keycode sym) {
  const auto own = static_cast<char32_t>(sym);
  // The key code is in lower case, so for the E key both 'e' and 'E' (0x65 - 0x61 + 0x41 = 0x45)
  // are its own, but a euro sign is not.
  return character == own || (own >= U'a' && own <= U'z' && character == own - U'a' + U'A');
}

}  // namespace

WindowAction WindowKeys::Take(const SDL_Event& event, std::vector<Key>& keys) {
  if (event.type == SDL_KEYDOWN) return KeyDown(event.key, keys);
  if (event.type == SDL_TEXTINPUT) Text(event.text.text, keys);
  return WindowAction::kNone;
}

void WindowKeys::Text(const char* text, std::vector<Key>& keys) {
  // The state is used up before anything else, even by text that is dropped, so one key-down
  // decides for one text event and later text is typed as usual.
  const NextText next = next_text_;
  next_text_ = NextText::kTyped;
  if (next == NextText::kDropped) return;
  std::string_view rest = text;
  while (!rest.empty()) {
    const Utf8Char character = DecodeUtf8(rest);
    rest.remove_prefix(character.length);
    // Right Alt with E: the text "e" is the key's own, so the stored Press with Alt held is used;
    // a euro sign differs, so it goes out as a typed character with no keys held.
    const bool alt_with_key =
        next == NextText::kDeciding && KeysOwn(character.character, deciding_sym_);
    const keyboard::Press press =
        alt_with_key ? deciding_ : keyboard::Press{.typed = character.character};
    if (const auto key = keyboard::KeyFor(press)) keys.push_back(*key);
  }
}

WindowAction WindowKeys::KeyDown(const SDL_KeyboardEvent& event, std::vector<Key>& keys) {
  // A key-down may bring no text at all. Starting over here keeps a leftover kDropped or kDeciding
  // from falling on the text of the next key.
  next_text_ = NextText::kTyped;
  const SDL_Scancode scancode = event.keysym.scancode;
  const Uint16 mod = event.keysym.mod;
  const bool ctrl = mod & KMOD_CTRL;
  const bool shift = mod & KMOD_SHIFT;
  const bool left_alt = mod & KMOD_LALT;
  const bool alt = mod & KMOD_ALT;
  // A held key repeats its key-down. The repeat is still kept from the program but does nothing
  // more, or holding Alt+Enter would flip the window back and forth.
  const auto action = [&](WindowAction chosen) {
    return event.repeat ? WindowAction::kNone : chosen;
  };
  if (left_alt && (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER)) {
    return action(WindowAction::kToggleFullscreen);
  }
  if ((shift && !ctrl && scancode == SDL_SCANCODE_INSERT) ||
      (ctrl && shift && scancode == SDL_SCANCODE_V)) {
    return action(WindowAction::kPaste);
  }
  if (alt && scancode == SDL_SCANCODE_F4) return action(WindowAction::kClose);
  // The typed character is 0, since the text that would tell it has not come yet.
  keyboard::Press press{
      Placed(kPlacedKeys, scancode), SymbolOf(event.keysym.sym, scancode), 0, {shift, ctrl, alt}};
  // With Num Lock on, press.key stays empty, and a keypad digit comes as text like any other
  // character.
  if (!press.key && !(mod & KMOD_NUM)) press.key = Placed(kKeypad, scancode);
  if (!press.key && !ctrl && !alt) return WindowAction::kNone;  // its text types
  // Past the line above either Ctrl or some Alt is held, so without Ctrl and Left Alt it must be
  // Right Alt.
  if (!press.key && !ctrl && !left_alt) {
    next_text_ = NextText::kDeciding;
    deciding_ = press;
    deciding_sym_ = event.keysym.sym;
    return WindowAction::kNone;
  }
  if (const auto key = keyboard::KeyFor(press)) keys.push_back({*key});
  // Text from a key handled here is dropped even when KeyFor gave nothing; otherwise Alt+X could
  // count as the pair and as a typed x too.
  next_text_ = NextText::kDropped;
  return WindowAction::kNone;
}

}  // namespace kavelorn::platform::window
