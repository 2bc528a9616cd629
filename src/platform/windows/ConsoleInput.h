// The console's key events as what the player did: keys, and the text of a bracketed paste. A
// console that speaks the terminals' language (Windows Terminal) marks pasted text with
// ESC [ 2 0 0 ~ and ESC [ 2 0 1 ~, each character a key event of its own; what lies between
// is the paste's text, and every other key event is a key.
#pragma once

#include <span>
#include <vector>

#include "platform/BracketedPaste.h"
#include "platform/Frontend.h"
#include "platform/windows/ConsoleKeys.h"

namespace kavelorn::platform::windows {

class ConsoleInput {
 public:
  // Takes the key events (going down, each repeat its own) of one read of the console. A read
  // takes all that is waiting, so a start mark it ends halfway was typed.
  void FeedBatch(std::span<const ConsoleKey> events, std::vector<Input>& out);

 private:
  void Feed(const ConsoleKey& event, std::vector<Input>& out);
  void Release(std::vector<Input>& out);

  std::vector<ConsoleKey> held_;  // what may be the start mark
  bool pasting_ = false;
  char16_t high_surrogate_ = 0;
  BracketedPaste paste_;
};

}  // namespace kavelorn::platform::windows
