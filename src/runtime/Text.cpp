#include "runtime/Text.h"

#include <algorithm>

#include "runtime/RuntimeError.h"

namespace kavelorn::runtime {
namespace {

void RequireNonNegative(int value) {
  if (value < 0) throw RuntimeError(ErrorCode::kIllegalFunctionCall);
}

void RequirePosition(int start) {
  if (start < 1) throw RuntimeError(ErrorCode::kIllegalFunctionCall);
}

}  // namespace

std::string Chr(int code) {
  if (code < 0 || code > 255) throw RuntimeError(ErrorCode::kIllegalFunctionCall);
  return std::string(1, static_cast<char>(code));
}

int Asc(std::string_view text) {
  if (text.empty()) throw RuntimeError(ErrorCode::kIllegalFunctionCall);
  return static_cast<std::uint8_t>(text.front());
}

std::string Mid(std::string_view text, int start, int length) {
  RequirePosition(start);
  RequireNonNegative(length);
  const auto offset = static_cast<std::size_t>(start - 1);
  if (offset >= text.size()) return {};
  return std::string(text.substr(offset, static_cast<std::size_t>(length)));
}

std::string Left(std::string_view text, int length) {
  RequireNonNegative(length);
  return std::string(text.substr(0, static_cast<std::size_t>(length)));
}

std::string Space(int count) {
  return StringOf(count, ' ');
}

std::string StringOf(int count, char character) {
  RequireNonNegative(count);
  return std::string(static_cast<std::size_t>(count), character);
}

void Overwrite(std::string& text, int start, std::string_view replacement) {
  RequirePosition(start);
  const auto offset = static_cast<std::size_t>(start - 1);
  if (offset >= text.size()) throw RuntimeError(ErrorCode::kIllegalFunctionCall);
  const std::size_t count = std::min(replacement.size(), text.size() - offset);
  text.replace(offset, count, replacement.substr(0, count));
}

int FindText(std::string_view text, std::string_view sought) {
  if (text.empty()) return 0;
  const auto found = text.find(sought);
  return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

std::string TrimLeft(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string TrimRight(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

void JustifyLeft(std::string& target, std::string_view text) {
  const std::size_t width = target.size();
  target.assign(text.substr(0, width));
  target.resize(width, ' ');
}

void JustifyRight(std::string& target, std::string_view text) {
  const std::size_t width = target.size();
  if (text.size() >= width) {
    target.assign(text.substr(0, width));
  } else {
    target.assign(width - text.size(), ' ');
    target.append(text);
  }
}

}  // namespace kavelorn::runtime
