/*
 * Limits each side on its own, so 16000x1000 becomes 7680x1000.
 */
#include "platform/window/WindowBound.h"

#include <algorithm>

namespace kavelorn::platform::window {

SDL_Point BoundedSize(int width, int height) {
  return {std::min(width, kLargestWidth), std::min(height, kLargestHeight)};
}

void SetTheBound(SDL_Window* window) {
  SDL_SetWindowMaximumSize(window, kLargestWidth, kLargestHeight);
}

void KeepWithinTheBound(SDL_Window* window) {
  SDL_Point size{};
  SDL_GetWindowSize(window, &size.x, &size.y);
  const SDL_Point bounded = BoundedSize(size.x, size.y);
  // A window already within the bound is left alone, so an ordinary frame asks for no resize.
  if (bounded.x != size.x || bounded.y != size.y) SDL_SetWindowSize(window, bounded.x, bounded.y);
}

}  // namespace kavelorn::platform::window
