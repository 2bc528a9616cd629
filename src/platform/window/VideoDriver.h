// Which of SDL's video drivers may show the window. Without a display SDL falls back on drivers
// that show nothing (offscreen, dummy): a window there would run where nobody sees it, so they
// count only when SDL_VIDEODRIVER names them.
#pragma once

#include <optional>
#include <string>

namespace kavelorn::platform::window {

// The name of the video driver SDL would use, or empty without one.
[[nodiscard]] std::string ProbeVideoDriver();
// Whether a driver shows a window a person can see, or was asked for by name (asked_driver is
// SDL_VIDEODRIVER, null when it is not set).
[[nodiscard]] bool ShowsAWindow(const std::string& driver, const char* asked_driver);
// Once SDL's video has started: why its driver cannot show the window, for the user; none when
// it can.
[[nodiscard]] std::optional<std::string> WhyNoWindow();

}  // namespace kavelorn::platform::window
