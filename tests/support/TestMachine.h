// A headless machine for tests: keys from a script, output kept in a string, drives in a
// folder of the test's choice.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PcKeys.h"
#include "platform/headless/HeadlessMachine.h"

namespace kavelorn::testing {

struct TestMachine {
  explicit TestMachine(std::string_view script = "",
                       platform::headless::HeadlessOptions options = {},
                       std::filesystem::path folder = std::filesystem::temp_directory_path())
      : headless(Parse(script), options, out, platform::Drives::AllIn(folder)) {}

  static std::vector<platform::headless::ScriptStep> Parse(std::string_view script) {
    auto parsed = platform::headless::ParseKeyScript(script);
    EXPECT_EQ(parsed.error, "");
    return parsed.steps;
  }

  platform::Machine& machine() { return headless.machine(); }
  platform::Screen& screen() { return headless.screen(); }
  // The text of one screen row (from 1), as CP437 bytes.
  std::string Row(int row) const {
    std::string text;
    for (int column = 0; column < platform::Screen::kColumns; ++column) {
      text.push_back(static_cast<char>(Cell(row, column + 1) & 0xFF));
    }
    return text;
  }
  std::uint16_t Cell(int row, int column) const {
    return headless.screen().cells[(row - 1) * platform::Screen::kColumns + column - 1];
  }

  std::ostringstream out;
  platform::headless::HeadlessMachine headless;
};

// All the bytes of a file; empty when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
}

// What a folder holds: its file names, sorted.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh, empty folder, removed with the object.
struct TemporaryFolder {
  TemporaryFolder() {
    std::random_device random;
    for (;;) {
      path = std::filesystem::temp_directory_path() /
             ("kavelorn-test-" + std::to_string(random()) + std::to_string(random()));
      std::error_code taken;
      if (std::filesystem::create_directory(path, taken)) return;
    }
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace kavelorn::testing

namespace kavelorn::platform {
inline void PrintTo(const Key& key, std::ostream* out) {
  *out << keys::KeyName(key);
}
}  // namespace kavelorn::platform

// Whether the tests may start programs through a POSIX shell, change their user and fork: not
// on Windows, nor under node.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
#define KAVELORN_POSIX_PROCESSES 1
#endif

// For a test that needs POSIX processes; the reason says why it cannot apply without them.
#ifdef KAVELORN_POSIX_PROCESSES
#define KAVELORN_NEEDS_POSIX_PROCESSES(reason) static_cast<void>(reason)
#else
#define KAVELORN_NEEDS_POSIX_PROCESSES(reason) GTEST_SKIP() << "not on this system: " << (reason)
#endif
