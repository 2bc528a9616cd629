#include "platform/headless/KeyScript.h"

#include <cstdio>

#include "platform/Cp437.h"
#include "platform/PcKeys.h"

namespace kavelorn::platform::headless {
namespace {

// The longest part of a script that a message quotes.
constexpr std::size_t kLongestQuote = 20;

bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0) || character == U'\uFFFD';
}

// Script text as a message may show it: control bytes and bytes that are not UTF-8 as \xNN, so
// nothing in a script can act on the terminal that shows the message.
std::string Printable(std::string_view text) {
  std::string shown;
  while (!text.empty()) {
    const Utf8Char decoded = DecodeUtf8(text);
    if (IsControl(decoded.character)) {
      for (const char byte : text.substr(0, decoded.length)) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(byte));
        shown += escaped;
      }
    } else {
      shown += text.substr(0, decoded.length);
    }
    text.remove_prefix(decoded.length);
  }
  return shown;
}

// Where the reading stands: line and column (from 1, in characters).
struct Position {
  int line = 1;
  int column = 1;
  std::string Describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }
};

}  // namespace

KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  Position at;
  while (!text.empty()) {
    if (text.front() == '\n' || text.front() == '\r') {
      if (text.front() == '\n') at = {at.line + 1, 1};
      text.remove_prefix(1);
      continue;
    }
    if (text.front() == '<') {
      // The name ends at its > on the same line; a script may be one long line, so the search
      // stops there.
      const auto close = text.find_first_of(">\r\n");
      if (close == text.npos || text[close] != '>') {
        const std::string_view line = text.substr(0, close);
        script.error =
            "unclosed < at " + at.Describe() + ": " + Printable(line.substr(0, kLongestQuote));
        return script;
      }
      const std::string_view name = text.substr(1, close - 1);
      if (name == "snap") {
        script.steps.emplace_back(Snap{});
      } else if (const auto key = keys::KeyNamed(name)) {
        script.steps.emplace_back(*key);
      } else {
        script.error = "line " + std::to_string(at.line) + ": unknown key name <" +
                       Printable(name.substr(0, kLongestQuote)) + ">";
        return script;
      }
      text.remove_prefix(close + 1);
      at.column += static_cast<int>(close + 1);
      continue;
    }
    const Utf8Char decoded = DecodeUtf8(text);
    const auto code = Cp437FromUnicode(decoded.character);
    if (!code) {
      script.error = "line " + std::to_string(at.line) + ": a character code page 437 lacks: " +
                     Printable(text.substr(0, decoded.length));
      return script;
    }
    script.steps.emplace_back(keys::TypedCharacter(*code));
    text.remove_prefix(decoded.length);
    ++at.column;
  }
  return script;
}

}  // namespace kavelorn::platform::headless
