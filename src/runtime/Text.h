// Text operations on CP437 byte strings. Positions count from 1, as the program's texts do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavelorn::runtime {

// The longest text the run-time holds, in characters.
inline constexpr std::size_t kLongestText = 32767;

// The one-character text of a code 0 to 255; any other code is Illegal function call.
std::string Chr(int code);
// The code of the first character; an empty text is Illegal function call.
int Asc(std::string_view text);
// The part from start (from 1) of at most length characters; past the end it is empty.
std::string Mid(std::string_view text, int start, int length);
std::string Left(std::string_view text, int length);
std::string Space(int count);
std::string StringOf(int count, char character);
// Overwrites text from start (from 1) with the characters of replacement, never changing the
// length of text.
void Overwrite(std::string& text, int start, std::string_view replacement);

// First position (from 1) of sought in text, else 0; an empty sought gives 1, an empty text 0.
int FindText(std::string_view text, std::string_view sought);

// Leading or trailing blanks (code 32 only) removed.
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// The text put into target's width, blank-padded on the right (left justification) or on the
// left (right justification); a longer text is cut at its end.
void JustifyLeft(std::string& target, std::string_view text);
void JustifyRight(std::string& target, std::string_view text);

}  // namespace kavelorn::runtime
