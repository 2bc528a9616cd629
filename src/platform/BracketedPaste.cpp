/*
 * Collects pasted text, withholding characters that match the end mark until it completes or
 * breaks off.
 */
#include "platform/BracketedPaste.h"

#include "platform/Cp437.h"
#include "platform/PastedText.h"

namespace kavelorn::platform {

std::optional<Paste> BracketedPaste::Take(char32_t character) {
  if (character == kEnd[held_]) {
    if (++held_ < kEnd.size()) return std::nullopt;
    held_ = 0;
    Paste paste{std::move(text_)};
    text_.clear();
    return paste;
  }
  // Only the start of the end mark: it was text.
  for (const char32_t held : kEnd.substr(0, held_)) Add(held);
  // ESC occurs in the mark only at its start, so a broken match can restart only there.
  held_ = character == kEnd[0] ? 1 : 0;
  if (held_ == 0) Add(character);
  return std::nullopt;
}

void BracketedPaste::Add(char32_t character) {
  if (text_.size() <= kLongestPaste) AppendUtf8(text_, character);
}

}  // namespace kavelorn::platform
