/*
 * Sorts key events into keys and pasted text. While events match the paste's start mark they wait
 * in held_; a full match turns pasting_ on, and characters then go to paste_ until it hands back
 * the finished paste. An open paste lasts from batch to batch, but an unfinished start mark is let
 * go as keys when the batch ends.
 */
#include "platform/windows/ConsoleInput.h"

#include "platform/PcKeys.h"

namespace kavelorn::platform::windows {

void ConsoleInput::FeedBatch(std::span<const ConsoleKey> events, std::vector<Input>& out) {
  for (const ConsoleKey& event : events) Feed(event, out);
  Release(out);
}

void ConsoleInput::Feed(const ConsoleKey& event, std::vector<Input>& out) {
  if (pasting_) {
    // The console hands UTF-16 over: a character beyond its first plane comes in two halves.
    char32_t character = event.character;
    if (character >= 0xD800 && character < 0xDC00) {
      high_surrogate_ = static_cast<char16_t>(character);
      return;
    }
    if (character >= 0xDC00 && character < 0xE000 && high_surrogate_ != 0) {
      // The halves 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      character = 0x10000 + ((high_surrogate_ - 0xD800) << 10) + (character - 0xDC00);
    }
    high_surrogate_ = 0;
    if (character == 0) return;
    if (auto paste = paste_.Take(character)) {
      out.push_back(std::move(*paste));
      pasting_ = false;
    }
    return;
  }
  // The number of events held is also the index of the character wanted next. It stays inside the
  // mark, as held_ is emptied on the full match.
  if (event.character == BracketedPaste::kStart[held_.size()]) {
    held_.push_back(event);
    if (held_.size() < BracketedPaste::kStart.size()) return;
    held_.clear();
    pasting_ = true;
    return;
  }
  Release(out);
  // The event that broke a match may itself be the Escape of a new mark, so it is tried again from
  // the start.
  if (event.character == BracketedPaste::kStart[0]) {
    held_.push_back(event);
  } else if (const auto key = PcKeyOf(event)) {
    out.push_back(*key);
  }
}

void ConsoleInput::Release(std::vector<Input>& out) {
  for (const ConsoleKey& held : held_) {
    // An Escape in the terminals' language comes without its virtual key.
    if (held.character == BracketedPaste::kStart[0]) {
      out.push_back(keys::kEscape);
    } else if (const auto key = PcKeyOf(held)) {
      out.push_back(*key);
    }
  }
  held_.clear();
}

}  // namespace kavelorn::platform::windows
