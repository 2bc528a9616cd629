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
constexpr int kReturn = '\r';
constexpr int kLineFeed = '\n';
// The marks a terminal sends around pasted text, after their Escape.
constexpr std::string_view kPasteStart = "[200~";
constexpr std::string_view kPasteEnd = "[201~";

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

void KeyDecoder::Feed(TerminalInput input, std::vector<Keystroke>& keys) {
  if (pending_.empty()) return FeedFresh(input, keys);
  if (input.is_key_code) {
    Flush(keys);
    return FeedFresh(input, keys);
  }
  FeedSequence(input.value, keys);
}

bool KeyDecoder::PastedLineEnd(int character, std::vector<Keystroke>& keys) {
  const bool follows_return = after_pasted_return_;
  after_pasted_return_ = character == kReturn;
  if (character != kReturn && character != kLineFeed) return false;
  if (character == kReturn || !follows_return) Emit(kEnter, keys);
  return true;
}

void KeyDecoder::FeedFresh(TerminalInput input, std::vector<Keystroke>& keys) {
  if (input.is_key_code) {
    if (const auto key = FromTable(kCodedKeys, input.value)) {
      Emit(*key, keys);
    } else if (const auto extra = FromTable(extra_codes_, input.value)) {
      Emit(*extra, keys);
    }
    return;
  }
  const int character = input.value;
  if (pasting_ && PastedLineEnd(character, keys)) return;
  if (character == kEscape) {
    pending_.assign(1, static_cast<char>(kEscape));
  } else if (const auto control = FromTable(kControlKeys, character)) {
    Emit(*control, keys);
  } else if (character >= 1 && character <= 26) {
    Emit(*CtrlLetter(static_cast<char>('@' + character)), keys);
  } else if (character == kDeleteCharacter) {
    Emit(kBackspace, keys);
  } else if (const auto code = Cp437FromUnicode(static_cast<char32_t>(character));
             code && character >= 0x20) {
    Emit(TypedCharacter(*code), keys);
  }
}

void KeyDecoder::FeedSequence(int character, std::vector<Keystroke>& keys) {
  const std::string_view after_escape = std::string_view(pending_).substr(1);
  if (after_escape.empty()) {
    if (character == '[' || character == 'O') {
      pending_.push_back(static_cast<char>(character));
      return;
    }
    pending_.clear();
    if (const auto alt = AltLetter(static_cast<char>(character)); alt && character < 0x80) {
      Emit(*alt, keys);
      return;
    }
    Emit(keys::kEscape, keys);
    return FeedFresh({false, character}, keys);
  }
  if (after_escape.size() == 1 && after_escape[0] == 'O' &&
      !(character >= 0x40 && character <= 0x7E)) {
    pending_.clear();
    Emit(*AltLetter('O'), keys);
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
  if (sequence == kPasteStart || sequence == kPasteEnd) {
    pasting_ = sequence == kPasteStart;
    after_pasted_return_ = false;
  } else if (const auto key = RawSequenceKey(sequence)) {
    Emit(*key, keys);
  }
  pending_.clear();
}

void KeyDecoder::Flush(std::vector<Keystroke>& keys) {
  if (pending_ == "\x1b") {
    Emit(keys::kEscape, keys);
  } else if (pending_ == "\x1bO") {
    Emit(*AltLetter('O'), keys);
  } else if (pending_ == "\x1b[") {
    Emit(keys::kEscape, keys);
    Emit(TypedCharacter('['), keys);
  }
  pending_.clear();
}

}  // namespace kavelorn::platform::terminal
