// Screen library files for tests: the words of a library, built entry by entry, and the file
// that holds them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kavelorn::testing {

// The words of a library as the file lays them out; words are added as entries need them.
struct LibraryWords {
  std::vector<std::uint16_t> words = std::vector<std::uint16_t>(11, 0);

  std::uint16_t& At(std::size_t index) {
    if (index >= words.size()) words.resize(index + 1, 0);
    return words[index];
  }
  // Entry i's start, length and name words (codes as given; a shorter name is ended by 0).
  LibraryWords& Entry(int entry, int start, int length, std::initializer_list<int> name) {
    const std::size_t first = static_cast<std::size_t>(entry) * 11;
    At(first) = static_cast<std::uint16_t>(start);
    At(first + 1) = static_cast<std::uint16_t>(length);
    At(first + 10);
    std::size_t word = first + 3;
    for (const int code : name) At(word++) = static_cast<std::uint16_t>(code);
    return *this;
  }
  LibraryWords& Entry(int entry, int start, int length, std::string_view name) {
    const std::size_t first = static_cast<std::size_t>(entry) * 11;
    Entry(entry, start, length, {});
    for (std::size_t i = 0; i < name.size(); ++i) {
      At(first + 3 + i) = static_cast<std::uint8_t>(name[i]);
    }
    return *this;
  }
  LibraryWords& Entries(int count) {
    At(0) = static_cast<std::uint16_t>(count);
    return *this;
  }
  // Cells from index start on.
  LibraryWords& Cells(std::size_t start, const std::vector<std::uint16_t>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) At(start + i) = cells[i];
    return *this;
  }
};

// A library file's bytes: the header with the data length, then the data.
inline std::string LibraryFileBytes(std::string_view data, std::size_t declared_length) {
  std::string bytes = {'\xFD',
                       0,
                       0,
                       0,
                       0,
                       static_cast<char>(declared_length & 0xFF),
                       static_cast<char>(declared_length >> 8)};
  bytes.append(data);
  return bytes;
}

inline std::string LibraryFileBytes(const std::vector<std::uint16_t>& words) {
  std::string data;
  for (const std::uint16_t word : words) {
    data.push_back(static_cast<char>(word & 0xFF));
    data.push_back(static_cast<char>(word >> 8));
  }
  return LibraryFileBytes(data, data.size());
}

}  // namespace kavelorn::testing
