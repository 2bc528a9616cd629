#include "platform/window/WindowKeys.h"

#include <optional>
#include <string_view>

#include "platform/Cp437.h"
#include "platform/PcKeys.h"

namespace kavelorn::platform::window {
namespace {

using namespace keys;

struct PlacedKey {
  SDL_Scancode scancode;
  Key key;
  Key with_ctrl;  // the same with Ctrl; {0, 0} keeps the plain key
};

constexpr Key kSame{};

// Keys without a character, by their place.
constexpr PlacedKey kPlacedKeys[] = {
    {SDL_SCANCODE_RETURN, kEnter, kSame},
    {SDL_SCANCODE_KP_ENTER, kEnter, kSame},
    {SDL_SCANCODE_ESCAPE, kEscape, kSame},
    {SDL_SCANCODE_BACKSPACE, kBackspace, kSame},
    {SDL_SCANCODE_TAB, kTab, kSame},
    {SDL_SCANCODE_UP, kUp, kSame},
    {SDL_SCANCODE_DOWN, kDown, kSame},
    {SDL_SCANCODE_LEFT, kLeft, kCtrlLeft},
    {SDL_SCANCODE_RIGHT, kRight, kCtrlRight},
    {SDL_SCANCODE_HOME, kHome, kCtrlHome},
    {SDL_SCANCODE_END, kEnd, kCtrlEnd},
    {SDL_SCANCODE_PAGEUP, kPageUp, kCtrlPageUp},
    {SDL_SCANCODE_PAGEDOWN, kPageDown, kCtrlPageDown},
    {SDL_SCANCODE_INSERT, kInsert, kSame},
    {SDL_SCANCODE_DELETE, kDelete, kSame},
    {SDL_SCANCODE_F1, Function(1), kSame},
    {SDL_SCANCODE_F2, Function(2), kSame},
    {SDL_SCANCODE_F3, Function(3), kSame},
    {SDL_SCANCODE_F4, Function(4), kSame},
    {SDL_SCANCODE_F5, Function(5), kSame},
    {SDL_SCANCODE_F6, Function(6), kSame},
    {SDL_SCANCODE_F7, Function(7), kSame},
    {SDL_SCANCODE_F8, Function(8), kSame},
    {SDL_SCANCODE_F9, Function(9), kSame},
    {SDL_SCANCODE_F10, Function(10), kSame},
    {SDL_SCANCODE_F11, kF11, kSame},
    {SDL_SCANCODE_F12, kF12, kSame},
};

// The keypad without Num Lock: its keys' other labels.
constexpr PlacedKey kKeypad[] = {
    {SDL_SCANCODE_KP_7, kHome, kCtrlHome},     {SDL_SCANCODE_KP_8, kUp, kSame},
    {SDL_SCANCODE_KP_9, kPageUp, kCtrlPageUp}, {SDL_SCANCODE_KP_4, kLeft, kCtrlLeft},
    {SDL_SCANCODE_KP_6, kRight, kCtrlRight},   {SDL_SCANCODE_KP_1, kEnd, kCtrlEnd},
    {SDL_SCANCODE_KP_2, kDown, kSame},         {SDL_SCANCODE_KP_3, kPageDown, kCtrlPageDown},
    {SDL_SCANCODE_KP_0, kInsert, kSame},       {SDL_SCANCODE_KP_PERIOD, kDelete, kSame},
};

std::optional<Key> Placed(const auto& table, SDL_Scancode scancode, bool ctrl) {
  for (const PlacedKey& placed : table) {
    if (placed.scancode != scancode) continue;
    return ctrl && placed.with_ctrl != kSame ? placed.with_ctrl : placed.key;
  }
  return std::nullopt;
}

// The letter a letter key stands for on the PC's keyboard, by its place.
std::optional<char> LetterAt(SDL_Scancode scancode) {
  if (scancode < SDL_SCANCODE_A || scancode > SDL_SCANCODE_Z) return std::nullopt;
  return static_cast<char>('a' + (scancode - SDL_SCANCODE_A));
}

}  // namespace

WindowAction WindowKeys::Take(const SDL_Event& event, std::vector<Key>& keys) {
  if (event.type == SDL_KEYDOWN) return KeyDown(event.key, keys);
  if (event.type != SDL_TEXTINPUT) return WindowAction::kNone;
  if (drop_text_) {
    drop_text_ = false;
    return WindowAction::kNone;
  }
  std::string_view text = event.text.text;
  while (!text.empty()) {
    const Utf8Char next = DecodeUtf8(text);
    text.remove_prefix(next.length);
    if (const auto code = Cp437FromUnicode(next.character)) {
      keys.push_back({TypedCharacter(*code)});
    }
  }
  return WindowAction::kNone;
}

WindowAction WindowKeys::KeyDown(const SDL_KeyboardEvent& event, std::vector<Key>& keys) {
  drop_text_ = false;
  const SDL_Scancode scancode = event.keysym.scancode;
  const Uint16 mod = event.keysym.mod;
  const bool ctrl = mod & KMOD_CTRL;
  const bool shift = mod & KMOD_SHIFT;
  const bool left_alt = mod & KMOD_LALT;
  if (left_alt && (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER)) {
    return event.repeat ? WindowAction::kNone : WindowAction::kToggleFullscreen;
  }
  if ((shift && !ctrl && scancode == SDL_SCANCODE_INSERT) ||
      (ctrl && shift && scancode == SDL_SCANCODE_V)) {
    return event.repeat ? WindowAction::kNone : WindowAction::kPaste;
  }
  std::optional<Key> key;
  if (ctrl && scancode == SDL_SCANCODE_PAUSE) {
    key = kCtrlBreak;
  } else if (shift && scancode == SDL_SCANCODE_TAB) {
    key = kShiftTab;
  } else if (const auto placed = Placed(kPlacedKeys, scancode, ctrl)) {
    key = placed;
  } else if (const auto pad = Placed(kKeypad, scancode, ctrl); pad && !(mod & KMOD_NUM)) {
    key = pad;
  } else if (const auto letter = LetterAt(scancode); letter && left_alt) {
    key = AltLetter(*letter);
  } else if (letter && ctrl && !(mod & KMOD_RALT)) {
    key = CtrlLetter(*letter);
  }
  if (!key) return WindowAction::kNone;
  keys.push_back({*key});
  drop_text_ = true;
  return WindowAction::kNone;
}

}  // namespace kavelorn::platform::window
