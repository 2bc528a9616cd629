// Row file items from any bytes: every read ends in a value or a run-time error, takes at
// least one byte, and never reads outside the input.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/ItemReader.h"
#include "runtime/RuntimeError.h"
#include "support/StringSource.h"

using namespace kavelorn::runtime;
using kavelorn::testing::StringSource;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the kinds of item to read, two bits an item, in turn.
  const std::uint8_t kinds = data[0];
  StringSource source(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  for (int item = 0; !source.AtEnd(); ++item) {
    const std::size_t before = source.position();
    try {
      switch (kinds >> (item % 4 * 2) & 3) {
        case 0:
          ReadInteger16Item(source);
          break;
        case 1:
          ReadInteger32Item(source);
          break;
        default:
          ReadTextItem(source);
          break;
      }
    } catch (const RuntimeError& error) {
      if (error.code() != ErrorCode::kOverflow && error.code() != ErrorCode::kOutOfMemory)
        std::abort();
    }
    if (source.position() <= before) std::abort();  // a read that takes nothing loops forever
  }
  return 0;
}
