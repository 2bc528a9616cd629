/*
 * Converts between a library's contents and its bytes. Building lays out a word array, with the
 * count, the directory and then the cells, and puts the header before it. Unpacking reads the
 * directory back with bounds checks, builds the result again and compares it with the input. That
 * comparison is what refuses gaps, reordered cells, a wrong length in the header or extra bytes,
 * so whatever BuildLibrary writes decides what UnpackLibrary accepts.
 */
#include "LibraryFile.h"

#include "runtime/MemoryImage.h"
#include "screens/LibraryLayout.h"

namespace kavelorn::screenlib {
namespace {

using namespace screens::layout;

// The longest file whose last word a 16-bit index still reaches.
constexpr std::size_t kLargestFile = 65530;
// Words 1 to 10 are written as zero and not read back, so a file with anything else there fails
// the comparison in UnpackLibrary.
constexpr std::size_t kDirectoryStart = 11;

// Low byte first: 34 12 is 0x1234. A byte past the end counts as 0, so a file with no data gives a
// count of 0 and is then refused for lacking the 11 words before the directory.
std::uint16_t WordAt(std::string_view data, std::size_t word) {
  const auto byte = [&](std::size_t at) {
    return at < data.size() ? static_cast<std::uint8_t>(data[at]) : 0;
  };
  return static_cast<std::uint16_t>(byte(2 * word) | byte(2 * word + 1) << 8);
}

void PutWord(std::string& out, std::uint16_t word) {
  out.push_back(static_cast<char>(word & 0xFF));
  out.push_back(static_cast<char>(word >> 8));
}

}  // namespace

std::string BuildLibrary(const LibraryContents& library) {
  const std::size_t count = library.screens.size();
  std::vector<std::uint16_t> words(kDirectoryStart + count * kEntryWords, 0);
  words[0] = static_cast<std::uint16_t>(count);
  for (std::size_t i = 0; i < count; ++i) {
    const ScreenPicture& screen = library.screens[i];
    const std::size_t entry = static_cast<std::size_t>(EntryWord(static_cast<long>(i) + 1));
    // Tested before the two casts below, so that a start or length too large is refused and not
    // cut to 16 bits.
    if (words.size() > kHighestWordIndex || screen.cells.size() > kHighestWordIndex) {
      throw LibraryError("the library is too large for the program to load");
    }
    // The cells are appended at the present end of the array, so its size before the insert is
    // their start. The insert has to stay last.
    words[entry + kStartWord] = static_cast<std::uint16_t>(words.size());
    words[entry + kLengthWord] = static_cast<std::uint16_t>(screen.cells.size());
    // A shorter name leaves zero words behind it, which is how UnpackLibrary finds its end.
    for (std::size_t c = 0; c < screen.name.size() && c < kNameWords; ++c) {
      words[entry + kNameWord + c] = static_cast<std::uint8_t>(screen.name[c]);
    }
    words.insert(words.end(), screen.cells.begin(), screen.cells.end());
  }
  const std::size_t data_bytes = words.size() * 2;
  // With the 7-byte header this leaves room for 32761 words, 65522 bytes, so the length written
  // below fits its 16 bits.
  if (runtime::kMemoryImageHeaderBytes + data_bytes > kLargestFile) {
    throw LibraryError("the library is " +
                       std::to_string(runtime::kMemoryImageHeaderBytes + data_bytes) +
                       " bytes, more than the 65530 the program can load");
  }
  std::string out;
  out.push_back(static_cast<char>(library.header.type));
  PutWord(out, library.header.segment);
  PutWord(out, library.header.offset);
  PutWord(out, static_cast<std::uint16_t>(data_bytes));
  for (const std::uint16_t word : words) PutWord(out, word);
  return out;
}

LibraryContents UnpackLibrary(std::string_view bytes) {
  if (bytes.size() < runtime::kMemoryImageHeaderBytes) {
    throw LibraryError("shorter than the 7-byte header");
  }
  const std::string_view header = bytes.substr(0, runtime::kMemoryImageHeaderBytes);
  const std::string_view data = bytes.substr(runtime::kMemoryImageHeaderBytes);
  LibraryContents library;
  // The type is byte 0; cutting it off puts the segment and the offset at words 0 and 1 of the
  // rest.
  library.header = {static_cast<std::uint8_t>(header[0]), WordAt(header.substr(1), 0),
                    WordAt(header.substr(1), 1)};
  const auto words = data.size() / 2;
  const auto count = static_cast<std::int16_t>(WordAt(data, 0));
  // The sign is tested first, because a negative count would become a huge one in the cast.
  if (count < 0 || kDirectoryStart + static_cast<std::size_t>(count) * kEntryWords > words) {
    throw LibraryError("its directory of " + std::to_string(count) + " entries does not fit");
  }
  for (long i = 1; i <= count; ++i) {
    const auto entry = static_cast<std::size_t>(EntryWord(i));
    const std::size_t start = WordAt(data, entry + kStartWord);
    const std::size_t length = WordAt(data, entry + kLengthWord);
    // The sum is made in size_t, so two 16-bit values cannot wrap round and slip under the limit.
    if (start + length > words) {
      throw LibraryError("the cells of entry " + std::to_string(i) + " lie past its end");
    }
    ScreenPicture screen;
    for (std::size_t c = 0; c < kNameWords; ++c) {
      const std::uint16_t code = WordAt(data, entry + kNameWord + c);
      if (code == 0) break;
      if (code > 0xFF)
        throw LibraryError("the name of entry " + std::to_string(i) + " holds " +
                           std::to_string(code));
      screen.name.push_back(static_cast<char>(code));
    }
    for (std::size_t c = 0; c < length; ++c) screen.cells.push_back(WordAt(data, start + c));
    library.screens.push_back(std::move(screen));
  }
  std::string rebuilt;
  try {
    rebuilt = BuildLibrary(library);
  } catch (const LibraryError&) {
    // An empty result differs from the input at byte 0, so a file too large to build gets the
    // message below.
    rebuilt.clear();
  }
  if (rebuilt != bytes) {
    // If one is the beginning of the other, this stops at the length of the shorter.
    std::size_t at = 0;
    while (at < rebuilt.size() && at < bytes.size() && rebuilt[at] == bytes[at]) ++at;
    throw LibraryError("not laid out as screenlib writes libraries (first difference at byte " +
                       std::to_string(at) +
                       "), so it cannot be unpacked byte for byte; "
                       "screenlib check describes it");
  }
  return library;
}

}  // namespace kavelorn::screenlib
