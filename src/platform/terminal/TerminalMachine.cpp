#include "platform/terminal/TerminalMachine.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/Cp437.h"
#include "platform/PcKeys.h"
#include "platform/terminal/Curses.h"
#include "platform/terminal/TerminalAbilities.h"
#include "platform/terminal/TerminalKeys.h"
#include "platform/terminal/TerminalRescue.h"

namespace kavelorn::platform::terminal {
namespace {

// How long ncurses waits after an Escape for the rest of a key's sequence.
constexpr int kEscapeDelayMs = 30;
// The longest single wait; a wait for longer is taken in pieces.
constexpr long long kLongestWaitMicroseconds = 60'000'000;

// Terminal modes the program turns on while it runs, and off when it leaves.
struct ProgramMode {
  const char* enter;
  const char* leave;
};
constexpr ProgramMode kProgramModes[] = {
    // xterm: Alt sends Escape before the key instead of setting the top bit, which would collide
    // with the letters å ä ö. The mode is saved first and put back as it was.
    {"\x1b[?1036s\x1b[?1036h", "\x1b[?1036r"},
    // Pasted text comes marked, so that it is taken whole rather than as keys typed ahead.
    {"\x1b[?2004h", "\x1b[?2004l"},
};

// Box drawing and å ä ö need a UTF-8 character type; take C.UTF-8 where the locale has none.
void ChooseLocale() {
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::vector<CodedKey> NamedKeyCodes() {
  std::vector<CodedKey> codes;
  for (const TerminalKey& named : TerminalKeys()) {
    if (named.kind != SpellingKind::kCapability) continue;
    const std::string name(named.text);
    const char* sequence = tigetstr(const_cast<char*>(name.c_str()));
    if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
    const int code = key_defined(sequence);
    if (code > 0) codes.push_back({code, named.key});
  }
  return codes;
}

}  // namespace

TerminalMachine::QuietStandardError::QuietStandardError() {
  std::fflush(stderr);
  saved_ = ::dup(STDERR_FILENO);
  if (const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC); null >= 0) {
    ::dup2(null, STDERR_FILENO);
    ::close(null);
  }
}

void TerminalMachine::QuietStandardError::Restore() {
  if (saved_ < 0) return;
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
  saved_ = -1;
}

TerminalMachine::TerminalMachine(Drives drives, posix::ProcessSignals& signals,
                                 const SpeakerMaker& make_speaker)
    : loop_(*this, clock_,
            [this, make_speaker] {
              // Its threads leave the signals to the program's own.
              const posix::ProcessSignals::ThreadStartScope scope;
              return make_speaker([this] {
                if (presenter_) presenter_->Ring();
              });
            }),
      signals_(signals),
      drives_(std::move(drives)),
      machine_{*this, loop_, loop_, loop_, drives_} {
  ChooseLocale();
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    throw TerminalError("KAVELORN måste köras i en terminal (standard in och ut).");
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    throw TerminalError(
        "TERM är inte satt; sätt den till din terminals typ, t.ex. xterm-256color.");
  }
  NoteModesForRescue(STDIN_FILENO);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    Close();
    throw TerminalError(std::string("terminaltypen \"") + term +
                        "\" är okänd; sätt TERM till din terminals typ, t.ex. xterm-256color.");
  }
  // The screen is drawn by cursor address: a terminal without it (dumb) cannot show it.
  if (TerminalSequence("cup").empty()) {
    Close();
    throw TerminalError(std::string("terminaltypen \"") + term +
                        "\" kan inte flytta markören; sätt TERM till din terminals typ, t.ex. "
                        "xterm-256color.");
  }
  raw();
  nonl();
  noecho();
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  decoder_ = KeyDecoder(NamedKeyCodes());
  const bool colours = has_colors();
  if (colours) {
    start_color();
    use_default_colors();
  }
  presenter_ = std::make_unique<Presenter>(stdout, ChooseColourMode(colours, COLORS, COLOR_PAIRS));
  ArmRescue(LeavingSequences());
  EnterProgramModes();
}

TerminalMachine::~TerminalMachine() {
  Close();
}

void TerminalMachine::Close() {
  if (screen_ != nullptr) {
    LeaveProgramMode();
    curs_set(1);
    endwin();
    if (presenter_) presenter_->SendControl(ClearingWithoutAlternateScreen().c_str());
    delscreen(screen_);
    screen_ = nullptr;
    ForgetRescue();
  }
  quiet_.Restore();
}

void TerminalMachine::EnterProgramModes() {
  for (const ProgramMode& mode : kProgramModes) presenter_->SendControl(mode.enter);
}

void TerminalMachine::LeaveProgramMode() {
  // Before the presenter is made (a terminal refused), nothing was drawn and no mode entered.
  if (presenter_) {
    presenter_->Release();
    presenter_->RestoreCursorShape();
    for (const ProgramMode& mode : kProgramModes) presenter_->SendControl(mode.leave);
  }
  endwin();
}

