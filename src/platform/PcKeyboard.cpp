/*
 * Translates one key press into the key code the program reads. A key named by its place is looked
 * up in a table with a column for each modifier. Any other press is a character key: Alt and Ctrl
 * work from its letter or digit, and without them the typed character is converted to code page
 * 437. An empty result means the press gives no key.
 */
#include "platform/PcKeyboard.h"

#include "platform/Cp437.h"
#include "platform/PcKeys.h"

namespace kavelorn::platform::keyboard {
namespace {

using namespace keys;

// What one key gave alone and with Shift, Ctrl or Alt; nothing where the PC gave nothing.
struct PcKeyRow {
  PcKey key;
  // An empty entry is itself the answer: KeyWith returns it and does not fall back to plain.
  std::optional<Key> plain, shift, ctrl, alt;
};

constexpr Key Extended(int scan) {
  return {0, static_cast<std::uint8_t>(scan)};
}

// F1 to F10 with their Shift, Ctrl and Alt codes, each a run of ten.
constexpr PcKeyRow FunctionKey(PcKey key, int number) {
  // F3 gives 61 alone, 86 with Shift, 96 with Ctrl and 106 with Alt. Number 11 would give 94 with
  // Shift, which is Ctrl+F1, so F11 and F12 have rows of their own.
  return {key, Function(number), Extended(83 + number), Extended(93 + number),
          Extended(103 + number)};
}

constexpr PcKeyRow kPcKeys[] = {
    {PcKey::kEscape, kEscape, kEscape, kEscape, Extended(1)},
    FunctionKey(PcKey::kF1, 1),
    FunctionKey(PcKey::kF2, 2),
    FunctionKey(PcKey::kF3, 3),
    FunctionKey(PcKey::kF4, 4),
    FunctionKey(PcKey::kF5, 5),
    FunctionKey(PcKey::kF6, 6),
    FunctionKey(PcKey::kF7, 7),
    FunctionKey(PcKey::kF8, 8),
    FunctionKey(PcKey::kF9, 9),
    FunctionKey(PcKey::kF10, 10),
    {PcKey::kF11, kF11, Extended(135), Extended(137), Extended(139)},
    {PcKey::kF12, kF12, Extended(136), Extended(138), Extended(140)},
    {PcKey::kBackspace, kBackspace, kBackspace, Key{127, 14}, Extended(14)},
    {PcKey::kTab, kTab, kShiftTab, Extended(148), Extended(165)},
    {PcKey::kEnter, kEnter, kEnter, Key{10, 28}, Extended(28)},
    {PcKey::kInsert, kInsert, kInsert, Extended(146), Extended(162)},
    {PcKey::kDelete, kDelete, kDelete, Extended(147), Extended(163)},
    {PcKey::kHome, kHome, kHome, kCtrlHome, Extended(151)},
    {PcKey::kEnd, kEnd, kEnd, kCtrlEnd, Extended(159)},
    {PcKey::kPageUp, kPageUp, kPageUp, kCtrlPageUp, Extended(153)},
    {PcKey::kPageDown, kPageDown, kPageDown, kCtrlPageDown, Extended(161)},
    {PcKey::kUp, kUp, kUp, Extended(141), Extended(152)},
    {PcKey::kDown, kDown, kDown, Extended(145), Extended(160)},
    {PcKey::kLeft, kLeft, kLeft, kCtrlLeft, Extended(155)},
    {PcKey::kRight, kRight, kRight, kCtrlRight, Extended(157)},
    {PcKey::kBreak, std::nullopt, std::nullopt, kCtrlBreak, std::nullopt},
};

}  // namespace

std::optional<Key> KeyWith(PcKey key, Held held) {
  for (const PcKeyRow& row : kPcKeys) {
    if (row.key != key) continue;
    if (held.alt) return row.alt;
    if (held.ctrl) return row.ctrl;
    return held.shift ? row.shift : row.plain;
  }
  return std::nullopt;
}

std::optional<Key> KeyFor(const Press& press) {
  // A key with a place never reaches the character rules below, even if typed is set.
  if (press.key) return KeyWith(*press.key, press.held);
  // Ctrl and Alt together make nothing of a character key.
  if (press.held.alt) return press.held.ctrl ? std::nullopt : AltLetter(press.symbol);
  if (press.held.ctrl) return CtrlLetter(press.symbol);
  // Shift needs no test here because typed is what the layout made of it. Both 0 and control
  // characters stop at this line.
  if (press.typed < U' ') return std::nullopt;
  const auto code = Cp437FromUnicode(press.typed);
  if (!code) return std::nullopt;
  return TypedCharacter(*code);
}

}  // namespace kavelorn::platform::keyboard
