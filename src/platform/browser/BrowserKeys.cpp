#include "platform/browser/BrowserKeys.h"

#include "platform/Cp437.h"
#include "platform/PcKeyboard.h"

namespace kavelorn::platform::browser {
namespace {

using keyboard::PcKey;

struct PlacedKey {
  std::string_view code;
  PcKey key;
};

// Keys without a character, by their place.
constexpr PlacedKey kPlacedKeys[] = {
    {"Escape", PcKey::kEscape},
    {"F1", PcKey::kF1},
    {"F2", PcKey::kF2},
    {"F3", PcKey::kF3},
    {"F4", PcKey::kF4},
    {"F5", PcKey::kF5},
    {"F6", PcKey::kF6},
    {"F7", PcKey::kF7},
    {"F8", PcKey::kF8},
    {"F9", PcKey::kF9},
    {"F10", PcKey::kF10},
    {"F11", PcKey::kF11},
    {"F12", PcKey::kF12},
    {"Backspace", PcKey::kBackspace},
    {"Tab", PcKey::kTab},
    {"Enter", PcKey::kEnter},
    {"NumpadEnter", PcKey::kEnter},
    {"Insert", PcKey::kInsert},
    {"Delete", PcKey::kDelete},
    {"Home", PcKey::kHome},
    {"End", PcKey::kEnd},
    {"PageUp", PcKey::kPageUp},
    {"PageDown", PcKey::kPageDown},
    {"ArrowUp", PcKey::kUp},
    {"ArrowDown", PcKey::kDown},
    {"ArrowLeft", PcKey::kLeft},
    {"ArrowRight", PcKey::kRight},
    {"Pause", PcKey::kBreak},
};

// The keypad without Num Lock: its keys' other labels.
constexpr PlacedKey kKeypad[] = {
    {"Numpad7", PcKey::kHome},         {"Numpad8", PcKey::kUp},       {"Numpad9", PcKey::kPageUp},
    {"Numpad4", PcKey::kLeft},         {"Numpad6", PcKey::kRight},    {"Numpad1", PcKey::kEnd},
    {"Numpad2", PcKey::kDown},         {"Numpad3", PcKey::kPageDown}, {"Numpad0", PcKey::kInsert},
    {"NumpadDecimal", PcKey::kDelete},
};

std::optional<PcKey> Placed(const auto& table, std::string_view code) {
  for (const PlacedKey& placed : table) {
    if (placed.code == code) return placed.key;
  }
  return std::nullopt;
}

// The one character a key types, or nothing when it types none or more than one (a key's
// name, such as "Shift" or "Dead").
std::optional<char32_t> TypedBy(std::string_view key) {
  if (key.empty()) return std::nullopt;
  const Utf8Char typed = DecodeUtf8(key);
  if (typed.length != key.size() || typed.character == U'\uFFFD') return std::nullopt;
  return typed.character;
}

char LetterOrDigit(char32_t character) {
  if (character >= U'a' && character <= U'z') return static_cast<char>(character);
  if (character >= U'A' && character <= U'Z') return static_cast<char>(character - U'A' + U'a');
  if (character >= U'0' && character <= U'9') return static_cast<char>(character);
  return 0;
}

// The letter or digit on a character key: the layout's ("KeyQ" types "a" in French), or where
// the layout puts none there, the place's ("KeyA" ... "KeyZ", "Digit0" ... "Digit9"). The
// keypad's digits are not among them.
char SymbolOf(std::string_view code, std::optional<char32_t> typed) {
  if (code.starts_with("Numpad")) return 0;
  if (typed) {
    if (const char symbol = LetterOrDigit(*typed)) return symbol;
  }
  if (code.size() == 4 && code.starts_with("Key")) return LetterOrDigit(code[3]);
  if (code.size() == 6 && code.starts_with("Digit")) return LetterOrDigit(code[5]);
  return 0;
}

}  // namespace

std::optional<Key> PcKeyFor(const PageKey& key) {
  if ((key.shift && !key.ctrl && key.code == "Insert") ||
      (key.ctrl && key.shift && key.code == "KeyV")) {
    return std::nullopt;
  }
  keyboard::Press press;
  press.key = Placed(kPlacedKeys, key.code);
  if (!press.key && !key.num_lock) press.key = Placed(kKeypad, key.code);
  const auto typed = TypedBy(key.key);
  press.symbol = SymbolOf(key.code, typed);
  press.typed = typed.value_or(0);
  // Where the system tells AltGr as Ctrl and Alt both, they are not held.
  press.held = {key.shift, key.ctrl && !key.alt_graph, key.alt && !key.alt_graph};
  return keyboard::KeyFor(press);
}

}  // namespace kavelorn::platform::browser
