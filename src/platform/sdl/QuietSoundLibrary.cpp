#include "platform/sdl/QuietSoundLibrary.h"

#include <dlfcn.h>

#include <cstdlib>

namespace kavelorn::platform::sdl {
namespace {

// ALSA's error handler, as its header declares it.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void SayNothing(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

}  // namespace

void QuietTheSoundLibrary() {
  if (const char* debug = std::getenv("LIBASOUND_DEBUG"); debug != nullptr && *debug != '\0') {
    return;
  }
  // Kept open: SDL's own loading of the library then finds this copy, with its handler set.
  void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) return;
  if (auto set = reinterpret_cast<SetErrorHandler>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(&SayNothing);
  }
}

}  // namespace kavelorn::platform::sdl
