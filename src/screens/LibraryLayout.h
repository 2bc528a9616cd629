// The layout of the screen library file, shared by the program and the tool that makes it.
//
// The file is a memory image (runtime/MemoryImage.h) whose data are 16-bit little-endian
// words; the type byte and the load segment and offset are not used. Word 0 is
// the number of directory entries, words 1 to 10 are reserved; entry i (from 1) is the eleven
// words from 11*i: the index of the screen's first cell word, its length in cells, a reserved
// word and the name, one CP437 code a word, ended by a word of 0 unless it is eight long. A
// cell word is the character in the low byte and the attribute in the high byte.
#pragma once

namespace kavelorn::screens::layout {

inline constexpr long kEntryWords = 11;
inline constexpr long kStartWord = 0;
inline constexpr long kLengthWord = 1;
inline constexpr long kReservedWord = 2;
inline constexpr long kNameWord = 3;
inline constexpr long kNameWords = 8;
// The program reads the file as an array with a signed 16-bit index: no word, and no screen's
// count of cells, may lie beyond this.
inline constexpr long kHighestWordIndex = 32767;

// The first word of entry i.
constexpr long EntryWord(long entry) {
  return entry * kEntryWords;
}

}  // namespace kavelorn::screens::layout
