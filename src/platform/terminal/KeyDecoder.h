// Terminal input as PC keys. ncurses decodes what the terminal's description knows; this turns
// its answers into (character, scan) pairs and decodes what it let through: Alt+letter sent as
// Escape and the letter, escape sequences of terminals whose description does not match, and
// the marks around pasted text (bracketed paste), whose keys it marks as pasted.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Machine.h"
#include "platform/PastedText.h"
#include "platform/TypeAhead.h"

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

  // Decodes what one read of the terminal gave, and the keys it completes are appended to keys.
  // A read takes all that is waiting, and ncurses waits its escape delay inside a sequence, so a
  // read ends no sequence halfway: a lone Escape, or Escape and one letter, is complete there.
  void FeedBatch(std::span<const TerminalInput> inputs, std::vector<Keystroke>& keys);

 private:
  void Feed(TerminalInput input, std::vector<Keystroke>& keys);
  void Flush(std::vector<Keystroke>& keys);
  void FeedFresh(TerminalInput input, std::vector<Keystroke>& keys);
  void FeedSequence(int character, std::vector<Keystroke>& keys);
  // A line end in pasted text is Enter, a CR LF pair one Enter.
  bool PastedLineEnd(int character, std::vector<Keystroke>& keys);
  void Emit(Key key, std::vector<Keystroke>& keys) { keys.push_back({key, pasting_}); }

  std::vector<CodedKey> extra_codes_;
  std::string pending_;  // an escape sequence not yet complete, from its Escape on
  bool pasting_ = false;
  PastedLineEnds line_ends_;
};

}  // namespace kavelorn::platform::terminal
