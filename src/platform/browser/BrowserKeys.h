// The web page's keyboard as the PC's: a key going down, as the browser tells it (the key's
// place, what it types, the modifiers held), turned into a (character, scan code) pair. Keys
// without a character are known by their place; characters come from what the key types in
// the player's layout (å ä ö, AltGr, dead keys), in CP437.
#pragma once

#include <optional>
#include <string_view>

#include "platform/Machine.h"

namespace kavelorn::platform::browser {

struct PageKey {
  std::string_view code;  // the key's place ("KeyA", "Numpad7", "F1" ...)
  std::string_view key;   // the character it types, or the name of a key without one
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
  bool alt_graph = false;  // AltGr: the layout's third level, which types characters
  bool num_lock = false;
};

// The PC's key, or nothing for a key the program never sees: a modifier alone, a dead key, a
// character code page 437 lacks, and the page's own paste keys (Shift+Insert, Ctrl+Shift+V),
// which the browser answers with the clipboard's text.
[[nodiscard]] std::optional<Key> PcKeyFor(const PageKey& key);

}  // namespace kavelorn::platform::browser
