// SDL's keyboard events as a test writes them.
#pragma once

#include <SDL.h>

#include <cstring>

namespace kavelorn::platform::window {

inline SDL_Event KeyDown(SDL_Scancode scancode, SDL_Keycode sym, Uint16 mod = KMOD_NONE,
                         bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

inline SDL_Event Text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The copy stops one byte short of the array, and the event was zeroed above, so the text ends
  // in a zero even when utf8 is too long and is cut.
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

}  // namespace kavelorn::platform::window
