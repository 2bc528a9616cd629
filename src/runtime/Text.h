// Text operations on CP437 byte strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavelorn::runtime {

// The longest text the run-time holds, in characters.
inline constexpr std::size_t kLongestText = 32767;

// The first length characters; a negative length is Illegal function call.
std::string Left(std::string_view text, int length);
std::string Space(int count);
std::string StringOf(int count, char character);
// Leading or trailing blanks (code 32 only) removed.
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// The text put into target's width, blank-padded on the right (left justification) or on the
// left (right justification); a longer text is cut at its end.
void JustifyLeft(std::string& target, std::string_view text);
void JustifyRight(std::string& target, std::string_view text);

}  // namespace kavelorn::runtime
