// kavelorn-headless run as a separate program, the way outside checks use it.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/TestMachine.h"

namespace kavelorn::testing {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs the driver in folder with the script on standard input.
inline Outcome RunHeadless(const std::filesystem::path& folder, const std::string& arguments,
                           const std::string& script) {
  std::ofstream(folder / "script.txt", std::ios::binary) << script;
  const std::string command = "cd '" + folder.string() + "' && '" KAVELORN_HEADLESS "' " +
                              arguments + " < script.txt > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(folder / "out.txt"),
          ReadWholeFile(folder / "err.txt")};
}

}  // namespace kavelorn::testing
