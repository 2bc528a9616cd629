#include "platform/terminal/TerminalKeys.h"

#include "platform/PcKeys.h"
#include "platform/terminal/Curses.h"

namespace kavelorn::platform::terminal {
namespace {

using namespace keys;

constexpr TerminalKey Code(int code, Key key) {
  return {SpellingKind::kCursesCode, code, {}, key};
}
constexpr TerminalKey Capability(std::string_view name, Key key) {
  return {SpellingKind::kCapability, 0, name, key};
}
constexpr TerminalKey Control(int character, Key key) {
  return {SpellingKind::kControl, character, {}, key};
}
// xterm's and VT220's sequences, the Linux console's F1-F5 and rxvt's Home and End.
constexpr TerminalKey Sequence(std::string_view after_escape, Key key) {
  return {SpellingKind::kSequence, 0, after_escape, key};
}

constexpr TerminalKey kTable[] = {
    Code(KEY_UP, kUp),
    Sequence("[A", kUp),
    Sequence("OA", kUp),
    Code(KEY_DOWN, kDown),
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
    Code(KEY_A3, kPageUp),
    Sequence("[5~", kPageUp),
    Code(KEY_NPAGE, kPageDown),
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
    Capability("kLFT5", kCtrlLeft),
    Sequence("[1;5D", kCtrlLeft),
    Capability("kRIT5", kCtrlRight),
    Sequence("[1;5C", kCtrlRight),
    Capability("kHOM5", kCtrlHome),
    Sequence("[1;5H", kCtrlHome),
    Capability("kEND5", kCtrlEnd),
    Sequence("[1;5F", kCtrlEnd),
    Capability("kPRV5", kCtrlPageUp),
    Sequence("[5;5~", kCtrlPageUp),
    Capability("kNXT5", kCtrlPageDown),
    Sequence("[6;5~", kCtrlPageDown),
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

}  // namespace

std::span<const TerminalKey> TerminalKeys() {
  return kTable;
}

std::optional<Key> KeyOf(SpellingKind kind, int code) {
  for (const TerminalKey& entry : kTable) {
    if (entry.kind == kind && entry.code == code && entry.text.empty()) return entry.key;
  }
  return std::nullopt;
}

std::optional<Key> KeyOf(SpellingKind kind, std::string_view text) {
  for (const TerminalKey& entry : kTable) {
    if (entry.kind == kind && entry.text == text && !text.empty()) return entry.key;
  }
  return std::nullopt;
}

}  // namespace kavelorn::platform::terminal
