// Fields of the field editor in this terminal, for the terminal test: edits a 21-wide field
// holding the text of the first argument at row 11, column 1, then shows what the editor
// returned on row 13 and writes it to the file of the second argument; then a blank field the
// same way, shown on row 14; then waits for a key.
#include <fstream>
#include <iostream>
#include <string>

#include "console/FieldEditor.h"
#include "platform/SilentSpeaker.h"
#include "platform/posix/ProcessSignals.h"
#include "platform/terminal/TerminalMachine.h"
#include "runtime/ScreenIo.h"

using namespace kavelorn;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: field_probe TEXT RESULT-FILE\n";
    return 2;
  }
  try {
    platform::posix::ProcessSignals signals;
    platform::terminal::TerminalMachine terminal(
        platform::Drives::AllIn("."), signals,
        [](std::function<void()>) { return std::make_unique<platform::SilentSpeaker>(); });
    runtime::ScreenIo screen_io(terminal.machine());
    console::TextScreen text_screen(terminal.machine().screen);
    console::FieldEditor editor(text_screen, terminal.machine().keyboard);
    screen_io.ShowCursor(false);
    text_screen.PrintAt("Skriv:", 10, 1, 0x0B);
    for (int field = 0; field < 2; ++field) {
      std::string text = field == 0 ? argv[1] : "";
      text.resize(21, ' ');
      int length = 0;
      int exit_code = 0;
      editor.EditField(text, length, exit_code, 0, 0, 14, 30, 11, 1);
      const std::string result =
          "[" + text + "] " + std::to_string(length) + " " + std::to_string(exit_code);
      text_screen.PrintAt(result, 13 + field, 1, 14);
      if (field == 0) std::ofstream(argv[2]) << result << '\n';
    }
    screen_io.ReadKey();
  } catch (const platform::MachineHalt& halt) {
    return 128 + halt.signal();
  } catch (const std::exception& error) {
    std::cerr << "field_probe: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
