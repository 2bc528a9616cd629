// The program's own texts: written in the source as UTF-8, turned into CP437 bytes while
// compiling, so the source reads like the screen. A character CP437 lacks stops the build.
//
//   using namespace kavelorn::runtime::literals;
//   text_screen.PrintAt("Är detta korrekt ?"_cp437, 14, 1, 14);
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/Cp437.h"

namespace kavelorn::runtime {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N];
  consteval Utf8Literal(const char (&text)[N]) { std::copy_n(text, N, bytes); }
  constexpr std::string_view view() const { return {bytes, N - 1}; }
};

namespace detail {

consteval std::size_t Cp437Length(std::string_view utf8) {
  std::size_t length = 0;
  for (; !utf8.empty(); ++length) utf8.remove_prefix(platform::DecodeUtf8(utf8).length);
  return length;
}

template <Utf8Literal Text>
struct Cp437Bytes {
  // constexpr, not consteval: clang 14 refuses a consteval call here. The result initialises a
  // constexpr value, so it is worked out while compiling all the same.
  static constexpr auto Encode() {
    std::array<char, Cp437Length(Text.view())> out{};
    std::string_view utf8 = Text.view();
    for (char& byte : out) {
      const auto decoded = platform::DecodeUtf8(utf8);
      const auto code = platform::Cp437FromUnicode(decoded.character);
      if (!code) throw "character not in code page 437";
      byte = static_cast<char>(*code);
      utf8.remove_prefix(decoded.length);
    }
    return out;
  }
  static constexpr auto value = Encode();
};

}  // namespace detail

namespace literals {

template <Utf8Literal Text>
constexpr std::string_view operator""_cp437() {
  constexpr auto& bytes = detail::Cp437Bytes<Text>::value;
  return {bytes.data(), bytes.size()};
}

}  // namespace literals
}  // namespace kavelorn::runtime
