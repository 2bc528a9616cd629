// The largest the window may grow. The renderer keeps buffers of the window's whole size, so a
// window made larger than any display (16000x16000, say) would take memory without end; the
// bound is an 8K display's size, where the picture still shows at ten times its own.
#pragma once

#include <SDL.h>

namespace kavelorn::platform::window {

inline constexpr int kLargestWidth = 7680;
inline constexpr int kLargestHeight = 4320;

// The size a window asked to be width x height may have.
[[nodiscard]] SDL_Point BoundedSize(int width, int height);

// Tells the desktop the bound, as the window is made.
void SetTheBound(SDL_Window* window);
// Brings a window grown past the bound (by a desktop that ignored it) back within it; before
// every frame, so that no frame is drawn larger.
void KeepWithinTheBound(SDL_Window* window);

}  // namespace kavelorn::platform::window
