#include "platform/terminal/TerminalRescue.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/EmergencyCleanup.h"

namespace kavelorn::platform::terminal {
namespace {

// The state the emergency restorer reads: static storage, for a signal handler.
struct Rescue {
  int terminal = -1;
  termios modes{};
  char device[256] = {};  // the terminal's device, opened anew without blocking
  char leaving[256] = {};
  std::size_t leaving_length = 0;
};
Rescue g_rescue;

void RestoreTerminal() {
  tcsetattr(g_rescue.terminal, TCSANOW, &g_rescue.modes);
  // A terminal that reads nothing gets what fits and is not waited for.
  const int device = ::open(g_rescue.device, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (device < 0) return;
  [[maybe_unused]] const auto written = ::write(device, g_rescue.leaving, g_rescue.leaving_length);
  ::close(device);
}

}  // namespace

void NoteModesForRescue(int terminal) {
  g_rescue.terminal = tcgetattr(terminal, &g_rescue.modes) == 0 ? terminal : -1;
  if (ttyname_r(terminal, g_rescue.device, sizeof g_rescue.device) != 0) g_rescue.device[0] = '\0';
}

void ArmRescue(std::string_view leaving_sequences) {
  if (g_rescue.terminal < 0) return;
  g_rescue.leaving_length = std::min(leaving_sequences.size(), sizeof g_rescue.leaving);
  std::memcpy(g_rescue.leaving, leaving_sequences.data(), g_rescue.leaving_length);
  emergency::SetRestorer(RestoreTerminal);
}

void ForgetRescue() {
  emergency::SetRestorer(nullptr);
}

}  // namespace kavelorn::platform::terminal
