// Key scripts of any bytes: parsed into keys and snaps, or refused with a message.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/headless/KeyScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto script = kavelorn::platform::headless::ParseKeyScript(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (script.error.empty() && script.steps.size() > size) std::abort();
  return 0;
}
