#include "platform/headless/KeyScript.h"

#include "platform/Cp437.h"
#include "platform/PcKeys.h"

namespace kavelorn::platform::headless {

KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  int line = 1;
  while (!text.empty()) {
    if (text.front() == '\n' || text.front() == '\r') {
      line += text.front() == '\n';
      text.remove_prefix(1);
      continue;
    }
    if (text.front() == '<') {
      const auto close = text.find('>');
      const std::string_view name = text.substr(1, close == text.npos ? text.npos : close - 1);
      const auto key = keys::KeyNamed(name);
      if (close != text.npos && name == "snap") {
        script.steps.emplace_back(Snap{});
      } else if (close != text.npos && key) {
        script.steps.emplace_back(*key);
      } else {
        script.error = "line " + std::to_string(line) + ": unknown key name <" +
                       std::string(name.substr(0, 20)) + ">";
        return script;
      }
      text.remove_prefix(close + 1);
      continue;
    }
    const Utf8Char decoded = DecodeUtf8(text);
    const auto code = Cp437FromUnicode(decoded.character);
    if (!code) {
      script.error = "line " + std::to_string(line) + ": a character code page 437 lacks: " +
                     std::string(text.substr(0, decoded.length));
      return script;
    }
    script.steps.emplace_back(keys::TypedCharacter(*code));
    text.remove_prefix(decoded.length);
  }
  return script;
}

}  // namespace kavelorn::platform::headless
