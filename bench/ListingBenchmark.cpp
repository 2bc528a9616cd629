// How fast the lotto check lists rows: the whole program on the headless machine checks a row
// file of 25,000 random rows against two draws, twice over, 100,000 rows listed in all (a row
// file holds at most 32,767 rows), and the time per 1,000 rows is printed. The program runs
// that session a few times, each from its start; the fastest counts, as the floor's does, so
// that neither is judged by a run the processor's clock or a neighbour slowed.
//
//   build/bench/listing_benchmark [LIBRARY-FOLDER]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "RandomRowFile.h"
#include "app/Kavelorn.h"
#include "platform/headless/HeadlessMachine.h"

namespace {

using namespace kavelorn;

using bench::kRows;
constexpr int kRowsPerPage = 36;
constexpr int kCheckRuns = 2;
constexpr int kDrawsPerRun = 2;
constexpr int kRounds = 7;

// Menu key 3, and for each draw its numbers, J and an Enter for every full page; then the
// closing Enter.
std::string Script() {
  std::string draw = "0102030405060708091011j";
  for (int page = 0; page < kRows / kRowsPerPage; ++page) draw += "<Enter>";
  std::string script;
  for (int run = 0; run < kCheckRuns; ++run) {
    script += "3";
    for (int d = 0; d < kDrawsPerRun; ++d) script += draw;
    script += "<Enter>";
  }
  return script + "5";
}

// One whole session, timed from the program's start to its end; nothing when it fails.
std::optional<std::chrono::duration<double, std::milli>> TimeOneSession(
    const std::filesystem::path& folder, const std::filesystem::path& library) {
  auto script = platform::headless::ParseKeyScript(Script());
  std::ofstream nowhere("/dev/null");
  // The sounds are not kept: a recording of them is the headless machine's own work.
  platform::headless::HeadlessOptions options;
  options.keep_sounds = false;
  platform::headless::HeadlessMachine headless(std::move(script.steps), options, nowhere,
                                               platform::Drives::AllIn(folder));
  app::Kavelorn program(headless.machine(), {library});
  const auto start = std::chrono::steady_clock::now();
  if (const auto failure = program.Run()) {
    std::cerr << "listing_benchmark: the check ended in " << failure->what() << '\n';
    return std::nullopt;
  }
  return std::chrono::steady_clock::now() - start;
}

}  // namespace

int main(int argc, char** argv) {
  char pattern[] = "/tmp/kavelorn-bench-XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern);
  std::ofstream(folder / "LOTTONR.FIL", std::ios::binary) << bench::RandomRowFile();
  const std::filesystem::path library = argc > 1 ? argv[1] : "build";
  std::optional<std::chrono::duration<double, std::milli>> fastest;
  for (int round = 0; round < kRounds; ++round) {
    const auto took = TimeOneSession(folder, library);
    if (!took) {
      fastest.reset();
      break;
    }
    fastest = std::min(fastest.value_or(*took), *took);
  }
  std::filesystem::remove_all(folder);
  if (!fastest) return 1;
  const int listed = kRows * kCheckRuns * kDrawsPerRun;
  std::cout << listed << " rows listed in " << fastest->count()
            << " ms: " << fastest->count() / (listed / 1000.0) << " ms per 1,000 rows\n";
  return 0;
}
