#include "screens/ScreenCommands.h"

#include "screens/Transitions.h"

namespace kavelorn::screens {
namespace {

// The text from a position (from 1) on; empty past its end.
std::string From(const std::string& text, std::size_t position) {
  return text.size() >= position ? text.substr(position - 1) : std::string();
}

// The short falling call that goes with the missing-library message.
constexpr std::string_view kMissingLibraryTune = "L32EC";

}  // namespace

ScreenCommands::ScreenCommands(runtime::ScreenIo& screen_io, runtime::Sound& sound,
                               console::ScreenBlocks& blocks,
                               std::vector<std::filesystem::path> library_folders)
    : screen_io_(screen_io),
      sound_(sound),
      blocks_(blocks),
      library_folders_(std::move(library_folders)) {}

void ScreenCommands::RunScreenCommand(const std::string& command) {
  if (command.starts_with("LOAD") || !command.starts_with("DISPLAY")) {
    Load(From(command, 5));
  } else {
    Display(From(command, 8));
  }
}

void ScreenCommands::Load(const std::string& file_name) {
  screen_not_found_ = !LoadScreenLibrary(library_folders_, screen_library_);
  if (!screen_not_found_) return;
  sound_.AnswerMistake();
  sound_.Play(kMissingLibraryTune);
  screen_io_.Clear();
  screen_io_.Print("Library " + file_name + " not found - press any key to continue.\r\n");
  // Any key ends the wait, one without a character too; it is thrown away.
  screen_io_.ReadKey();
}

void ScreenCommands::Display(std::string name) {
  screen_io_.Clear();
  screen_not_found_ = !CopyScreenToBuffer(name, screen_library_, screen_buffer_);
}

void ScreenCommands::ShowLottoResultScreen() {
  RunScreenCommand("DISPLAY KV2");
  SlideInFromSides(blocks_, screen_buffer_, 0);
}

void ScreenCommands::ShowJokerResultScreen() {
  RunScreenCommand("DISPLAY KV3");
  SlideInFromSides(blocks_, screen_buffer_, 0);
}

}  // namespace kavelorn::screens
