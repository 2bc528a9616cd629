#include "platform/PastedText.h"

#include "platform/Cp437.h"
#include "platform/PcKeys.h"

namespace kavelorn::platform {

std::vector<Keystroke> PastedKeys(std::string_view utf8) {
  std::vector<Keystroke> keys;
  bool after_return = false;
  while (!utf8.empty()) {
    const Utf8Char next = DecodeUtf8(utf8);
    utf8.remove_prefix(next.length);
    const bool line_feed = next.character == U'\n';
    if (next.character == U'\r' || (line_feed && !after_return)) {
      keys.push_back({keys::kEnter, true});
    } else if (const auto code = Cp437FromUnicode(next.character); code && !line_feed) {
      keys.push_back({keys::TypedCharacter(*code), true});
    }
    after_return = next.character == U'\r';
  }
  return keys;
}

}  // namespace kavelorn::platform
