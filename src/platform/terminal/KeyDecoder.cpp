#include "platform/terminal/KeyDecoder.h"

#include <optional>
#include <string_view>

#include "platform/Cp437.h"
#include "platform/PcKeys.h"
#include "platform/terminal/Curses.h"

namespace kavelorn::platform::terminal {
namespace {

using namespace keys;

constexpr int kEscape = 27;
constexpr int kDeleteCharacter = 127;

// The curses key codes of the keys the program knows.
constexpr CodedKey kCodedKeys[] = {
    {KEY_UP, kUp},
    {KEY_DOWN, kDown},
    {KEY_LEFT, kLeft},
    {KEY_RIGHT, kRight},
    {KEY_HOME, kHome},
    {KEY_END, kEnd},
    {KEY_IC, kInsert},
    {KEY_DC, kDelete},
    {KEY_PPAGE, kPageUp},
    {KEY_NPAGE, kPageDown},
    {KEY_BTAB, kShiftTab},
    {KEY_BACKSPACE, kBackspace},
    {KEY_ENTER, kEnter},
    {KEY_BREAK, kCtrlBreak},
    {KEY_F(1), Function(1)},
    {KEY_F(2), Function(2)},
    {KEY_F(3), Function(3)},
    {KEY_F(4), Function(4)},
    {KEY_F(5), Function(5)},
    {KEY_F(6), Function(6)},
    {KEY_F(7), Function(7)},
    {KEY_F(8), Function(8)},
    {KEY_F(9), Function(9)},
    {KEY_F(10), Function(10)},
    {KEY_F(11), kF11},
    {KEY_F(12), kF12},
    // The keypad's corners, and shifted keys, as their plain keys.
    {KEY_A1, kHome},
    {KEY_A3, kPageUp},
    {KEY_C1, kEnd},
    {KEY_C3, kPageDown},
    {KEY_SLEFT, kLeft},
    {KEY_SRIGHT, kRight},
    {KEY_SHOME, kHome},
    {KEY_SEND, kEnd},
    {KEY_SIC, kInsert},
    {KEY_SDC, kDelete},
};

// Control characters that are not Ctrl with a letter on the PC.
constexpr CodedKey kControlKeys[] = {
    {0, {0, 3}},  // Ctrl+@
    {8, kBackspace}, {9, kTab},     {13, kEnter},   {28, {28, 43}},
    {29, {29, 27}},  {30, {30, 7}}, {31, {31, 12}},
};

struct RawSequence {
  const char* sequence;  // after the Escape
  Key key;
};

// Sequences that reach us undecoded when the terminal's description does not match the
// terminal: xterm and VT220 cursor and editing keys, the Linux console's F1-F5, rxvt's Home/End.
constexpr RawSequence kRawSequences[] = {
    {"[A", kUp},           {"[B", kDown},          {"[C", kRight},
    {"[D", kLeft},         {"[H", kHome},          {"[F", kEnd},
    {"OA", kUp},           {"OB", kDown},          {"OC", kRight},
    {"OD", kLeft},         {"OH", kHome},          {"OF", kEnd},
    {"[1~", kHome},        {"[2~", kInsert},       {"[3~", kDelete},
    {"[4~", kEnd},         {"[5~", kPageUp},       {"[6~", kPageDown},
    {"[7~", kHome},        {"[8~", kEnd},          {"[Z", kShiftTab},
    {"OP", Function(1)},   {"OQ", Function(2)},    {"OR", Function(3)},
    {"OS", Function(4)},   {"[11~", Function(1)},  {"[12~", Function(2)},
    {"[13~", Function(3)}, {"[14~", Function(4)},  {"[15~", Function(5)},
    {"[17~", Function(6)}, {"[18~", Function(7)},  {"[19~", Function(8)},
    {"[20~", Function(9)}, {"[21~", Function(10)}, {"[23~", kF11},
    {"[24~", kF12},        {"[[A", Function(1)},   {"[[B", Function(2)},
    {"[[C", Function(3)},  {"[[D", Function(4)},   {"[[E", Function(5)},
    {"[1;5D", kCtrlLeft},  {"[1;5C", kCtrlRight},  {"[1;5H", kCtrlHome},
    {"[1;5F", kCtrlEnd},   {"[5;5~", kCtrlPageUp}, {"[6;5~", kCtrlPageDown},
};

std::optional<Key> FromTable(const auto& table, int code) {
  for (const auto& entry : table) {
    if (entry.code == code) return entry.key;
  }
  return std::nullopt;
}

std::optional<Key> RawSequenceKey(std::string_view sequence) {
  for (const auto& entry : kRawSequences) {
    if (sequence == entry.sequence) return entry.key;
  }
  return std::nullopt;
}

// Whether a sequence after its Escape is complete: "[" or "O" and then its final character.
bool SequenceComplete(std::string_view sequence) {
  if (sequence.size() < 2) return false;
  const char last = sequence.back();
  if (sequence[0] == 'O') return true;
  if (sequence == "[[") return false;
  if (sequence.starts_with("[[")) return true;
  return last >= 0x40 && last <= 0x7E;
}

// A character that may stand inside a sequence: parameters and intermediates.
bool InsideSequence(int character) {
  return character >= 0x20 && character <= 0x3F;
}

}  // namespace

void KeyDecoder::Feed(TerminalInput input, std::vector<Key>& keys) {
  if (pending_.empty()) return FeedFresh(input, keys);
  if (input.is_key_code) {
    Flush(keys);
    return FeedFresh(input, keys);
  }
  FeedSequence(input.value, keys);
}

void KeyDecoder::FeedFresh(TerminalInput input, std::vector<Key>& keys) {
  if (input.is_key_code) {
    if (const auto key = FromTable(kCodedKeys, input.value)) {
      keys.push_back(*key);
    } else if (const auto extra = FromTable(extra_codes_, input.value)) {
      keys.push_back(*extra);
    }
    return;
  }
  const int character = input.value;
  if (character == kEscape) {
    pending_.assign(1, static_cast<char>(kEscape));
  } else if (const auto control = FromTable(kControlKeys, character)) {
    keys.push_back(*control);
  } else if (character >= 1 && character <= 26) {
    keys.push_back(*CtrlLetter(static_cast<char>('@' + character)));
  } else if (character == kDeleteCharacter) {
    keys.push_back(kBackspace);
  } else if (const auto code = Cp437FromUnicode(static_cast<char32_t>(character));
             code && character >= 0x20) {
    keys.push_back(TypedCharacter(*code));
  }
}

void KeyDecoder::FeedSequence(int character, std::vector<Key>& keys) {
  const std::string_view after_escape = std::string_view(pending_).substr(1);
  if (after_escape.empty()) {
    if (character == '[' || character == 'O') {
      pending_.push_back(static_cast<char>(character));
      return;
    }
    pending_.clear();
    if (const auto alt = AltLetter(static_cast<char>(character)); alt && character < 0x80) {
      keys.push_back(*alt);
      return;
    }
    keys.push_back(keys::kEscape);
    return FeedFresh({false, character}, keys);
  }
  if (after_escape.size() == 1 && after_escape[0] == 'O' &&
      !(character >= 0x40 && character <= 0x7E)) {
    pending_.clear();
    keys.push_back(*AltLetter('O'));
    return FeedFresh({false, character}, keys);
  }
  const bool fits = after_escape[0] == 'O' || InsideSequence(character) ||
                    (character >= 0x40 && character <= 0x7E);
  if (!fits || pending_.size() > 16) {
    // Not a sequence after all: drop what was read of it.
    pending_.clear();
    return FeedFresh({false, character}, keys);
  }
  pending_.push_back(static_cast<char>(character));
  const std::string_view sequence = std::string_view(pending_).substr(1);
  if (!SequenceComplete(sequence)) return;
  if (const auto key = RawSequenceKey(sequence)) keys.push_back(*key);
  pending_.clear();
}

void KeyDecoder::Flush(std::vector<Key>& keys) {
  if (pending_ == "\x1b") {
    keys.push_back(keys::kEscape);
  } else if (pending_ == "\x1bO") {
    keys.push_back(*AltLetter('O'));
  } else if (pending_ == "\x1b[") {
    keys.push_back(keys::kEscape);
    keys.push_back(TypedCharacter('['));
  }
  pending_.clear();
}

}  // namespace kavelorn::platform::terminal
