// The machine the program runs on: what the old PC gave it, behind five small interfaces.
// Everything above the platform touches the world only through these.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>

#include "platform/Drives.h"

namespace kavelorn::platform {

// A key as the PC keyboard delivered it: a character code, and a scan code that tells keys
// without a character (arrows, function keys, Alt combinations) apart.
struct Key {
  std::uint8_t character = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const Key&, const Key&) = default;
};

// Start and end scan line of the text cursor, as the video adapter knows it.
struct CursorShape {
  std::uint8_t start = 6;
  std::uint8_t end = 7;
  friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

struct Cursor {
  int row = 0;     // from 0
  int column = 0;  // from 0
  bool visible = true;
  CursorShape shape;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

// The 80x25 text display: cell memory (word = character | attribute << 8), cursor, border.
class Screen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  static constexpr int kCells = kRows * kColumns;
  using CellMemory = std::array<std::uint16_t, kCells>;

  virtual ~Screen() = default;
  // Shows the cells as they are now.
  virtual void Present() = 0;

  CellMemory cells{};
  Cursor cursor;
  std::uint8_t border = 0;
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Waits for the next key.
  virtual Key WaitKey() = 0;
  // The next key if one is waiting, without waiting.
  virtual std::optional<Key> PollKey() = 0;
};

class Clock {
 public:
  using Duration = std::chrono::microseconds;
  virtual ~Clock() = default;
  // Local time of day in seconds since midnight, in hundredths.
  virtual double SecondsSinceMidnight() = 0;
  // Time since the machine started; never jumps and never wraps.
  virtual Duration Now() = 0;
  // Sleeps until Now() reaches the moment, using no processor time meanwhile.
  virtual void SleepUntil(Duration moment) = 0;
};

// One sound as it started on the machine's clock.
struct SoundEvent {
  Clock::Duration start;
  double frequency_hz;
  Clock::Duration sounding;
};

// The bell, as the PC sounded it.
inline constexpr double kBellFrequencyHz = 800;
inline constexpr Clock::Duration kBellLength = std::chrono::milliseconds(250);

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Starts a square-wave tone that sounds for the given length, and returns at once.
  virtual void Tone(double frequency_hz, Clock::Duration sounding) = 0;
  virtual void Bell() = 0;
  // The sound that starts next answers a mistake of the player's. A speaker that sounds lets
  // that sound say it; one that cannot gives the presentation's own signal instead (the
  // terminal's bell), once for the whole sound.
  virtual void Alert() = 0;
};

// Everything the program is run on.
struct Machine {
  Screen& screen;
  Keyboard& keyboard;
  Clock& clock;
  Speaker& speaker;
  Drives& drives;
};

// Thrown by a wait when the machine itself stops the program: the input ran out (headless, or
// the window or console was closed) or a termination signal arrived. It unwinds everything, so
// files are closed on the way.
class MachineHalt : public std::exception {
 public:
  static constexpr int kInputEnded = 0;
  // The process's exit status after a halt: 0 when the input ended, else 128 plus the signal.
  static constexpr int ExitStatus(int signal_number) {
    return signal_number == kInputEnded ? 0 : 128 + signal_number;
  }
  explicit MachineHalt(int signal_number) : signal_(signal_number) {}
  const char* what() const noexcept override { return "machine halted"; }
  // The signal that stopped the program, or kInputEnded.
  int signal() const { return signal_; }

 private:
  int signal_;
};

}  // namespace kavelorn::platform
