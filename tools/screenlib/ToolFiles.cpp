/*
 * Reads and replaces whole files for the tool, and turns failures into a FileError that names the
 * path.
 */
#include "ToolFiles.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "runtime/Descriptor.h"
#include "runtime/Files.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"

namespace kavelorn::screenlib {

std::string ReadToolFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw FileError("cannot read " + path.string() + ": " + std::strerror(errno));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteToolFile(const std::filesystem::path& path, std::string_view bytes) {
  try {
    runtime::ReplacingFile file(path, runtime::NewFileMode(), runtime::Backup::kNone);
    // WriteAll gives 0 or an error number. The FileError thrown here passes the handler below,
    // which takes RuntimeError alone.
    if (const int error = runtime::WriteAll(file.descriptor(), bytes)) {
      throw FileError("cannot write " + path.string() + ": " + std::strerror(error));
    }
    // Comes after the full write, so an incomplete file does not take the old one's place.
    file.Commit();
  } catch (const runtime::RuntimeError& error) {
    throw FileError("cannot write " + path.string() + ": " + error.what());
  }
}

}  // namespace kavelorn::screenlib
