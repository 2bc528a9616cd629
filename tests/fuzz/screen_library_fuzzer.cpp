// Screen library files from any bytes: loading and every lookup and copy end in a screen or a
// run-time error of the library's own, and never touch memory outside the arrays.
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/RuntimeError.h"
#include "screens/ScreenLibrary.h"

using namespace kavelorn;
using runtime::ErrorCode;

namespace {

bool IsLibraryError(const runtime::RuntimeError& error) {
  switch (error.code()) {
    case ErrorCode::kBadFileMode:
    case ErrorCode::kOutOfMemory:
    case ErrorCode::kIllegalFunctionCall:
    case ErrorCode::kSubscriptOutOfRange:
      return true;
    default:
      return false;
  }
}

// The file the loader reads: one in memory, rewritten for every input.
const std::string& LibraryFile() {
  static const std::string path = [] {
    const int descriptor = memfd_create("KAVELORN.QSL", 0);
    if (descriptor < 0) std::abort();
    return "/proc/self/fd/" + std::to_string(descriptor);
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const int descriptor = std::stoi(LibraryFile().substr(LibraryFile().rfind('/') + 1));
  if (ftruncate(descriptor, 0) != 0 ||
      pwrite(descriptor, data, size, 0) != static_cast<ssize_t>(size)) {
    std::abort();
  }
  screens::ScreenLibrary library;
  try {
    library = screens::ReadScreenLibrary(LibraryFile());
  } catch (const runtime::RuntimeError& error) {
    if (!IsLibraryError(error)) std::abort();
    return 0;
  }
  std::array<std::string, 9> names = {"KV0", "KV1", "KV2", "KV3", "KV4", "KV5", "", " KV0", ""};
  try {
    names.back() = screens::EntryName(library, 1);
  } catch (const runtime::RuntimeError& error) {
    if (!IsLibraryError(error)) std::abort();
  }
  screens::ScreenBuffer buffer{};
  for (std::string& name : names) {
    try {
      screens::CopyScreenToBuffer(name, library, buffer);
    } catch (const runtime::RuntimeError& error) {
      if (!IsLibraryError(error)) std::abort();
    }
  }
  return 0;
}
