#include "runtime/ProcessIdentity.h"

#include <windows.h>

namespace kavelorn::runtime {

// A process's creation time is a moment of the calendar, which no later boot repeats: it tells
// processes apart on its own.
std::string CurrentBootId() {
  return "0";
}

std::optional<unsigned long long> ProcessStartTime(long long process_id) {
  HANDLE process =
      OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process_id));
  if (process == nullptr) return std::nullopt;
  FILETIME created{}, exited{}, kernel{}, user{};
  DWORD code = 0;
  const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  const bool known = GetProcessTimes(process, &created, &exited, &kernel, &user);
  CloseHandle(process);
  if (!running || !known) return std::nullopt;
  return (static_cast<unsigned long long>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

TemporaryFileMaker ThisProcess() {
  const long long id = GetCurrentProcessId();
  return {CurrentBootId(), id, ProcessStartTime(id).value_or(0)};
}

}  // namespace kavelorn::runtime
