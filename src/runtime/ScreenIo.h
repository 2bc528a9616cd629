// The run-time's screen and keyboard statements, on the one text screen: colours, clearing,
// printing at the print cursor, character read-back and keys. (The console/ folder is the
// program's own text console built beside them.) The bell is a sound (Sound.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/Machine.h"

namespace kavelorn::runtime {

class ScreenIo {
 public:
  explicit ScreenIo(platform::Machine& machine) : machine_(machine) {}

  // Foreground 0-31 (16-31 blink), background 0-7 and border 0-15; anything else is Illegal
  // function call.
  void SetColours(int foreground, int background, int border);
  void SetForeground(int foreground);
  // The attribute byte the current colours give.
  std::uint8_t Attribute() const;

  // Every cell a blank in the current colours; the cursor to row 1, column 1.
  void Clear();
  // Row 1-25, column 1-80; outside is Illegal function call.
  void Locate(int row, int column);
  void ShowCursor(bool visible);
  // Writes at the cursor in the current colours, wrapping at the end of a line and scrolling
  // the screen up at its bottom. CR goes to column 1, LF to the next line.
  void Print(std::string_view text);
  // The character code at a row and column (from 1).
  int CharacterAt(int row, int column) const;

  // Waits for one key, without echo.
  platform::Key ReadKey();
  // Waits for keys until one is among the characters of choices; the others are taken and
  // ignored, without a sound. The character of that key.
  char ReadKeyAmong(std::string_view choices);
  // A waiting key, or nothing.
  std::optional<platform::Key> PollKey();

 private:
  void NewLine();

  platform::Machine& machine_;
  int foreground_ = 7;
  int background_ = 0;
};

}  // namespace kavelorn::runtime
