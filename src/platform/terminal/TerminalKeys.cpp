/*
 * Maps what a terminal sends for a key to the PC key it stands for. One table holds the fixed
 * spellings of four kinds, and the two KeyOf lookups search it first, by number or by text. Only
 * when it has no match do they work the key out: a high function-key code by arithmetic, an escape
 * sequence by reading its modifier parameter. TerminalKeys hands out the same table, so that
 * capability names can be turned into curses codes once the terminal is set up.
 */
#include "platform/terminal/TerminalKeys.h"

#include <array>

#include "platform/PcKeyboard.h"
#include "platform/PcKeys.h"
#include "platform/terminal/Curses.h"

namespace kavelorn::platform::terminal {
namespace {

using namespace keys;
using namespace keyboard;

constexpr Held kShift{.shift = true};
constexpr Held kAlt{.alt = true};
constexpr Held kCtrl{.ctrl = true};

// The result of KeyWith is dereferenced unchecked, so pass only combinations it has a key for.
Key With(PcKey key, Held held) {
  return *KeyWith(key, held);
}

TerminalKey Code(int code, Key key) {
  return {SpellingKind::kCursesCode, code, {}, key};
}
// The code stays 0 because it depends on the terminal's description; TerminalMachine looks it up
// by this name and gives the decoder the code and key together.
TerminalKey Capability(std::string_view name, Key key) {
  return {SpellingKind::kCapability, 0, name, key};
}
TerminalKey Control(int character, Key key) {
  return {SpellingKind::kControl, character, {}, key};
}
// xterm's and VT220's sequences, the Linux console's F1-F5 and rxvt's Home and End.
TerminalKey Sequence(std::string_view after_escape, Key key) {
  return {SpellingKind::kSequence, 0, after_escape, key};
}

// Lookups take the first match, so an entry repeated with another key further down would have no
// effect. Sequences are written without their leading Escape. The arrows stand both as "[A" and
// "OA" because terminals send one or the other depending on their cursor key mode.
const TerminalKey kTable[] = {
    Code(KEY_UP, kUp),
    Code(KEY_SR, kUp),  // Shift+Up, scrolling back in some descriptions
    Sequence("[A", kUp),
    Sequence("OA", kUp),
    Code(KEY_DOWN, kDown),
    Code(KEY_SF, kDown),
    Sequence("[B", kDown),
    Sequence("OB", kDown),
    Code(KEY_LEFT, kLeft),
    Code(KEY_SLEFT, kLeft),
    Sequence("[D", kLeft),
    Sequence("OD", kLeft),
    Code(KEY_RIGHT, kRight),
    Code(KEY_SRIGHT, kRight),
    Sequence("[C", kRight),
    Sequence("OC", kRight),
    Code(KEY_HOME, kHome),
    Code(KEY_A1, kHome),  // the keypad's corners as the keys they stand for
    Code(KEY_SHOME, kHome),
    Sequence("[H", kHome),
    Sequence("OH", kHome),
    Sequence("[1~", kHome),
    Sequence("[7~", kHome),
    Code(KEY_END, kEnd),
    Code(KEY_C1, kEnd),
    Code(KEY_SEND, kEnd),
    Sequence("[F", kEnd),
    Sequence("OF", kEnd),
    Sequence("[4~", kEnd),
    Sequence("[8~", kEnd),
    Code(KEY_IC, kInsert),
    Code(KEY_SIC, kInsert),
    Sequence("[2~", kInsert),
    Code(KEY_DC, kDelete),
    Code(KEY_SDC, kDelete),
    Sequence("[3~", kDelete),
    Code(KEY_PPAGE, kPageUp),
    Code(KEY_SPREVIOUS, kPageUp),
    Code(KEY_A3, kPageUp),
    Sequence("[5~", kPageUp),
    Code(KEY_NPAGE, kPageDown),
    Code(KEY_SNEXT, kPageDown),
    Code(KEY_C3, kPageDown),
    Sequence("[6~", kPageDown),
    Code(KEY_BTAB, kShiftTab),
    Capability("kcbt2", kShiftTab),  // the Linux console's second Shift+Tab
    Sequence("[Z", kShiftTab),
    Code(KEY_BACKSPACE, kBackspace),
    Control(8, kBackspace),
    Control(127, kBackspace),
    Control(9, kTab),
    Code(KEY_ENTER, kEnter),
    Control(13, kEnter),
    Code(KEY_BREAK, kCtrlBreak),
    Control(0, {0, 3}),  // Ctrl+@
    Control(28, {28, 43}),
    Control(29, {29, 27}),
    Control(30, {30, 7}),
    Control(31, {31, 12}),
    // xterm's names for the keys with Shift (where curses has no code), Alt (3) and Ctrl (5).
    Capability("kUP", With(PcKey::kUp, kShift)),
    Capability("kUP3", With(PcKey::kUp, kAlt)),
    Capability("kUP5", With(PcKey::kUp, kCtrl)),
    Capability("kDN", With(PcKey::kDown, kShift)),
    Capability("kDN3", With(PcKey::kDown, kAlt)),
    Capability("kDN5", With(PcKey::kDown, kCtrl)),
    Capability("kLFT3", With(PcKey::kLeft, kAlt)),
    Capability("kLFT5", kCtrlLeft),
    Capability("kRIT3", With(PcKey::kRight, kAlt)),
    Capability("kRIT5", kCtrlRight),
    Capability("kHOM3", With(PcKey::kHome, kAlt)),
    Capability("kHOM5", kCtrlHome),
    Capability("kEND3", With(PcKey::kEnd, kAlt)),
    Capability("kEND5", kCtrlEnd),
    Capability("kPRV3", With(PcKey::kPageUp, kAlt)),
    Capability("kPRV5", kCtrlPageUp),
    Capability("kNXT3", With(PcKey::kPageDown, kAlt)),
    Capability("kNXT5", kCtrlPageDown),
    Capability("kIC3", With(PcKey::kInsert, kAlt)),
    Capability("kIC5", With(PcKey::kInsert, kCtrl)),
    Capability("kDC3", With(PcKey::kDelete, kAlt)),
    Capability("kDC5", With(PcKey::kDelete, kCtrl)),
    Code(KEY_F(1), Function(1)),
    Sequence("OP", Function(1)),
    Sequence("[11~", Function(1)),
    Sequence("[[A", Function(1)),
    Code(KEY_F(2), Function(2)),
    Sequence("OQ", Function(2)),
    Sequence("[12~", Function(2)),
    Sequence("[[B", Function(2)),
    Code(KEY_F(3), Function(3)),
    Sequence("OR", Function(3)),
    Sequence("[13~", Function(3)),
    Sequence("[[C", Function(3)),
    Code(KEY_F(4), Function(4)),
    Sequence("OS", Function(4)),
    Sequence("[14~", Function(4)),
    Sequence("[[D", Function(4)),
    Code(KEY_F(5), Function(5)),
    Sequence("[15~", Function(5)),
    Sequence("[[E", Function(5)),
    Code(KEY_F(6), Function(6)),
    Sequence("[17~", Function(6)),
    Code(KEY_F(7), Function(7)),
    Sequence("[18~", Function(7)),
    Code(KEY_F(8), Function(8)),
    Sequence("[19~", Function(8)),
    Code(KEY_F(9), Function(9)),
    Sequence("[20~", Function(9)),
    Code(KEY_F(10), Function(10)),
    Sequence("[21~", Function(10)),
    Code(KEY_F(11), kF11),
    Sequence("[23~", kF11),
    Code(KEY_F(12), kF12),
    Sequence("[24~", kF12),
};

// The keys xterm sends with the modifiers held as a parameter, by what ends their sequence:
// "[1;5A" is Ctrl+Up, "[15;2~" Shift+F5.
struct ModifiedKey {
  // What must follow the modifier digit: a letter alone, or the key's number with "~".
  std::string_view ending;
  PcKey key;
};
constexpr ModifiedKey kModifiedKeys[] = {
    {"A", PcKey::kUp},      {"B", PcKey::kDown},      {"C", PcKey::kRight},
    {"D", PcKey::kLeft},    {"H", PcKey::kHome},      {"F", PcKey::kEnd},
    {"P", PcKey::kF1},      {"Q", PcKey::kF2},        {"R", PcKey::kF3},
    {"S", PcKey::kF4},      {"2~", PcKey::kInsert},   {"3~", PcKey::kDelete},
    {"5~", PcKey::kPageUp}, {"6~", PcKey::kPageDown}, {"15~", PcKey::kF5},
    {"17~", PcKey::kF6},    {"18~", PcKey::kF7},      {"19~", PcKey::kF8},
    {"20~", PcKey::kF9},    {"21~", PcKey::kF10},     {"23~", PcKey::kF11},
    {"24~", PcKey::kF12},
};

// xterm's parameter for the modifiers, less one: Shift 1, Alt 2, Ctrl 4.
Held HeldBy(int parameter) {
  // Parameter 5 gives bits 4, Ctrl alone; 8 gives 7, all three held.
  const int bits = parameter - 1;
  return {.shift = (bits & 1) != 0, .ctrl = (bits & 4) != 0, .alt = (bits & 2) != 0};
}

// "[1;mX" or "[n;m~", with the modifiers m from 2 to 8.
std::optional<Key> ModifiedSequence(std::string_view text) {
  // The modifier must be a single digit with one character after it, which the size test ensures
  // before the digit is read. A digit of 9 would need a fourth bit that HeldBy does not read.
  const auto separator = text.find(';');
  if (!text.starts_with('[') || separator == std::string_view::npos ||
      text.size() != separator + 3 || text[separator + 1] < '2' || text[separator + 1] > '8') {
    return std::nullopt;
  }
  // For "[15;2~" the separator is at 3 and the number is "15"; for "[1;5A" it is "1".
  const std::string_view number = text.substr(1, separator - 1);
  const char last = text.back();
  std::string ending(1, last);
  if (last == '~') {
    // With "~" the number names the key, so "15" and "~" become the ending "15~".
    ending.insert(0, number);
  } else if (number != "1") {
    // With a letter the letter names the key, and the number may only be the filler 1.
    return std::nullopt;
  }
  for (const ModifiedKey& modified : kModifiedKeys) {
    if (modified.ending == ending) return KeyWith(modified.key, HeldBy(text[separator + 1] - '0'));
  }
  return std::nullopt;
}

// The terminal descriptions number F13 and on as F1 to F12 again with the modifiers held: Shift,
// Ctrl, Ctrl+Shift, Alt, Alt+Shift; curses has codes up to F63.
std::optional<Key> ModifiedFunctionKey(int code) {
  constexpr std::array<PcKey, 12> kFunctionKeys = {
      PcKey::kF1, PcKey::kF2, PcKey::kF3, PcKey::kF4,  PcKey::kF5,  PcKey::kF6,
      PcKey::kF7, PcKey::kF8, PcKey::kF9, PcKey::kF10, PcKey::kF11, PcKey::kF12};
  // In the order the descriptions number them, twelve codes to a group; the position here is the
  // quotient taken below.
  constexpr Held kGroups[] = {
      kShift, kCtrl, {.shift = true, .ctrl = true}, kAlt, {.shift = true, .alt = true}};
  // These bounds keep both indexes in range: F63 gives number 50, so group 4, the last, and key 2,
  // which is Alt+Shift+F3.
  if (code < KEY_F(13) || code > KEY_F(63)) return std::nullopt;
  // F25 gives 12, thus group 1 and key 0: Ctrl+F1.
  const int number = code - KEY_F(13);
  return KeyWith(kFunctionKeys[number % 12], kGroups[number / 12]);
}

}  // namespace

// The span views a static array, so it stays valid while the program runs.
std::span<const TerminalKey> TerminalKeys() {
  return kTable;
}

std::optional<Key> KeyOf(SpellingKind kind, int code) {
  for (const TerminalKey& entry : kTable) {
    // Capability and sequence entries all carry code 0, so without the test for empty text a
    // lookup of code 0 in those kinds would return their first entry.
    if (entry.kind == kind && entry.code == code && entry.text.empty()) return entry.key;
  }
  // F1 to F12 have been found in the table by now; what is left for the arithmetic is F13 and up.
  // An unknown control character gives none.
  return kind == SpellingKind::kCursesCode ? ModifiedFunctionKey(code) : std::nullopt;
}

std::optional<Key> KeyOf(SpellingKind kind, std::string_view text) {
  for (const TerminalKey& entry : kTable) {
    // Entries known by number have empty text, so an empty text must match nothing.
    if (entry.kind == kind && entry.text == text && !text.empty()) return entry.key;
  }
  // Only sequences carry modifiers as a parameter; a capability name not in the table gives none.
  return kind == SpellingKind::kSequence ? ModifiedSequence(text) : std::nullopt;
}

}  // namespace kavelorn::platform::terminal
