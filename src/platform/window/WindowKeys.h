// The window's keyboard as the PC's: SDL's key and text events turned into (character, scan
// code) pairs. Keys without a character give their pair when they go down, by the key's place
// on the keyboard; characters come from the text the layout makes of the keys (å ä ö, AltGr,
// dead keys), in CP437. SDL tells Right Alt alike whether the layout uses it as AltGr or not,
// so with a character key the text it brings decides: a character of the layout's other than
// the key's own is AltGr's, typed; the key's own means Right Alt is Alt. A key without a
// character brings no text, and takes Right Alt as Alt.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/Machine.h"
#include "platform/PcKeyboard.h"

namespace kavelorn::platform::window {

// What the window does itself with a key, which the program never sees.
enum class WindowAction {
  kNone,
  kToggleFullscreen,  // Alt+Enter
  kPaste,             // Shift+Insert or Ctrl+Shift+V: the clipboard's text, whole
  kClose,             // Alt+F4, as a window closes
};

class WindowKeys {
 public:
  // The keys one event gives are appended to keys; a key the window keeps is its action.
  WindowAction Take(const SDL_Event& event, std::vector<Key>& keys);

 private:
  WindowAction KeyDown(const SDL_KeyboardEvent& event, std::vector<Key>& keys);
  void Text(const char* text, std::vector<Key>& keys);

  // What the text a key-down brings is for.
  enum class NextText {
    kTyped,
    kDropped,   // the key-down gave its pair (Alt+x, Ctrl+x ...) already
    kDeciding,  // Right Alt with a character key: AltGr's character, or Alt with the key
  };
  NextText next_text_ = NextText::kTyped;
  keyboard::Press deciding_;                 // the Press with Right Alt as Alt
  SDL_Keycode deciding_sym_ = SDLK_UNKNOWN;  // what the deciding key types without Right Alt
};

}  // namespace kavelorn::platform::window
