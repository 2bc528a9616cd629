/*
 * Prints the reason before it tries the message box, so the text is on standard error even when
 * SDL can show no box.
 */
#include "platform/window/NoWindowMessage.h"

#include <SDL.h>

#include <iostream>

#include "platform/posix/ProcessSignals.h"

namespace kavelorn::platform::window {

void SayWhyThereIsNoWindow(const std::string& why) {
  std::cerr << "kavelorn: " << why << std::endl;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const posix::ProcessSignals::ThreadStartScope scope;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "KAVELORN", why.c_str(), nullptr);
}

}  // namespace kavelorn::platform::window
