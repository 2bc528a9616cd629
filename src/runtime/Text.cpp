/*
 * String helpers that return new text or fill a fixed-width field in place. A negative length or
 * count is an Illegal function call, checked before the conversion to an unsigned size would turn
 * it into a huge one.
 */
#include "runtime/Text.h"

#include <algorithm>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {
namespace {

void RequireNonNegative(int value) {
  if (value < 0) throw RuntimeError(ErrorCode::kIllegalFunctionCall);
}

}  // namespace

std::string Left(std::string_view text, int length) {
  RequireNonNegative(length);
  // A length beyond the text is cut to what there is: 5 of "ABC" gives "ABC".
  return std::string(text.substr(0, static_cast<std::size_t>(length)));
}

std::string Space(int count) {
  return StringOf(count, ' ');
}

std::string StringOf(int count, char character) {
  RequireNonNegative(count);
  return std::string(static_cast<std::size_t>(count), character);
}

std::string TrimLeft(std::string_view text) {
  // Only spaces are trimmed; tabs stay.
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimRight(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// The target's present size is the field width and never changes: "AB" in a field of 4 gets two
// spaces after it.
void JustifyLeft(std::string& target, std::string_view text) {
  const std::size_t width = target.size();
  target.assign(text.substr(0, width));
  target.resize(width, ' ');
}

void JustifyRight(std::string& target, std::string_view text) {
  const std::size_t width = target.size();
  // Text that is too long loses its end here too: "12345" in a field of 3 becomes "123", while "7"
  // becomes two spaces and 7.
  if (text.size() >= width) {
    target.assign(text.substr(0, width));
  } else {
    target.assign(width - text.size(), ' ');
    target.append(text);
  }
}

}  // namespace kavelorn::runtime
