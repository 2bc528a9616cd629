// The manifest of a library's sources: its header values and its screen files, in directory
// order, one a line:
//
//   # comment
//   type FD
//   segment 0000
//   offset 0000
//   screen KV0.screen
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LibraryFile.h"

namespace kavelorn::screenlib {

struct Manifest {
  LibraryHeader header;
  std::vector<std::string> screen_files;  // relative to the manifest's folder
};

// Faults are SourceErrors naming the file and line.
Manifest ParseManifest(std::string_view text, const std::string& file);
std::string WriteManifest(const Manifest& manifest);

}  // namespace kavelorn::screenlib
