// SDL, loaded when it is first used (platform/OnDemand.h): the functions the program calls.
// Without the library there is no audio device and no window, and SDL_GetError says why.
#include <SDL.h>

#include "platform/OnDemand.h"

namespace {

// The one library object that both macros below name, so the audio and window functions share a
// single load of SDL. It is a static inside a function, built at the first call, which keeps it
// usable even when a constructor in another source file calls SDL before main.
kavelorn::platform::OnDemandLibrary& Sdl() {
  // C++ initialises a local static once, even when several threads arrive together. The name is
  // the runtime one with its ABI number, because the plain libSDL2.so usually comes only with the
  // development package.
  static kavelorn::platform::OnDemandLibrary library("libSDL2-2.0.so.0");
  return library;
}
// What SDL_GetError answers without the library, since SDL is then not there to word an error. As
// a string literal it stays valid for the whole run, and like SDL's own error text the caller must
// not free it.
constexpr const char* kMissing = "libSDL2-2.0.so.0 is not installed";

}  // namespace

// Parameters and arguments each come in their own parentheses, so that their commas do not split
// the macro's arguments; both lists must keep the same order. The last argument is the answer
// without the library and has to be one that callers of that function already take for failure or
// for nothing there: -1 from SDL_InitSubSystem, device 0 from SDL_OpenAudioDevice, a null window,
// 0 (no event) from SDL_PollEvent. SDL_WaitEvent also answers 0, its error value, so a loop around
// it must not take a return for an event.
#define KAVELORN_SDL(result, name, parameters, arguments, missing) \
  KAVELORN_ON_DEMAND(Sdl(), result SDLCALL, name, parameters, arguments, missing)
// For functions without a result there is no missing value to give, so the call itself cannot tell
// its caller that SDL is absent. The caller learns that from an earlier call that has a result,
// such as SDL_InitSubSystem or SDL_CreateWindow. After SDL_GetWindowSize, for one, nothing
// returned says whether w and h were filled in.
#define KAVELORN_SDL_VOID(name, parameters, arguments) \
  KAVELORN_ON_DEMAND_VOID(Sdl(), name, parameters, arguments)

// clang-format off
KAVELORN_SDL(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value), SDL_FALSE)
KAVELORN_SDL(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
KAVELORN_SDL_VOID(SDL_QuitSubSystem, (Uint32 flags), (flags))
KAVELORN_SDL(const char*, SDL_GetError, (void), (), kMissing)
KAVELORN_SDL_VOID(SDL_TLSCleanup, (void), ())
KAVELORN_SDL_VOID(SDL_free, (void* memory), (memory))
// The sound.
KAVELORN_SDL(SDL_AudioDeviceID, SDL_OpenAudioDevice,
             (const char* device, int capture, const SDL_AudioSpec* wanted, SDL_AudioSpec* obtained,
              int changes), (device, capture, wanted, obtained, changes), 0)
KAVELORN_SDL_VOID(SDL_PauseAudioDevice, (SDL_AudioDeviceID device, int pause), (device, pause))
KAVELORN_SDL(SDL_AudioStatus, SDL_GetAudioDeviceStatus, (SDL_AudioDeviceID device), (device),
             SDL_AUDIO_STOPPED)
KAVELORN_SDL_VOID(SDL_CloseAudioDevice, (SDL_AudioDeviceID device), (device))
// The window.
KAVELORN_SDL(const char*, SDL_GetCurrentVideoDriver, (void), (), nullptr)
KAVELORN_SDL(int, SDL_GetDisplayUsableBounds, (int display, SDL_Rect* bounds), (display, bounds), -1)
KAVELORN_SDL(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
             (title, x, y, w, h, flags), nullptr)
KAVELORN_SDL_VOID(SDL_DestroyWindow, (SDL_Window* window), (window))
KAVELORN_SDL_VOID(SDL_SetWindowMinimumSize, (SDL_Window* window, int w, int h), (window, w, h))
KAVELORN_SDL_VOID(SDL_SetWindowMaximumSize, (SDL_Window* window, int w, int h), (window, w, h))
KAVELORN_SDL_VOID(SDL_SetWindowSize, (SDL_Window* window, int w, int h), (window, w, h))
KAVELORN_SDL_VOID(SDL_GetWindowSize, (SDL_Window* window, int* w, int* h), (window, w, h))
KAVELORN_SDL_VOID(SDL_SetWindowIcon, (SDL_Window* window, SDL_Surface* icon), (window, icon))
KAVELORN_SDL(int, SDL_SetWindowFullscreen, (SDL_Window* window, Uint32 flags), (window, flags), -1)
KAVELORN_SDL(SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
             (Uint32 flags, int width, int height, int depth, Uint32 format),
             (flags, width, height, depth, format), nullptr)
KAVELORN_SDL_VOID(SDL_FreeSurface, (SDL_Surface* surface), (surface))
KAVELORN_SDL(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window* window, int index, Uint32 flags),
             (window, index, flags), nullptr)
KAVELORN_SDL_VOID(SDL_DestroyRenderer, (SDL_Renderer* renderer), (renderer))
KAVELORN_SDL(int, SDL_RenderSetLogicalSize, (SDL_Renderer* renderer, int w, int h), (renderer, w, h), -1)
KAVELORN_SDL(int, SDL_RenderSetIntegerScale, (SDL_Renderer* renderer, SDL_bool enable),
             (renderer, enable), -1)
KAVELORN_SDL(int, SDL_SetRenderDrawColor, (SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
             (renderer, r, g, b, a), -1)
KAVELORN_SDL(int, SDL_RenderClear, (SDL_Renderer* renderer), (renderer), -1)
KAVELORN_SDL(int, SDL_RenderCopy,
             (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* from, const SDL_Rect* to),
             (renderer, texture, from, to), -1)
KAVELORN_SDL_VOID(SDL_RenderPresent, (SDL_Renderer* renderer), (renderer))
KAVELORN_SDL(SDL_Texture*, SDL_CreateTexture,
             (SDL_Renderer* renderer, Uint32 format, int access, int w, int h),
             (renderer, format, access, w, h), nullptr)
KAVELORN_SDL_VOID(SDL_DestroyTexture, (SDL_Texture* texture), (texture))
KAVELORN_SDL(int, SDL_UpdateTexture,
             (SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch),
             (texture, rect, pixels, pitch), -1)
KAVELORN_SDL(Uint32, SDL_RegisterEvents, (int count), (count), static_cast<Uint32>(-1))
KAVELORN_SDL(int, SDL_PushEvent, (SDL_Event* event), (event), -1)
KAVELORN_SDL(int, SDL_PollEvent, (SDL_Event* event), (event), 0)
KAVELORN_SDL(int, SDL_WaitEvent, (SDL_Event* event), (event), 0)
KAVELORN_SDL(int, SDL_WaitEventTimeout, (SDL_Event* event, int timeout), (event, timeout), 0)
KAVELORN_SDL_VOID(SDL_StartTextInput, (void), ())
KAVELORN_SDL(char*, SDL_GetClipboardText, (void), (), nullptr)
KAVELORN_SDL(int, SDL_ShowSimpleMessageBox,
             (Uint32 flags, const char* title, const char* message, SDL_Window* window),
             (flags, title, message, window), -1)
// clang-format on
