// Terminal input as PC keys. ncurses decodes what the terminal's description knows; this turns
// its answers into (character, scan) pairs and decodes what it let through: Alt+letter sent as
// Escape and the letter, escape sequences of terminals whose description does not match, and
// the marks around pasted text (bracketed paste), between which everything is the paste's text.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/BracketedPaste.h"
#include "platform/Frontend.h"
#include "platform/Machine.h"

namespace kavelorn::platform::terminal {

// A curses key code and the PC key it stands for.
struct CodedKey {
  int code;
  Key key;
};

// One answer of ncurses' wide-character read: a key code (KEY_LEFT ...) or a character.
struct TerminalInput {
  bool is_key_code = false;
  int value = 0;
};

class KeyDecoder {
 public:
  // Extra key codes that ncurses gives from the terminal's description (Ctrl+Left ...).
  explicit KeyDecoder(std::vector<CodedKey> extra_codes = {})
      : extra_codes_(std::move(extra_codes)) {}

  // Decodes what one read of the terminal gave, and the keys and pastes it completes are
  // appended to inputs. A read takes all that is waiting, and ncurses waits its escape delay
  // inside a sequence, so a read ends no sequence halfway: a lone Escape, or Escape and one
  // letter, is complete there. A paste may go on over many reads.
  void FeedBatch(std::span<const TerminalInput> inputs, std::vector<Input>& out);
  // Inside a paste that has not ended yet.
  bool pasting() const { return pasting_; }

 private:
  using Inputs = std::vector<Input>;
  void Feed(TerminalInput input, Inputs& out);
  void Flush(Inputs& out);
  void FeedFresh(TerminalInput input, Inputs& out);
  void FeedSequence(int character, Inputs& out);
  void FeedPasted(TerminalInput input, Inputs& out);

  std::vector<CodedKey> extra_codes_;
  std::string pending_;  // an escape sequence not yet complete, from its Escape on
  bool pasting_ = false;
  BracketedPaste paste_;
};

}  // namespace kavelorn::platform::terminal
