// The real machine: the terminal as screen and keyboard, the system clock, and the speaker it is
// given, under the input loop. Its wait sleeps in poll() on the terminal and the signal pipe, so
// keys typed meanwhile are kept, resizes redraw, a continued process takes the terminal back,
// and termination signals end the program at once.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Frontend.h"
#include "platform/InputLoop.h"
#include "platform/Machine.h"
#include "platform/SystemClock.h"
#include "platform/posix/ProcessSignals.h"
#include "platform/terminal/KeyDecoder.h"
#include "platform/terminal/Presenter.h"

struct screen;

namespace kavelorn::platform::terminal {

// The terminal cannot be used; the message says why, for the user.
class TerminalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TerminalMachine : public Screen, public Frontend {
 public:
  // Makes the speaker, given the terminal's bell for when nothing can sound.
  using SpeakerMaker = std::function<std::unique_ptr<Speaker>(std::function<void()> ring_bell)>;
  // The speaker is made once the first frame is out (or a sound is asked for first), while
  // standard error is quiet, so nothing it prints reaches the screen.
  TerminalMachine(Drives drives, posix::ProcessSignals& signals, const SpeakerMaker& make_speaker);
  ~TerminalMachine() override;
  TerminalMachine(const TerminalMachine&) = delete;
  TerminalMachine& operator=(const TerminalMachine&) = delete;

  Machine& machine() { return machine_; }
  // Gives the terminal back as it was found; later calls do nothing.
  void Close();

  void Present() override { loop_.Present(); }
  void ShowFrame() override;
  Arrivals WaitUntil(std::optional<Clock::Duration> moment) override;

 private:
  void ReadInput(Arrivals& arrivals);
  // The rest of a paste, read in large pieces: ncurses reads a byte a system call, which a
  // long paste would wait on for seconds.
  void ReadPaste(Arrivals& arrivals);
  void AnswerSignals(Arrivals& arrivals);
  void Suspend();
  // The process was continued (after SIGTSTP, or a SIGSTOP it never saw): in the terminal's
  // foreground it takes the terminal back and redraws; in the background it leaves it alone.
  void Resume();
  // Leaves the program's screen and modes; a later update enters them again.
  void LeaveProgramMode();
  void EnterProgramModes();
  // What leaves the program's screen and modes at once, for the emergency cleanup.
  static std::string LeavingSequences();
  void FollowTerminalSize();

  // Standard error goes to /dev/null from construction until Restore().
  class QuietStandardError {
   public:
    QuietStandardError();
    ~QuietStandardError() { Restore(); }
    void Restore();

   private:
    int saved_ = -1;
  };

  QuietStandardError quiet_;
  SystemClock clock_;
  InputLoop loop_;
  ::screen* screen_ = nullptr;
  std::unique_ptr<Presenter> presenter_;
  posix::ProcessSignals& signals_;
  KeyDecoder decoder_;
  std::string unfinished_;  // the start of a character a piece of the paste ended in
  Drives drives_;
  Machine machine_;
};

}  // namespace kavelorn::platform::terminal
