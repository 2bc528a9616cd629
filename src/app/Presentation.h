// Where the program shows itself, and the folder it works in when the desktop starts it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/CommandLine.h"

namespace kavelorn::app {

enum class Presentation { kTerminal, kWindow };

// As asked; otherwise the terminal when the input is one, else the window when a display can
// show one (display_shows_a_window is asked only then), else the terminal, which says why it
// cannot run.
[[nodiscard]] Presentation ChoosePresentation(CommandLine::Shown asked, bool input_is_terminal,
                                              const std::function<bool()>& display_shows_a_window);

// The program's own data folder, where the desktop's start keeps the row file:
// $XDG_DATA_HOME/kavelorn, or ~/.local/share/kavelorn when that is not set (or not absolute).
// None without a home either.
[[nodiscard]] std::optional<std::filesystem::path> DataFolder(const char* xdg_data_home,
                                                              const char* home);

}  // namespace kavelorn::app
