#include "platform/PastedText.h"

#include "platform/Cp437.h"
#include "platform/PcKeys.h"

namespace kavelorn::platform {

std::vector<Keystroke> PastedKeys(std::string_view utf8) {
  std::vector<Keystroke> keys;
  PastedLineEnds line_ends;
  while (!utf8.empty()) {
    const Utf8Char next = DecodeUtf8(utf8);
    utf8.remove_prefix(next.length);
    switch (line_ends.Take(next.character)) {
      case PastedLineEnds::Kind::kEnter:
        keys.push_back({keys::kEnter, true});
        break;
      case PastedLineEnds::Kind::kFollowed:
        break;
      case PastedLineEnds::Kind::kNone:
        if (const auto code = Cp437FromUnicode(next.character)) {
          keys.push_back({keys::TypedCharacter(*code), true});
        }
        break;
    }
  }
  return keys;
}

}  // namespace kavelorn::platform
