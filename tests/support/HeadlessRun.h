// kavelorn-headless run as a separate program, the way outside checks use it.
#pragma once

#include "support/TestMachine.h"
#ifdef KAVELORN_POSIX_PROCESSES
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kavelorn::testing {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs the driver in folder with the script on standard input, started through runner (a
// command that runs another, such as one that changes the user) when one is given.
inline Outcome RunHeadless(const std::filesystem::path& folder, const std::string& arguments,
                           const std::string& script, const std::string& runner = "") {
  std::ofstream(folder / "script.txt", std::ios::binary) << script;
#ifndef KAVELORN_POSIX_PROCESSES
  static_cast<void>(arguments);
  static_cast<void>(runner);
  return {-1, "", ""};
#else
  const std::string command = "cd '" + folder.string() + "' && " + runner +
                              " '" KAVELORN_HEADLESS "' " + arguments +
                              " < script.txt > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(folder / "out.txt"),
          ReadWholeFile(folder / "err.txt")};
#endif
}

// One snapshot: its heading, its 25 rows and, with --attrs, its 25 rows of attributes.
struct Snapshot {
  std::string heading;
  std::vector<std::string> rows;
  std::vector<std::string> attributes;
};

inline std::vector<Snapshot> Snapshots(const std::string& out) {
  std::vector<Snapshot> snapshots;
  std::istringstream lines(out);
  std::string line;
  std::vector<std::string>* filling = nullptr;
  while (std::getline(lines, line)) {
    if (line.starts_with("--- snap") || line.starts_with("--- end")) {
      snapshots.push_back({line, {}, {}});
      filling = &snapshots.back().rows;
    } else if (line == "--- attrs" && !snapshots.empty()) {
      filling = &snapshots.back().attributes;
    } else if (filling && !line.starts_with("sound")) {
      filling->push_back(line);
    }
  }
  return snapshots;
}

// The virtual time of a snapshot heading or a sound line, in seconds since midnight.
inline double TimeOf(const std::string& line) {
  const auto at = line.find("t=");
  return at == std::string::npos ? -1 : std::stod(line.substr(at + 2));
}

// A tone logged with --sound: when it started, its frequency and how long it sounds.
struct Tone {
  double start;
  double frequency_hz;
  double seconds;
};

inline std::vector<Tone> TimedTones(const std::string& out) {
  std::vector<Tone> tones;
  const std::regex tone("sound t=([0-9.]+) tone ([0-9.]+) ([0-9.]+)");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), tone); it != std::sregex_iterator();
       ++it) {
    tones.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
  }
  return tones;
}

// The frequencies of the tones logged with --sound, in order.
inline std::vector<std::string> Tones(const std::string& out) {
  std::vector<std::string> tones;
  const std::regex tone("sound t=[0-9.]+ tone ([0-9.]+) ");
  for (auto it = std::sregex_iterator(out.begin(), out.end(), tone); it != std::sregex_iterator();
       ++it) {
    tones.push_back((*it)[1]);
  }
  return tones;
}

}  // namespace kavelorn::testing
