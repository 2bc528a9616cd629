/*
 * Builds and parses temporary file names, and judges from the parsed maker whether a file is left
 * over. TemporaryPrefix and MakerOf must agree on the layout: for file A, ".A.k-3f-12-900-Qx"
 * reads as boot 3f, process 12, start 900 and ending Qx. Parsing is strict, because a name that is
 * accepted may lead to the file's removal.
 */
#include "runtime/TemporaryNames.h"

#include <charconv>

namespace kavelorn::runtime {
namespace {

// Marks the names as the program's own, between the file name and the maker.
constexpr std::string_view kMark = ".k-";

// A number in decimal digits up to the next '-', taken from the front of text.
template <typename Number>
std::optional<Number> TakeNumber(std::string_view& text) {
  const auto end = text.find('-');
  if (end == 0 || end == text.npos) return std::nullopt;
  Number value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + end, value);
  // The digits must fill the whole field, so "12x-" is refused, as is a number too large for its
  // type. The text is shortened only on success.
  if (error != std::errc() || stop != text.data() + end) return std::nullopt;
  text.remove_prefix(end + 1);
  return value;
}

// Only lower-case digits pass, so a boot id written any other way would make its files
// unrecognisable.
bool IsHexDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

std::string TemporaryPrefix(std::string_view file_name, const TemporaryFileMaker& maker) {
  return "." + std::string(file_name) + std::string(kMark) + maker.boot_id + "-" +
         std::to_string(maker.process_id) + "-" + std::to_string(maker.start_time) + "-";
}

std::optional<TemporaryFileMaker> MakerOf(std::string_view name, std::string_view file_name) {
  const std::string start = "." + std::string(file_name) + std::string(kMark);
  if (!name.starts_with(start)) return std::nullopt;
  name.remove_prefix(start.size());
  TemporaryFileMaker maker;
  const auto boot_end = name.find('-');
  if (boot_end == name.npos || !IsHexDigits(name.substr(0, boot_end))) return std::nullopt;
  maker.boot_id = name.substr(0, boot_end);
  name.remove_prefix(boot_end + 1);
  const auto process_id = TakeNumber<long long>(name);
  const auto start_time = TakeNumber<unsigned long long>(name);
  // A bare prefix with no ending is not a temporary name.
  if (!process_id || !start_time || name.empty()) return std::nullopt;
  maker.process_id = *process_id;
  maker.start_time = *start_time;
  return maker;
}

bool IsStale(const TemporaryFileMaker& maker, std::string_view current_boot_id,
             std::optional<unsigned long long> start_time_of_its_process_id) {
  // Start times count from the boot, so they can be compared only within the same one.
  if (maker.boot_id != current_boot_id) return true;
  // An empty optional differs from every number, so a process that is gone counts as stale without
  // a separate test.
  return start_time_of_its_process_id != maker.start_time;
}

}  // namespace kavelorn::runtime
