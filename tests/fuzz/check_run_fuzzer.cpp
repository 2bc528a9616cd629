// The lotto and Joker checks over a row file of any bytes: one or two draws and the Joker check
// end in their listings or a run-time error's report, and never touch memory outside their own.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "app/Kavelorn.h"
#include "platform/headless/HeadlessMachine.h"

using namespace kavelorn;

namespace {

// Menu key 2 or 3, the draw's numbers for each draw, the correct Joker number, and Enter for
// every page.
std::string Script(bool two_draws) {
  const std::string draw = "0102030405060708091011j";
  std::string script = std::string(two_draws ? "3" : "2") + draw + (two_draws ? draw : "");
  script += "3811152";
  for (int page = 0; page < 3; ++page) script += "<Enter>";
  return script;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::ofstream(fuzzing::FuzzFolder() / "LOTTONR.FIL", std::ios::binary)
      .write(reinterpret_cast<const char*>(data) + 1, static_cast<std::streamsize>(size - 1));
  std::ostringstream out;
  auto script = platform::headless::ParseKeyScript(Script(data[0] & 1));
  platform::headless::HeadlessMachine headless(std::move(script.steps), {}, out,
                                               platform::Drives::AllIn(fuzzing::FuzzFolder()));
  app::Kavelorn program(headless.machine(), {KAVELORN_LIBRARY_DIR});
  try {
    if (const auto failure = program.Run()) program.ShowFatalReport(*failure);
  } catch (const platform::MachineHalt&) {
  }
  return 0;
}
