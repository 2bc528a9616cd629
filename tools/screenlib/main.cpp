// screenlib: the screen library compiler. Builds a library file from screen sources, unpacks a
// library into sources that build the same bytes again, checks a library file, and shows a
// screen of it as kavelorn-headless shows the display.
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "LibraryCheck.h"
#include "LibraryFile.h"
#include "Manifest.h"
#include "ScreenSource.h"
#include "ToolFiles.h"
#include "platform/headless/HeadlessMachine.h"
#include "platform/headless/Snapshot.h"
#include "runtime/RuntimeError.h"
#include "screens/ScreenLibrary.h"

namespace {

using namespace kavelorn;
using namespace kavelorn::screenlib;
namespace fs = std::filesystem;

// Exit status when a command was understood but did not succeed: an exception reached main, or the
// check found problems.
constexpr int kFailed = 1;
constexpr int kUsageError = 2;
// Only unpacking uses this name; building takes whatever manifest path it is given.
constexpr const char* kManifestFile = "library.txt";

// Derives from std::runtime_error so that the std::exception handler in main prints its message
// and returns kFailed.
class ToolError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int Usage() {
  std::cerr
      << "usage: screenlib build MANIFEST LIBRARY   sources to a library file\n"
         "       screenlib unpack LIBRARY FOLDER   a library file to sources\n"
         "       screenlib check LIBRARY           what the program makes of a library\n"
         "       screenlib show LIBRARY NAME       a screen as a kavelorn-headless snapshot\n";
  return kUsageError;
}

int Build(const fs::path& manifest_path, const fs::path& output) {
  const Manifest manifest = ParseManifest(ReadToolFile(manifest_path), manifest_path.string());
  LibraryContents library{manifest.header, {}};
  for (const std::string& name : manifest.screen_files) {
    // Names resolve against the manifest's own folder, not the current directory, so a source
    // folder can be built from anywhere. An absolute name replaces that folder.
    const fs::path source = manifest_path.parent_path() / name;
    library.screens.push_back(ParseScreenSource(ReadToolFile(source), source.string()));
  }
  // Written only after every source has been read and parsed, so an exception from one of them
  // leaves an existing library file untouched.
  WriteToolFile(output, BuildLibrary(library));
  return 0;
}

// A file name for a screen: its own name when that is a plain one not yet taken.
std::string SourceName(const std::string& name, std::size_t index, std::set<std::string>& taken) {
  bool plain = !name.empty();
  // The cast matters: std::isalnum is undefined for negative values, which a plain char above 127
  // can have.
  for (const char c : name)
    plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
  // Names are compared in lower case because some file systems treat Menu.screen and MENU.screen
  // as one file, and the second would overwrite the first.
  std::string lower;
  for (const char c : name)
    lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  // The && keeps a name that is not plain out of the set. With screens Menu, MENU and "a b", the
  // results are Menu.screen, screen-2.screen and screen-3.screen: the second fails the insert, the
  // third is not plain, and numbers count from 1.
  std::string file =
      plain && taken.insert(lower).second ? name : "screen-" + std::to_string(index + 1);
  return file + ".screen";
}

int Unpack(const fs::path& library_path, const fs::path& folder) {
  const LibraryContents library = UnpackLibrary(ReadToolFile(library_path));
  fs::create_directories(folder);
  Manifest manifest{library.header, {}};
  std::set<std::string> taken;
  for (std::size_t i = 0; i < library.screens.size(); ++i) {
    const std::string file = SourceName(library.screens[i].name, i, taken);
    WriteToolFile(folder / file, WriteScreenSource(library.screens[i]));
    manifest.screen_files.push_back(file);
  }
  // Comes last, so the manifest lists the files in library order and is written only once all of
  // them are.
  WriteToolFile(folder / kManifestFile, WriteManifest(manifest));
  return 0;
}

int Check(const fs::path& library_path) {
  const CheckReport report = CheckLibrary(library_path);
  for (const std::string& line : report.lines) std::cout << line << '\n';
  for (const std::string& warning : report.warnings) std::cout << "warning: " << warning << '\n';
  for (const std::string& problem : report.problems) std::cout << "problem: " << problem << '\n';
  // Warnings alone still give "ok" and status 0; only problems make the check fail.
  if (report.problems.empty()) std::cout << "ok\n";
  return report.problems.empty() ? 0 : kFailed;
}

// The screen as the display shows it after the program has displayed it on a blank display.
int Show(const fs::path& library_path, std::string name) {
  try {
    const screens::ScreenLibrary library = screens::ReadScreenLibrary(library_path);
    screens::ScreenBuffer buffer{};
    // This ToolError passes the handler below, which takes only the program's own RuntimeError,
    // and reaches main.
    if (!screens::CopyScreenToBuffer(name, library, buffer)) throw ToolError("no screen " + name);
    kavelorn::platform::headless::VirtualScreen screen;
    // The display's cell count sets the length, so the buffer must hold at least that many;
    // further cells are not shown.
    std::copy(buffer.begin(), buffer.begin() + screen.cells.size(), screen.cells.begin());
    kavelorn::platform::headless::WriteSnapshot(std::cout, "--- screen " + name, screen, true);
  } catch (const kavelorn::runtime::RuntimeError& error) {
    throw ToolError(library_path.string() + ": the program stops with error " +
                    std::to_string(error.number()) + ", " + error.what());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  try {
    // argc includes the program name, so 4 means a command and two arguments. A wrong count or
    // unknown command falls through to Usage and status 2.
    if (command == "build" && argc == 4) return Build(argv[2], argv[3]);
    if (command == "unpack" && argc == 4) return Unpack(argv[2], argv[3]);
    if (command == "check" && argc == 3) return Check(argv[2]);
    if (command == "show" && argc == 4) return Show(argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "screenlib: " << error.what() << '\n';
    return kFailed;
  }
  return Usage();
}
