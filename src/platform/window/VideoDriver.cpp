/*
 * Finds the video driver SDL chooses and judges whether its window can be seen. ProbeVideoDriver
 * starts SDL's video just to learn the name; WhyNoWindow asks about the driver already running.
 */
#include "platform/window/VideoDriver.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/posix/ProcessSignals.h"

namespace kavelorn::platform::window {
namespace {

std::string CurrentDriver() {
  // SDL gives null while no video driver runs, and a std::string cannot be made from null.
  const char* name = SDL_GetCurrentVideoDriver();
  return name != nullptr ? name : "";
}

}  // namespace

std::string ProbeVideoDriver() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const posix::ProcessSignals::ThreadStartScope scope;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
  std::string driver = CurrentDriver();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return driver;
}

bool ShowsAWindow(const std::string& driver, const char* asked_driver) {
  if (driver.empty()) return false;
  // Asking for "dummy" and getting it counts as a window.
  if (asked_driver != nullptr && driver == asked_driver) return true;
  return driver != "offscreen" && driver != "dummy";
}

std::optional<std::string> WhyNoWindow() {
  if (ShowsAWindow(CurrentDriver(), std::getenv("SDL_VIDEODRIVER"))) return std::nullopt;
  return "fönstret kunde inte öppnas: det finns ingen skärm att visa det på "
         "(varken DISPLAY eller WAYLAND_DISPLAY når någon)";
}

}  // namespace kavelorn::platform::window
