/*
 * Turns pasted UTF-8 into keys in two passes. The text is decoded to code points first, so that
 * the second pass can look back for a CR and ahead over an escape sequence. Each character gives
 * one key at most.
 */
#include "platform/PastedText.h"

#include <algorithm>
#include <string>

#include "platform/Cp437.h"
#include "platform/PcKeys.h"

namespace kavelorn::platform {
namespace {

constexpr char32_t kEscape = 0x1B;

// What an escape sequence takes after its Escape: "[" with its parameters and final
// character, "O" and one character, or any one character.
std::size_t SequenceLength(std::u32string_view after_escape) {
  if (after_escape.empty()) return 0;
  if (after_escape[0] == U'O') return std::min<std::size_t>(2, after_escape.size());
  if (after_escape[0] != U'[') return 1;
  std::size_t length = 1;
  // For "[31m" the loop takes 3 and 1, and the final m makes the length 4. A sequence broken off
  // early ends before the character that does not fit, which is then read as text.
  while (length < after_escape.size() && after_escape[length] >= 0x20 &&
         after_escape[length] <= 0x3F) {
    ++length;
  }
  if (length < after_escape.size() && after_escape[length] >= 0x40 &&
      after_escape[length] <= 0x7E) {
    ++length;
  }
  return length;
}

std::u32string Decoded(std::string_view utf8) {
  std::u32string characters;
  characters.reserve(utf8.size());
  while (!utf8.empty()) {
    const Utf8Char next = DecodeUtf8(utf8);
    // The loop ends only if each decoded length is at least 1.
    utf8.remove_prefix(next.length);
    characters.push_back(next.character);
  }
  return characters;
}

}  // namespace

std::vector<Key> PastedKeys(std::string_view utf8) {
  const std::u32string text = Decoded(utf8);
  std::vector<Key> keys;
  keys.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t character = text[at];
    if (character == U'\r' || (character == U'\n' && (at == 0 || text[at - 1] != U'\r'))) {
      keys.push_back(keys::kEnter);
    } else if (character == U'\t') {
      keys.push_back(keys::TypedCharacter(' '));
    } else if (character == kEscape) {
      // An Escape at the very end leaves an empty view, since substr accepts a start equal to the
      // size.
      at += SequenceLength(std::u32string_view(text).substr(at + 1));
    } else if (const auto code = Cp437FromUnicode(character); code && *code >= 0x20) {
      keys.push_back(keys::TypedCharacter(*code));
    }
  }
  return keys;
}

}  // namespace kavelorn::platform
