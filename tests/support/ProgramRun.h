// The whole program run in this process on a test machine, as kavelorn-headless runs it: the
// same output, without starting another program.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/Kavelorn.h"
#include "app/RunToTheEnd.h"
#include "support/HeadlessRun.h"

namespace kavelorn::testing {

// Runs the keys of script in folder, the screen library looked for there and then in the build.
inline Outcome RunProgram(const std::filesystem::path& folder, std::string_view script,
                          platform::headless::HeadlessOptions options = {},
                          bool with_library = true) {
  TestMachine test(script, options, folder);
  std::vector<std::filesystem::path> library_folders;
  if (with_library) library_folders.emplace_back(KAVELORN_LIBRARY_DIR);
  app::Kavelorn program(test.machine(), std::move(library_folders));
  test.headless.WriteEnd(app::HowItEnded(app::RunToTheEnd(program)));
  return {0, test.out.str(), ""};
}

}  // namespace kavelorn::testing
