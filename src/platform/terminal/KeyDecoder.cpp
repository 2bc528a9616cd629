/*
 * Turns batches of ncurses answers into PC keys and pastes. Each input goes where the decoder's
 * state sends it: to the paste while pasting_ is set, to FeedFresh while pending_ is empty,
 * otherwise to FeedSequence, which grows pending_ from its Escape until the sequence is complete
 * or cannot be one. Flush settles what is left at the end of a batch, so pending_ is empty between
 * batches, while pasting_ may carry over.
 */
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

// The character's code; keys::kEscape, written with its namespace below, is the key that goes to
// the output.
constexpr int kEscape = 27;
// The mark a terminal sends before pasted text, after its Escape.
constexpr std::string_view kPasteStart = "[200~";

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
  // "[" is itself in the range of final characters, so without this test "[[" would end here; it
  // takes one more character, as in "[[A".
  if (sequence == "[[") return false;
  if (sequence.starts_with("[[")) return true;
  return last >= 0x40 && last <= 0x7E;
}

// A character that may stand inside a sequence: parameters and intermediates.
bool InsideSequence(int character) {
  return character >= 0x20 && character <= 0x3F;
}

}  // namespace

void KeyDecoder::FeedBatch(std::span<const TerminalInput> inputs, Inputs& out) {
  for (const TerminalInput input : inputs) Feed(input, out);
  Flush(out);
}

void KeyDecoder::Feed(TerminalInput input, Inputs& out) {
  if (pasting_) return FeedPasted(input, out);
  if (pending_.empty()) return FeedFresh(input, out);
  // A key code cannot continue a sequence, so what is pending is settled first and the keys keep
  // the order they came in.
  if (input.is_key_code) {
    Flush(out);
    return FeedFresh(input, out);
  }
  FeedSequence(input.value, out);
}

void KeyDecoder::FeedPasted(TerminalInput input, Inputs& out) {
  // A key code inside a paste is an escape sequence the paste held, never a key.
  if (input.is_key_code) return;
  if (auto paste = paste_.Take(static_cast<char32_t>(input.value))) {
    out.push_back(std::move(*paste));
    pasting_ = false;
  }
}

void KeyDecoder::FeedFresh(TerminalInput input, Inputs& out) {
  if (input.is_key_code) {
    if (const auto key = KeyOf(SpellingKind::kCursesCode, input.value)) {
      out.push_back(*key);
    } else if (const auto extra = FromTable(extra_codes_, input.value)) {
      out.push_back(*extra);
    }
    return;
  }
  const int character = input.value;
  if (character == kEscape) {
    pending_.assign(1, static_cast<char>(kEscape));
  } else if (const auto control = KeyOf(SpellingKind::kControl, character)) {
    out.push_back(*control);
  } else if (character >= 1 && character <= 26) {
    // '@' is 64, so 1 to 26 become 'A' to 'Z': 3 gives 'C'. Codes that KeyOf knows as keys of
    // their own were taken by the branch above.
    out.push_back(*CtrlLetter(static_cast<char>('@' + character)));
  } else if (const auto code = Cp437FromUnicode(static_cast<char32_t>(character));
             code && character >= 0x20) {
    out.push_back(TypedCharacter(*code));
  }
}

void KeyDecoder::FeedSequence(int character, Inputs& out) {
  const std::string_view after_escape = std::string_view(pending_).substr(1);
  if (after_escape.empty()) {
    if (character == '[' || character == 'O') {
      pending_.push_back(static_cast<char>(character));
      return;
    }
    pending_.clear();
    // The cast keeps only the low byte, so 0x161 would pass for 'a' (0x61); the test against 0x80
    // keeps such characters out.
    if (const auto alt = AltLetter(static_cast<char>(character)); alt && character < 0x80) {
      out.push_back(*alt);
      return;
    }
    out.push_back(keys::kEscape);
    return FeedFresh({false, character}, out);
  }
  if (after_escape.size() == 1 && after_escape[0] == 'O' &&
      !(character >= 0x40 && character <= 0x7E)) {
    pending_.clear();
    out.push_back(*AltLetter('O'));
    return FeedFresh({false, character}, out);
  }
  const bool fits = after_escape[0] == 'O' || InsideSequence(character) ||
                    (character >= 0x40 && character <= 0x7E);
  // pending_ counts its Escape too: it may grow to 17 characters, and the next one gives the
  // sequence up and is read afresh.
  if (!fits || pending_.size() > 16) {
    // Not a sequence after all: drop what was read of it.
    pending_.clear();
    return FeedFresh({false, character}, out);
  }
  pending_.push_back(static_cast<char>(character));
  // A new view is needed, since push_back may have moved the text that after_escape looks into.
  const std::string_view sequence = std::string_view(pending_).substr(1);
  if (!SequenceComplete(sequence)) return;
  if (sequence == kPasteStart) {
    pasting_ = true;
  } else if (const auto key = KeyOf(SpellingKind::kSequence, sequence)) {
    out.push_back(*key);
  }
  // Cleared only after the last use of sequence, which looks into pending_. A complete sequence
  // that KeyOf does not know is dropped here without a key.
  pending_.clear();
}

// Gives the keys that an unfinished sequence can stand for: a lone Escape, Alt+O, or Escape and
// then "[". Anything longer is dropped.
void KeyDecoder::Flush(Inputs& out) {
  if (pending_ == "\x1b") {
    out.push_back(keys::kEscape);
  } else if (pending_ == "\x1bO") {
    out.push_back(*AltLetter('O'));
  } else if (pending_ == "\x1b[") {
    out.push_back(keys::kEscape);
    out.push_back(TypedCharacter('['));
  }
  pending_.clear();
}

}  // namespace kavelorn::platform::terminal
