// The screen library: the file of finished screen pictures (laid out as LibraryLayout.h says),
// the lookup of a screen by name and the copy of its cells into the screen buffer.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kavelorn::screens {

// The name the library file always has.
inline constexpr const char* kScreenLibraryFile = "KAVELORN.QSL";

// One screen of cells as the display holds them, word n the cell at row n / 80 + 1, column
// n % 80 + 1; the last word is never shown.
inline constexpr int kScreenBufferWords = 2001;
using ScreenBuffer = std::array<std::uint16_t, kScreenBufferWords>;

class ScreenLibrary {
 public:
  // A library without screens: two words of 0.
  ScreenLibrary() : words_(2, 0) {}
  explicit ScreenLibrary(std::vector<std::uint16_t> words) : words_(std::move(words)) {}

  // The highest word index.
  int HighestIndex() const { return static_cast<int>(words_.size()) - 1; }
  // The word at an index, as a signed number; past the last word is Subscript out of range.
  std::int16_t Word(long index) const;
  std::span<const std::uint16_t> words() const { return words_; }

 private:
  std::vector<std::uint16_t> words_;
};

// Reads the library file from the first of the folders that holds it into library. False, and
// the library unchanged, when none holds it.
bool LoadScreenLibrary(std::span<const std::filesystem::path> folders, ScreenLibrary& library);
// A library file's words: as many as half the file's length and two more, to the nearest
// whole number, the data laid in from word 0. A file shorter than its header says is Bad file
// mode; one too long for 16-bit indices to reach its words is Out of memory.
ScreenLibrary ReadScreenLibrary(const std::filesystem::path& file);

// The name of entry i (from 1), from its own name words, without trailing blanks. A name word
// outside 0-255 is Illegal function call.
std::string EntryName(const ScreenLibrary& library, long entry);

// The number (from 1) of the first entry named name, or nothing. The leading blanks of name
// are removed in the caller's variable; its trailing blanks stay, those of entry names do not.
std::optional<int> FindScreen(std::string& name, const ScreenLibrary& library);

// Copies the cells of the screen named name into the buffer from word 0 on; words past its
// length keep what they held. False, and the buffer unchanged, when no entry has the name. An
// entry whose cells lie outside the library or do not fit the buffer is Subscript out of range.
bool CopyScreenToBuffer(std::string& name, const ScreenLibrary& library, ScreenBuffer& buffer);

}  // namespace kavelorn::screens
