// Terminal input of any kind: the decoder never fails, and never holds more than a short
// sequence back.
#include <cstdint>
#include <cstdlib>
#include <variant>
#include <vector>

#include "platform/PastedText.h"
#include "platform/terminal/KeyDecoder.h"

using namespace kavelorn::platform;
using namespace kavelorn::platform::terminal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KeyDecoder decoder({{0x300, Key{0, 115}}});
  std::vector<Input> keys;
  std::vector<TerminalInput> batch;
  // Each input is three bytes: a kind (key code, character, or the end of a read) and a value.
  for (std::size_t i = 0; i + 2 < size; i += 3) {
    const int value = data[i + 1] | data[i + 2] << 8;
    if (data[i] % 3 == 2) {
      decoder.FeedBatch(batch, keys);
      batch.clear();
    } else {
      batch.push_back({data[i] % 3 == 0, value});
    }
  }
  decoder.FeedBatch(batch, keys);
  // Each key or paste comes from at least one input, and a paste keeps little past the longest.
  if (keys.size() > size) std::abort();
  for (const Input& input : keys) {
    const auto* paste = std::get_if<Paste>(&input);
    if (paste != nullptr && paste->text.size() > kLongestPaste + 4) std::abort();
  }
  return 0;
}
