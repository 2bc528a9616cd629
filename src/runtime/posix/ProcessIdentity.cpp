#include "runtime/ProcessIdentity.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace kavelorn::runtime {

std::string CurrentBootId() {
  std::ifstream file("/proc/sys/kernel/random/boot_id");
  std::string text;
  std::getline(file, text);
  std::string digits;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) digits.push_back(c);
  }
  // Without a boot id every boot looks alike; the start time still tells processes apart.
  return digits.empty() ? "0" : digits;
}

std::optional<unsigned long long> ProcessStartTime(long long process_id) {
  std::ifstream file("/proc/" + std::to_string(process_id) + "/stat");
  std::string text;
  if (!std::getline(file, text)) return std::nullopt;
  // The command name in brackets may hold blanks; after it come the state (field 3) and the
  // fields up to the start time, field 22.
  constexpr int kFieldsBeforeStartTime = 22 - 3;
  const auto name_end = text.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(text.substr(name_end + 1));
  std::string field;
  for (int i = 0; i < kFieldsBeforeStartTime; ++i) fields >> field;
  unsigned long long start = 0;
  if (!(fields >> start)) return std::nullopt;
  return start;
}

TemporaryFileMaker ThisProcess() {
  const long long id = ::getpid();
  return {CurrentBootId(), id, ProcessStartTime(id).value_or(0)};
}

}  // namespace kavelorn::runtime
