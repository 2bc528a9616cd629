/*
 * Converts between characters, key names and key codes by searching two constant tables. One gives
 * the scan code for a character, and the Alt and Ctrl conversions use it for letters. The other
 * pairs names with keys and is read in both directions, to parse a name and to print a key.
 */
#include "platform/PcKeys.h"

#include <array>
#include <cstdio>

namespace kavelorn::platform::keys {
namespace {

// Scan codes of the character keys, by the characters they type (either shift state).
struct KeyScan {
  const char* characters;
  std::uint8_t scan;
};

constexpr KeyScan kCharacterKeys[] = {
    {"1!", 2},  {"2@", 3},   {"3#", 4},  {"4$", 5},  {"5%", 6},  {"6^", 7},  {"7&", 8},
    {"8*", 9},  {"9(", 10},  {"0)", 11}, {"-_", 12}, {"=+", 13}, {"qQ", 16}, {"wW", 17},
    {"eE", 18}, {"rR", 19},  {"tT", 20}, {"yY", 21}, {"uU", 22}, {"iI", 23}, {"oO", 24},
    {"pP", 25}, {"[{", 26},  {"]}", 27}, {"aA", 30}, {"sS", 31}, {"dD", 32}, {"fF", 33},
    {"gG", 34}, {"hH", 35},  {"jJ", 36}, {"kK", 37}, {"lL", 38}, {";:", 39}, {"'\"", 40},
    {"`~", 41}, {"\\|", 43}, {"zZ", 44}, {"xX", 45}, {"cC", 46}, {"vV", 47}, {"bB", 48},
    {"nN", 49}, {"mM", 50},  {",<", 51}, {".>", 52}, {"/?", 53}, {" ", 57},
};

struct NamedKey {
  const char* name;
  Key key;
};

// These names are also what KeyName prints, so the key {'<', 51} is reported as <lt>.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", kEnter},   {"Esc", kEscape},      {"Tab", kTab},       {"S-Tab", kShiftTab},
    {"BS", kBackspace},  {"Left", kLeft},       {"Right", kRight},   {"Up", kUp},
    {"Down", kDown},     {"Home", kHome},       {"End", kEnd},       {"Ins", kInsert},
    {"Del", kDelete},    {"PgUp", kPageUp},     {"PgDn", kPageDown}, {"Break", kCtrlBreak},
    {"F1", Function(1)}, {"F2", Function(2)},   {"F3", Function(3)}, {"F4", Function(4)},
    {"F5", Function(5)}, {"F6", Function(6)},   {"F7", Function(7)}, {"F8", Function(8)},
    {"F9", Function(9)}, {"F10", Function(10)}, {"lt", {'<', 51}},
};

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Character 0 and codes above 127 match nothing in the table and give 0.
std::uint8_t ScanCodeOf(std::uint8_t character) {
  for (const auto& key : kCharacterKeys) {
    for (const char* c = key.characters; *c != '\0'; ++c) {
      if (static_cast<std::uint8_t>(*c) == character) return key.scan;
    }
  }
  return 0;
}

std::optional<Key> AltLetter(char letter) {
  // '1' gives 120 and '9' gives 128. The same sum would give '0' 119, the code of kCtrlHome, so
  // '0' is handled apart.
  if (letter >= '1' && letter <= '9') return Key{0, static_cast<std::uint8_t>(119 + letter - '0')};
  if (letter == '0') return Key{0, 129};
  if (!IsLetter(letter)) return std::nullopt;
  return Key{0, ScanCodeOf(static_cast<std::uint8_t>(letter))};
}

std::optional<Key> CtrlLetter(char letter) {
  if (!IsLetter(letter)) return std::nullopt;
  // The low five bits are the letter's place in the alphabet in either case: 'c' (99) and 'C' (67)
  // both give 3.
  return Key{static_cast<std::uint8_t>(letter & 0x1F),
             ScanCodeOf(static_cast<std::uint8_t>(letter))};
}

std::optional<Key> KeyNamed(std::string_view name) {
  for (const auto& named : kNamedKeys) {
    if (name == named.name) return named.key;
  }
  // "A-c" gives {0, 46}, the same as kAltC. The prefix must be a capital, and "C-1" gives nothing
  // because CtrlLetter takes letters only.
  if (name.size() == 3 && name[1] == '-') {
    if (name[0] == 'A') return AltLetter(name[2]);
    if (name[0] == 'C') return CtrlLetter(name[2]);
  }
  return std::nullopt;
}

std::string KeyName(Key key) {
  for (const auto& named : kNamedKeys) {
    // Both codes must match: Ctrl with M is {13, 50}, not Enter's {13, 28}, and prints as (13,
    // 50).
    if (named.key == key) return std::string("<") + named.name + ">";
  }
  // With two three-digit codes the longest text takes 15 bytes, terminator included.
  std::array<char, 32> text{};
  if (key.character >= 32) {
    std::snprintf(text.data(), text.size(), "'%c' (%u, %u)", key.character, key.character,
                  key.scan);
  } else {
    std::snprintf(text.data(), text.size(), "(%u, %u)", key.character, key.scan);
  }
  return text.data();
}

}  // namespace kavelorn::platform::keys
