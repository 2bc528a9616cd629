/*
 * Decides from values passed in, reading neither the environment nor the terminal itself, so the
 * caller supplies isatty's answer, the display probe and the two variables.
 */
#include "app/Presentation.h"

namespace kavelorn::app {

Presentation ChoosePresentation(CommandLine::Shown asked, bool input_is_terminal,
                                const std::function<bool()>& display_shows_a_window) {
  switch (asked) {
    case CommandLine::Shown::kTerminal:
      return Presentation::kTerminal;
    case CommandLine::Shown::kWindow:
      return Presentation::kWindow;
    case CommandLine::Shown::kWherever:
      break;
  }
  if (input_is_terminal) return Presentation::kTerminal;
  return display_shows_a_window() ? Presentation::kWindow : Presentation::kTerminal;
}

std::optional<std::filesystem::path> DataFolder(const char* xdg_data_home, const char* home) {
  // A relative value counts as not set: with XDG_DATA_HOME "data" and HOME "/home/me" the result
  // is /home/me/.local/share/kavelorn.
  if (xdg_data_home != nullptr && std::filesystem::path(xdg_data_home).is_absolute()) {
    return std::filesystem::path(xdg_data_home) / "kavelorn";
  }
  if (home == nullptr || !std::filesystem::path(home).is_absolute()) return std::nullopt;
  return std::filesystem::path(home) / ".local" / "share" / "kavelorn";
}

}  // namespace kavelorn::app
