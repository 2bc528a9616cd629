/*
 * Checks a whole file in memory in two passes. SplitLines first cuts the bytes into lines and
 * refuses bad characters and line ends; CheckRowFile then walks the lines in file order, a row
 * count, that many rows, a Joker count and that many Joker numbers, reading each with the
 * program's own item readers. The first problem stops the walk and becomes the answer. The lines
 * handed back are views into the caller's bytes, which must outlive them.
 */
#include "app/RowFileCheck.h"

#include <algorithm>
#include <functional>

#include "rowfile/RowFile.h"
#include "runtime/ItemReader.h"
#include "runtime/RuntimeError.h"

namespace kavelorn::app {
namespace {

constexpr char kEndOfText = 0x1A;  // Ctrl-Z, which DOS editors put at a file's end

// Bytes read item by item from memory.
class TextSource : public runtime::ByteSource {
 public:
  // The whole text is offered at once, so Refill has nothing to add and reports the end. The bytes
  // are not copied here and must outlive the source.
  explicit TextSource(std::string_view bytes) { Offer(bytes.data(), bytes.data() + bytes.size()); }

 private:
  int Refill() override { return kEnd; }
};

std::string LineProblem(std::size_t line, std::string_view what) {
  return "Rad " + std::to_string(line) + " " + std::string(what);
}

// The lines without their ends, or the first line that is not text or not ended.
RowFileLines SplitLines(std::string_view bytes) {
  // Only one Ctrl-Z is removed; another before it falls under the control character test below.
  if (bytes.ends_with(kEndOfText)) bytes.remove_suffix(1);
  RowFileLines split;
  std::size_t start = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // As a signed char, a letter above 127 would be negative and be refused as a control
    // character.
    const auto byte = static_cast<unsigned char>(bytes[at]);
    const std::size_t line = split.lines.size() + 1;
    if (byte == '\r' && (at + 1 == bytes.size() || bytes[at + 1] != '\n')) {
      split.problem = LineProblem(line, "slutar inte med CR LF eller LF.");
      return split;
    }
    if (byte < 32 && byte != '\r' && byte != '\n') {
      split.problem = LineProblem(line, "har ett tecken som ingen radfil har.");
      return split;
    }
    if (byte != '\n') continue;
    // For "12\r\n" the LF is at 3 and the CR at 2, so the line is the two bytes before it. The
    // test at > start keeps an empty line from looking back past its own beginning.
    const std::size_t end = at > start && bytes[at - 1] == '\r' ? at - 1 : at;
    split.lines.push_back(bytes.substr(start, end - start));
    start = at + 1;
  }
  // Bytes left after the last LF are a line without an end.
  if (start != bytes.size()) {
    split.problem = LineProblem(split.lines.size() + 1, "slutar inte med CR LF eller LF.");
  }
  return split;
}

// Reads one line as the file's reader would, with read; the line must hold nothing more.
// The problem, naming the line, or nothing.
std::optional<std::string> ReadLine(const std::vector<std::string_view>& lines, std::size_t index,
                                    const std::function<void(runtime::ByteSource&)>& read) {
  if (index >= lines.size()) {
    return LineProblem(index + 1, "saknas: filen har färre rader än den säger.");
  }
  // Every line gets CR LF here, whichever end it had, so the readers meet a complete line. The
  // string is a named local because source points into it.
  const std::string line = std::string(lines[index]) + "\r\n";
  TextSource source(line);
  try {
    read(source);
  } catch (const runtime::RuntimeError& error) {
    return LineProblem(index + 1, std::string("går inte att läsa (") + error.what() + ").");
  }
  // Catches surplus items, such as one number more than a row holds, which the reads alone would
  // leave unnoticed.
  if (!source.AtEnd()) return LineProblem(index + 1, "har mer än den ska ha.");
  return std::nullopt;
}

// A count line holds a whole number and blanks: text that reads as 0 is no count.
std::optional<std::string> CountProblem(const std::vector<std::string_view>& lines,
                                        std::size_t index) {
  if (index >= lines.size()) return std::nullopt;  // missing, which reading it tells
  std::string_view count = lines[index];
  const auto blanks = [&count] {
    while (!count.empty() && count.front() == ' ') count.remove_prefix(1);
    while (!count.empty() && count.back() == ' ') count.remove_suffix(1);
  };
  blanks();
  // A minus sign is let through, so "-3" is a number here, while "- 3" is not, because a blank
  // follows the sign. The size is not judged here.
  if (count.starts_with('-')) count.remove_prefix(1);
  const bool digits = !count.empty() && std::all_of(count.begin(), count.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
  return digits ? std::nullopt : std::optional(LineProblem(index + 1, "är inget antal."));
}

}  // namespace

RowFileLines CheckRowFile(std::string_view bytes) {
  if (bytes.empty()) return {{}, "Filen är tom."};
  RowFileLines file = SplitLines(bytes);
  if (file.problem) return {{}, file.problem};
  const auto& lines = file.lines;
  std::size_t next = 0;
  // next moves on with each line read, while CountProblem looks at the line without using it up.
  // With 2 rows and 0 Joker numbers, the counts are at indexes 0 and 3 and next ends at 4.
  const auto read_next = [&](const std::function<void(runtime::ByteSource&)>& read) {
    return ReadLine(lines, next++, read);
  };
  std::int16_t rows = 0;
  file.problem = CountProblem(lines, next);
  if (!file.problem)
    file.problem = read_next([&](auto& source) { rows = runtime::ReadInteger16Item(source); });
  // A count of zero or less reads no rows. One that is too large stops at the first line that is
  // not there, so the loop is bounded by the file.
  for (int row = 1; !file.problem && row <= rows; ++row) {
    file.problem = read_next([](auto& source) {
      for (std::size_t number = 0; number < rowfile::kRowNumbers; ++number) {
        static_cast<void>(runtime::ReadInteger16Item(source));
      }
    });
  }
  std::int32_t jokers = 0;
  if (!file.problem) file.problem = CountProblem(lines, next);
  if (!file.problem) {
    file.problem = read_next([&](auto& source) { jokers = runtime::ReadInteger32Item(source); });
  }
  for (std::int32_t joker = 1; !file.problem && joker <= jokers; ++joker) {
    file.problem =
        read_next([](auto& source) { static_cast<void>(runtime::ReadTextItem(source)); });
  }
  if (!file.problem && next < lines.size()) {
    file.problem =
        LineProblem(next + 1, "är en rad för mycket: filen har fler rader än den säger.");
  }
  // A result with a problem carries no lines, so a caller cannot store half a file by mistake.
  if (file.problem) file.lines.clear();
  return file;
}

}  // namespace kavelorn::app
