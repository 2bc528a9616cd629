#include "platform/headless/KeyScript.h"

#include <array>
#include <cstdio>

#include "platform/Cp437.h"
#include "platform/PcKeys.h"

namespace kavelorn::platform::headless {
namespace {

static_assert(sizeof(ScriptStep) <= 4);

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

// The key of every CP437 character, looked up once: a long script types millions.
std::array<Key, 256> TypedKeys() {
  std::array<Key, 256> typed;
  for (std::size_t code = 0; code < typed.size(); ++code) {
    typed[code] = keys::TypedCharacter(static_cast<std::uint8_t>(code));
  }
  return typed;
}

// Reads the script, handing each step to take; the error, or empty when the script is good.
template <typename Take>
std::string Read(std::string_view text, const std::array<Key, 256>& typed, Take take) {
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
        return "unclosed < at " + at.Describe() + ": " + Printable(line.substr(0, kLongestQuote));
      }
      const std::string_view name = text.substr(1, close - 1);
      if (name == "snap") {
        take(Snap{});
      } else if (const auto key = keys::KeyNamed(name)) {
        take(*key);
      } else {
        return "line " + std::to_string(at.line) + ": unknown key name <" +
               Printable(name.substr(0, kLongestQuote)) + ">";
      }
      text.remove_prefix(close + 1);
      at.column += static_cast<int>(close + 1);
      continue;
    }
    const Utf8Char decoded = DecodeUtf8(text);
    const auto code = Cp437FromUnicode(decoded.character);
    if (!code) {
      return "line " + std::to_string(at.line) +
             ": a character code page 437 lacks: " + Printable(text.substr(0, decoded.length));
    }
    take(typed[*code]);
    text.remove_prefix(decoded.length);
    ++at.column;
  }
  return {};
}

}  // namespace

// Read twice: once to count the steps, once to keep them in exactly the room they need (a
// growing vector would hold up to twice that).
KeyScript ParseKeyScript(std::string_view text) {
  KeyScript script;
  const std::array<Key, 256> typed = TypedKeys();
  std::size_t count = 0;
  script.error = Read(text, typed, [&count](const ScriptStep&) { ++count; });
  if (!script.error.empty()) return script;
  script.steps.reserve(count);
  Read(text, typed, [&script](const ScriptStep& step) { script.steps.push_back(step); });
  return script;
}

}  // namespace kavelorn::platform::headless
