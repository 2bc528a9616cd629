/*
 * Puts the program's parts together around one machine and drives them from a menu. Run prepares
 * the screen and then repeats the menu: show it, read a valid key, call the action tied to that
 * key, and stop when the action returns true. A RuntimeError from anywhere in this comes back to
 * the caller as a value, to be handed to ShowFatalReport. Other exceptions pass through.
 */
#include "app/Kavelorn.h"

#include <array>

#include "runtime/FatalReport.h"
#include "runtime/Timer.h"
#include "screens/Transitions.h"

namespace kavelorn::app {
namespace {

// Puts the current directory ahead of the other folders, so it is there even when the caller gives
// none.
std::vector<std::filesystem::path> LibraryFolders(const platform::Drives& drives,
                                                  std::vector<std::filesystem::path> others) {
  others.insert(others.begin(), drives.CurrentDirectory());
  return others;
}

// The menu answers any other key with a low and a higher tone: frequency and clock ticks.
struct MenuTone {
  double frequency_hz;
  double ticks;
};
constexpr std::array<MenuTone, 2> kWrongKeyTones = {{{524, 4}, {640, 6}}};

constexpr int kMenuColour = 14;
// The farewell stays this long before the blue screen it leaves behind.
constexpr double kFarewellSeconds = 3;

}  // namespace

// Parts are handed references to others listed before them. Construction follows the order of
// declaration in the class, so keep the two in step when adding a part.
Kavelorn::Kavelorn(platform::Machine& machine, std::vector<std::filesystem::path> library_folders)
    : machine_(machine),
      screen_io_(machine),
      sound_(machine),
      text_screen_(machine.screen),
      screen_blocks_(text_screen_, machine.clock),
      screen_commands_(screen_io_, sound_, screen_blocks_,
                       LibraryFolders(machine.drives, std::move(library_folders))),
      files_(machine.drives),
      field_editor_(text_screen_, machine.keyboard),
      row_file_dialogue_(screen_io_, sound_, files_, text_screen_, field_editor_, screen_blocks_,
                         screen_commands_),
      winning_numbers_(screen_io_, sound_, text_screen_, field_editor_, screen_blocks_,
                       screen_commands_),
      announcement_(sound_, text_screen_),
      lotto_check_(screen_io_, text_screen_, machine.clock, screen_commands_, winning_numbers_,
                   announcement_),
      joker_check_(screen_io_, text_screen_, field_editor_, screen_commands_, announcement_),
      check_run_(screen_io_, text_screen_, machine.clock, machine.drives, files_, lotto_check_,
                 joker_check_) {}

std::optional<runtime::RuntimeError> Kavelorn::Run() {
  try {
    StartUp();
    RunMenu();
    return std::nullopt;
  } catch (const runtime::RuntimeError& error) {
    return error;
  }
}

void Kavelorn::ShowFatalReport(const runtime::RuntimeError& error) {
  runtime::ShowFatalReport(screen_io_, machine_.clock, error);
}

void Kavelorn::StartUp() {
  // The cursor shows only where the player types.
  screen_io_.ShowCursor(false);
  // Comes before the menu, whose DISPLAY commands name screens without loading a library
  // themselves.
  screen_commands_.RunScreenCommand("LOAD KAVELORN.QSL");
  screen_io_.SetColours(0, 0, 0);
  screen_io_.Clear();
}

// The menu's keys and what each starts.
struct Kavelorn::MenuChoice {
  char key;
  // Returns true to end the program, false to go back to the menu.
  bool (Kavelorn::*action)();
};

const Kavelorn::MenuChoice Kavelorn::kMenuChoices[] = {
    {'1', &Kavelorn::CreateRowFile}, {'2', &Kavelorn::CheckOneDraw},
    {'3', &Kavelorn::CheckTwoDraws}, {'4', &Kavelorn::ShowInformation},
    {'5', &Kavelorn::Farewell},
};

// Shows the menu anew after every action, since an action may leave its own screen behind.
void Kavelorn::RunMenu() {
  for (;;) {
    screen_commands_.RunScreenCommand("DISPLAY KV0");
    screens::SlideInFromBottom(screen_blocks_, screen_commands_.Buffer(), 0);
    screen_io_.SetForeground(kMenuColour);
    if ((this->*ReadMenuChoice().action)()) return;
  }
}

// Returns only for a key in the table; any other key sounds the tones and is read again. The
// reference points into the static table, so it stays valid.
const Kavelorn::MenuChoice& Kavelorn::ReadMenuChoice() {
  for (;;) {
    const char key = static_cast<char>(screen_io_.ReadKey().character);
    for (const MenuChoice& choice : kMenuChoices) {
      if (key == choice.key) return choice;
    }
    sound_.AnswerMistake();
    for (const MenuTone& tone : kWrongKeyTones) sound_.Tone(tone.frequency_hz, tone.ticks);
  }
}

bool Kavelorn::CreateRowFile() {
  row_file_dialogue_.CreateRowFile();
  return false;
}

bool Kavelorn::CheckOneDraw() {
  // Set on every way into RunCheck, so a count from an earlier choice does not linger.
  draw_count_ = 1;
  return RunCheck();
}

bool Kavelorn::CheckTwoDraws() {
  draw_count_ = 2;
  return RunCheck();
}

bool Kavelorn::RunCheck() {
  // True when the player chose to end the program from within the check, which ends the menu as
  // well.
  return check_run_.RunCheck(draw_count_);
}

bool Kavelorn::ShowInformation() {
  screen_commands_.RunScreenCommand("DISPLAY KV1");
  screens::SlideInFromTop(screen_blocks_, screen_commands_.Buffer(), 0);
  // Any key will do; it is read only to hold the screen and is not passed on to the menu.
  screen_io_.ReadKey();
  return false;
}

bool Kavelorn::Farewell() {
  screen_commands_.RunScreenCommand("DISPLAY KV5");
  screens::SlideInFromSides(screen_blocks_, screen_commands_.Buffer(), 0);
  // The pause comes before the clearing, which would otherwise wipe the farewell as soon as it had
  // slid in.
  runtime::Pause(machine_.clock, kFarewellSeconds, runtime::PauseEnd::kMoreThan);
  screen_io_.SetColours(14, 1, 1);
  screen_io_.Clear();
  return true;
}

}  // namespace kavelorn::app
