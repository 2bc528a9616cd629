#include "platform/terminal/KeyDecoder.h"

#include <optional>
#include <string_view>

#include "platform/Cp437.h"
#include "platform/PcKeys.h"
#include "platform/terminal/Curses.h"
#include "platform/terminal/TerminalKeys.h"

namespace kavelorn::platform::terminal {
namespace {

using namespace keys;

constexpr int kEscape = 27;
// The marks a terminal sends around pasted text, after their Escape.
constexpr std::string_view kPasteStart = "[200~";
constexpr std::string_view kPasteEnd = "[201~";

std::optional<Key> FromTable(const std::vector<CodedKey>& table, int code) {
  for (const auto& entry : table) {
    if (entry.code == code) return entry.key;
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

void KeyDecoder::FeedBatch(std::span<const TerminalInput> inputs, std::vector<Keystroke>& keys) {
  for (const TerminalInput input : inputs) Feed(input, keys);
  Flush(keys);
}

void KeyDecoder::Feed(TerminalInput input, std::vector<Keystroke>& keys) {
  if (pending_.empty()) return FeedFresh(input, keys);
  if (input.is_key_code) {
    Flush(keys);
    return FeedFresh(input, keys);
  }
  FeedSequence(input.value, keys);
}

bool KeyDecoder::PastedLineEnd(int character, std::vector<Keystroke>& keys) {
  const PastedLineEnds::Kind kind = line_ends_.Take(static_cast<char32_t>(character));
  if (kind == PastedLineEnds::Kind::kEnter) Emit(kEnter, keys);
  return kind != PastedLineEnds::Kind::kNone;
}

void KeyDecoder::FeedFresh(TerminalInput input, std::vector<Keystroke>& keys) {
  if (input.is_key_code) {
    if (const auto key = KeyOf(SpellingKind::kCursesCode, input.value)) {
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
  } else if (const auto control = KeyOf(SpellingKind::kControl, character)) {
    Emit(*control, keys);
  } else if (character >= 1 && character <= 26) {
    Emit(*CtrlLetter(static_cast<char>('@' + character)), keys);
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
    line_ends_.Reset();
  } else if (const auto key = KeyOf(SpellingKind::kSequence, sequence)) {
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