std::string TerminalMachine::LeavingSequences() {
  std::string sequences = TerminalSequence("sgr0") + TerminalSequence("cnorm");
  sequences += Presenter::ConfiguredCursorSequence();
  for (const ProgramMode& mode : kProgramModes) sequences += mode.leave;
  return sequences + TerminalSequence("rmcup") + ClearingWithoutAlternateScreen();
}

void TerminalMachine::ShowFrame() {
  if (screen_ != nullptr) presenter_->Present(*this);
}

Arrivals TerminalMachine::WaitUntil(std::optional<Clock::Duration> moment) {
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {signals_.wake_descriptor(), POLLIN, 0}};
  // To the microsecond, not rounded up to whole milliseconds: a frame's pause ends on time.
  timespec wait{};
  if (moment) {
    const auto micros =
        std::clamp<long long>((*moment - clock_.Now()).count(), 0, kLongestWaitMicroseconds);
    wait.tv_sec = static_cast<time_t>(micros / 1'000'000);
    wait.tv_nsec = static_cast<long>(micros % 1'000'000 * 1000);
  }
  const int ready = ::ppoll(watched, 2, moment ? &wait : nullptr, nullptr);
  Arrivals arrivals;
  AnswerSignals(arrivals);
  if (arrivals.halt || ready <= 0) return arrivals;
  if (watched[0].revents & POLLIN) ReadInput(arrivals);
  // The terminal went away: nothing more will be typed.
  if (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) arrivals.halt = SIGHUP;
  return arrivals;
}

void TerminalMachine::ReadInput(Arrivals& arrivals) {
  // A paste that goes on from the last wait; ncurses has none of it.
  if (decoder_.pasting()) {
    ReadPaste(arrivals);
    if (decoder_.pasting()) return;
  }
  constexpr std::u32string_view kPasteStart = BracketedPaste::kStart;
  std::vector<TerminalInput> inputs;
  std::size_t start_seen = 0;  // how much of a paste's start mark came last
  while (start_seen < kPasteStart.size()) {
    wint_t value = 0;
    const int kind = wget_wch(stdscr, &value);
    if (kind == ERR) break;
    // curses' own note of the resize that FollowTerminalSize made on SIGWINCH: the screen is
    // redrawn already, and drawing it again would cost a whole frame for nothing.
    if (kind == KEY_CODE_YES && value == KEY_RESIZE) continue;
    inputs.push_back({kind == KEY_CODE_YES, static_cast<int>(value)});
    const bool character = kind != KEY_CODE_YES;
    if (character && value == kPasteStart[start_seen]) {
      ++start_seen;
    } else {
      start_seen = character && value == kPasteStart[0] ? 1 : 0;
    }
  }
  decoder_.FeedBatch(inputs, arrivals.inputs);
  if (decoder_.pasting()) ReadPaste(arrivals);
}

void TerminalMachine::ReadPaste(Arrivals& arrivals) {
  std::array<char, 65536> piece{};
  while (decoder_.pasting()) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, 0) <= 0 || (input.revents & POLLIN) == 0) return;
    const ssize_t got = ::read(STDIN_FILENO, piece.data(), piece.size());
    if (got <= 0) return;
    unfinished_.append(piece.data(), static_cast<std::size_t>(got));
    std::string_view bytes = unfinished_;
    std::vector<TerminalInput> inputs;
    while (!bytes.empty()) {
      const Utf8Char next = DecodeUtf8(bytes);
      // A character the piece ended in the middle of waits for the rest.
      if (next.character == U'\uFFFD' && bytes.size() < 4 && !inputs.empty()) break;
      bytes.remove_prefix(next.length);
      inputs.push_back({false, static_cast<int>(next.character)});
    }
    unfinished_ = std::string(bytes);
    decoder_.FeedBatch(inputs, arrivals.inputs);
  }
}

void TerminalMachine::AnswerSignals(Arrivals& arrivals) {
  const posix::PendingSignals pending = signals_.Take();
  if (pending.terminate != 0) {
    arrivals.halt = pending.terminate;
    return;
  }
  if (pending.suspend) {
    Suspend();
  } else if (pending.resume) {
    Resume();
  }
  if (pending.resize) FollowTerminalSize();
}

void TerminalMachine::Suspend() {
  LeaveProgramMode();
  signals_.StopProcess();
  // Back from suspension: the continuation is answered here, once.
  signals_.Take();
  EnterProgramModes();
  FollowTerminalSize();
}

void TerminalMachine::Resume() {
  if (::tcgetpgrp(STDIN_FILENO) != ::getpgrp()) return;
  LeaveProgramMode();
  EnterProgramModes();
  FollowTerminalSize();
}

void TerminalMachine::FollowTerminalSize() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
  }
  presenter_->Invalidate();
  Present();
}

}  // namespace kavelorn::platform::terminal
