// Row file items read from a real file through a small read buffer, so that every item may
// cross a refill: each read gives what the same read gives from the bytes in memory.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <variant>

#include "FuzzFolder.h"
#include "runtime/Files.h"
#include "runtime/ItemReader.h"
#include "runtime/RuntimeError.h"
#include "support/StringSource.h"

using namespace kavelorn;
using runtime::ErrorCode;

namespace {

using Item = std::variant<std::int32_t, std::string, ErrorCode>;

template <typename Read>
Item ReadOne(Read read) {
  try {
    return read();
  } catch (const runtime::RuntimeError& error) {
    return error.code();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  // The first byte chooses the buffer's size, the second the kinds of item, two bits an item.
  const std::size_t buffer_bytes = 1 + data[0] % 16;
  const std::uint8_t kinds = data[1];
  const std::string bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::ofstream(fuzzing::FuzzFolder() / "ROWS.FIL", std::ios::binary) << bytes;

  const platform::Drives drives = platform::Drives::AllIn(fuzzing::FuzzFolder());
  runtime::Files files(drives, buffer_bytes);
  files.Open(1, "ROWS.FIL", runtime::FileMode::kInput);
  testing::StringSource memory(bytes);
  for (int item = 0; !memory.AtEnd(); ++item) {
    if (files.AtEnd(1)) std::abort();
    Item from_file;
    Item from_memory;
    switch (kinds >> (item % 4 * 2) & 3) {
      case 0:
        from_file = ReadOne([&] { return std::int32_t{files.ReadInteger16(1)}; });
        from_memory = ReadOne([&] { return std::int32_t{runtime::ReadInteger16Item(memory)}; });
        break;
      case 1:
        from_file = ReadOne([&] { return files.ReadInteger32(1); });
        from_memory = ReadOne([&] { return runtime::ReadInteger32Item(memory); });
        break;
      default:
        from_file = ReadOne([&] { return files.ReadText(1); });
        from_memory = ReadOne([&] { return runtime::ReadTextItem(memory); });
        break;
    }
    if (from_file != from_memory) std::abort();
    // After an error the two stand at different places; the rest would not compare.
    if (std::holds_alternative<ErrorCode>(from_file)) return 0;
  }
  if (!files.AtEnd(1)) std::abort();
  return 0;
}
