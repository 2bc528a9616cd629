#include "platform/window/LostDisplay.h"

#include <dlfcn.h>
#include <unistd.h>

#include "platform/EmergencyCleanup.h"

namespace kavelorn::platform::window {
namespace {

// The X library's handler of a lost connection, with its display as an opaque pointer.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

constexpr char kLost[] = "kavelorn: fönstrets skärm försvann: förbindelsen med X-servern bröts\n";

// The connection cannot be used again and the X library would exit on return, so this ends the
// process itself; the program cannot unwind through the X library's frames.
int DisplayLost(void* /*display*/) {
  emergency::CleanUp();
  const ssize_t said = ::write(STDERR_FILENO, kLost, sizeof kLost - 1);
  static_cast<void>(said);
  ::_exit(1);
}

}  // namespace

void EndCleanlyWhenTheDisplayIsLost() {
  // SDL loaded the X library for its driver; without it the window is not on X.
  void* x11 = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (x11 == nullptr) return;
  if (auto set = reinterpret_cast<SetIoErrorHandler>(::dlsym(x11, "XSetIOErrorHandler"))) {
    set(&DisplayLost);
  }
  ::dlclose(x11);
}

}  // namespace kavelorn::platform::window
