// The window's keyboard as the PC's: SDL's key and text events turned into (character, scan
// code) pairs. Keys without a character give their pair when they go down, by the key's place
// on the keyboard; characters come from the text the layout makes of the keys (å ä ö, AltGr,
// dead keys), in CP437. Left Alt or Ctrl with a letter gives the PC's Alt or Ctrl pair.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/Machine.h"

namespace kavelorn::platform::window {

// What the window does itself with a key, which the program never sees.
enum class WindowAction {
  kNone,
  kToggleFullscreen,  // Alt+Enter
  kPaste,             // Shift+Insert or Ctrl+Shift+V: the clipboard's text, whole
};

class WindowKeys {
 public:
  // The keys one event gives are appended to keys; a key the window keeps is its action.
  WindowAction Take(const SDL_Event& event, std::vector<Key>& keys);

 private:
  WindowAction KeyDown(const SDL_KeyboardEvent& event, std::vector<Key>& keys);

  // A key-down that gave its pair (Alt+x, Ctrl+x ...) may still bring a text event: it is not
  // typed again.
  bool drop_text_ = false;
};

}  // namespace kavelorn::platform::window
