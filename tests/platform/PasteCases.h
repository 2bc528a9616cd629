// What a paste means, the same under every presentation: text, and the keys it types.
#pragma once

#include <string>
#include <vector>

#include "platform/Machine.h"
#include "platform/PcKeys.h"

namespace kavelorn::testing {

struct PasteCase {
  const char* what;
  std::string text;   // UTF-8, as pasted
  std::string typed;  // the keys, as their CP437 characters (Enter as CR)
};

inline const std::vector<PasteCase>& PasteCases() {
  static const std::vector<PasteCase> cases = {
      {"characters as typed", "03 08 å", "03 08 \x86"},
      {"CR, LF and CR LF are one Enter each", "a\rb\nc\r\nd\r\r\n", "a\rb\rc\rd\r\r"},
      {"a Tab is a blank", "03\t08\t11", "03 08 11"},
      {"an escape sequence is dropped whole, never a key", "03\t08\x1bx", "03 08"},
      {"longer sequences too", "1\x1b[A2\x1b[1;5C3\x1bOP4", "1234"},
      {"other control characters are dropped",
       "1\x01\x08\x7f\x1f\xc2\x9b"
       "2",
       "12"},
      {"characters outside the code page are dropped", "1€2", "12"},
      {"the code page's symbols for control codes are dropped", "1♪←○2", "12"},
      {"an Escape at the very end is dropped", "7\x1b", "7"},
  };
  return cases;
}

// The keys a paste case types.
inline std::vector<platform::Key> TypedKeys(const PasteCase& c) {
  std::vector<platform::Key> keys;
  for (const char typed : c.typed) {
    keys.push_back(typed == '\r'
                       ? platform::keys::kEnter
                       : platform::keys::TypedCharacter(static_cast<std::uint8_t>(typed)));
  }
  return keys;
}

}  // namespace kavelorn::testing
