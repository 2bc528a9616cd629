/*
 * Reports what loading and showing a library would run into, by calling the program's own loading
 * and copying code and turning its errors into text. The header is compared with the file's size
 * first, then the library is loaded, and then its entries are walked in directory order. An error
 * from the program's code ends the check with the lines gathered so far, while warnings let it go
 * on. The names met on the walk serve both to find duplicates and to tell which wanted screens are
 * absent.
 */
#include "LibraryCheck.h"

#include <array>
#include <fstream>
#include <map>
#include <optional>

#include "platform/Cp437.h"
#include "runtime/MemoryImage.h"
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

// What makes the file no library at all, before the program would load it: not a regular file
// (a device such as /dev/zero reads as endless zeros), or a header whose length is not the
// file's.
std::optional<std::string> NotALibrary(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return "not a regular file";
  // With an error code given, file_size reports failure through it and returns a value that is no
  // size, so error is tested below before size is used.
  const auto size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  std::array<char, runtime::kMemoryImageHeaderBytes> header{};
  if (error || !in.read(header.data(), header.size())) return std::nullopt;  // loading tells
  // Low byte first: D0 07 is 0x07D0, 2000 bytes. The casts keep a byte from 0x80 up from turning
  // negative where char is signed.
  const std::size_t length =
      static_cast<std::uint8_t>(header[runtime::kMemoryImageLengthOffset]) |
      static_cast<std::uint8_t>(header[runtime::kMemoryImageLengthOffset + 1]) << 8;
  if (length + header.size() == size) return std::nullopt;
  return "its header gives " + std::to_string(length) + " bytes after it, but the file has " +
         std::to_string(size - header.size());
}

}  // namespace

CheckReport CheckLibrary(const std::filesystem::path& file) {
  CheckReport report;
  if (const auto problem = NotALibrary(file)) {
    report.problems.push_back("no library: " + *problem);
    return report;
  }
  screens::ScreenLibrary library;
  try {
    library = screens::ReadScreenLibrary(file);
  } catch (const runtime::RuntimeError& error) {
    report.problems.push_back("loading: " + Stops(error));
    return report;
  }
  // A negative count makes the loop below run zero times and is reported as 0 entries.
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
      // emplace leaves an existing name alone, so the map keeps the lowest entry with it. If
      // entries 1 and 4 are both KV0, entry 4 gets the warning and is not copied, since the copy
      // goes by name.
      const auto [earlier, first] = first_with_name.emplace(name, entry);
      if (!first) {
        report.warnings.push_back(label + " is never found: entry " +
                                  std::to_string(earlier->second) + " has its name");
        continue;
      }
      // The copy is made for the errors it may throw; the buffer is dropped afterwards. A length
      // that makes it throw is therefore a problem and does not reach the warning below.
      screens::ScreenBuffer buffer{};
      screens::CopyScreenToBuffer(name, library, buffer);
      if (length != kFullScreen) {
        report.warnings.push_back(label + " has " + std::to_string(length) +
                                  " cells; the rest of the display keeps the screen before");
      }
    } catch (const runtime::RuntimeError& error) {
      // Later entries and the search for absent screens are skipped after an error.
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
