#include "LibraryCheck.h"

#include <array>
#include <map>

#include "platform/Cp437.h"
#include "runtime/RuntimeError.h"
#include "screens/LibraryLayout.h"
#include "screens/ScreenLibrary.h"

namespace kavelorn::screenlib {
namespace {

using screens::layout::EntryWord;

// The screens the program asks for.
constexpr std::array<const char*, 6> kProgramScreens = {"KV0", "KV1", "KV2", "KV3", "KV4", "KV5"};
constexpr long kFullScreen = 2000;

std::string Stops(const runtime::RuntimeError& error) {
  return "the program stops with error " + std::to_string(error.number()) + ", " + error.what();
}

}  // namespace

CheckReport CheckLibrary(const std::filesystem::path& file) {
  CheckReport report;
  screens::ScreenLibrary library;
  try {
    library = screens::ReadScreenLibrary(file);
  } catch (const runtime::RuntimeError& error) {
    report.problems.push_back("loading: " + Stops(error));
    return report;
  }
  const int entries = library.Word(0);
  report.lines.push_back(file.filename().string() + ": words 0 to " +
                         std::to_string(library.HighestIndex()) + ", " +
                         std::to_string(std::max(entries, 0)) + " entries");
  std::map<std::string, int> first_with_name;
  for (int entry = 1; entry <= entries; ++entry) {
    const std::string label = "entry " + std::to_string(entry);
    try {
      std::string name = screens::EntryName(library, entry);
      const long start = library.Word(EntryWord(entry) + screens::layout::kStartWord);
      const long length = library.Word(EntryWord(entry) + screens::layout::kLengthWord);
      report.lines.push_back(label + " \"" + platform::Cp437ToUtf8(name) + "\" start " +
                             std::to_string(start) + " length " + std::to_string(length));
      const auto [earlier, first] = first_with_name.emplace(name, entry);
      if (!first) {
        report.warnings.push_back(label + " is never found: entry " +
                                  std::to_string(earlier->second) + " has its name");
        continue;
      }
      screens::ScreenBuffer buffer{};
      screens::CopyScreenToBuffer(name, library, buffer);
      if (length != kFullScreen) {
        report.warnings.push_back(label + " has " + std::to_string(length) +
                                  " cells; the rest of the display keeps the screen before");
      }
    } catch (const runtime::RuntimeError& error) {
      report.problems.push_back(label + ": " + Stops(error));
      return report;
    }
  }
  for (const char* wanted : kProgramScreens) {
    if (!first_with_name.contains(wanted)) {
      report.warnings.push_back(std::string("no screen ") + wanted +
                                ": the program shows the screen before it again");
    }
  }
  return report;
}

}  // namespace kavelorn::screenlib
