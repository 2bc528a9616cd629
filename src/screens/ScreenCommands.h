// Screen commands: "LOAD" and a file name loads the screen library, "DISPLAY" and a screen
// name clears the display and puts the named picture into the screen buffer, for a transition
// to bring onto the display. The screen library, the buffer and the not-found flag live here.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "console/ScreenBlocks.h"
#include "runtime/ScreenIo.h"
#include "runtime/Sound.h"
#include "screens/ScreenLibrary.h"

namespace kavelorn::screens {

class ScreenCommands {
 public:
  // The library file is looked for in these folders, in order.
  ScreenCommands(runtime::ScreenIo& screen_io, runtime::Sound& sound, console::ScreenBlocks& blocks,
                 std::vector<std::filesystem::path> library_folders);

  // A command beginning "LOAD" loads, and says so when the file is missing; one beginning
  // "DISPLAY" displays; any other loads.
  void RunScreenCommand(const std::string& command);
  // Whether the last load or display found nothing.
  bool ScreenNotFound() const { return screen_not_found_; }
  ScreenBuffer& Buffer() { return screen_buffer_; }

  // A lotto or Joker result page's frame, slid in from the sides.
  void ShowLottoResultScreen();
  void ShowJokerResultScreen();

 private:
  void Load(const std::string& file_name);
  void Display(std::string name);

  runtime::ScreenIo& screen_io_;
  runtime::Sound& sound_;
  console::ScreenBlocks& blocks_;
  std::vector<std::filesystem::path> library_folders_;
  ScreenLibrary screen_library_;
  ScreenBuffer screen_buffer_{};
  bool screen_not_found_ = false;
};

}  // namespace kavelorn::screens
