/*
 * Finds the library file, unpacks it into 16-bit words and copies a named screen's cells into the
 * buffer. A new library takes the old one's place only after the whole file has been read, so a
 * read that throws leaves the old one as it was. Lookups walk the directory from entry 1 and fetch
 * its words through a bounds check, so an entry that runs past the last word throws.
 */
#include "screens/ScreenLibrary.h"

#include <system_error>

#include "console/MemoryBlock.h"
#include "runtime/MemoryImage.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "screens/LibraryLayout.h"

namespace kavelorn::screens {
namespace {

using runtime::ErrorCode;
using runtime::RuntimeError;

using namespace layout;

std::optional<std::filesystem::path> FindLibraryFile(
    std::span<const std::filesystem::path> folders) {
  for (const auto& folder : folders) {
    std::error_code error;
    auto path = folder / kScreenLibraryFile;
    // A folder that cannot be examined sets error and is passed over like one without the file.
    if (std::filesystem::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

}  // namespace

std::int16_t ScreenLibrary::Word(long index) const {
  if (index < 0 || index > HighestIndex()) throw RuntimeError(ErrorCode::kSubscriptOutOfRange);
  // Words from 0x8000 up come out negative, 0xFFFF as -1; callers test for that.
  return static_cast<std::int16_t>(words_[static_cast<std::size_t>(index)]);
}

bool LoadScreenLibrary(std::span<const std::filesystem::path> folders, ScreenLibrary& library) {
  const auto path = FindLibraryFile(folders);
  if (!path) return false;
  library = ReadScreenLibrary(*path);
  return true;
}

ScreenLibrary ReadScreenLibrary(const std::filesystem::path& file) {
  runtime::MemoryImage image(file);
  // A length of 100 makes 52 the highest index, so 53 words are held, the spare ones 0.
  const double highest = runtime::RoundToNearest(static_cast<double>(image.Length()) / 2 + 2);
  if (highest > kHighestWordIndex) throw RuntimeError(ErrorCode::kOutOfMemory);
  std::vector<std::uint16_t> words(static_cast<std::size_t>(highest) + 1, 0);
  const std::vector<std::uint8_t> data = image.LoadData();
  if (data.size() > words.size() * 2) throw RuntimeError(ErrorCode::kSubscriptOutOfRange);
  for (std::size_t byte = 0; byte < data.size(); ++byte) {
    // Low byte first: byte 6 fills the low half of word 3, byte 7 its high half.
    words[byte / 2] |= static_cast<std::uint16_t>(data[byte] << (byte % 2 * 8));
  }
  return ScreenLibrary(std::move(words));
}

std::string EntryName(const ScreenLibrary& library, long entry) {
  std::string name;
  for (long word = 0; word < kNameWords; ++word) {
    const int code = library.Word(EntryWord(entry) + kNameWord + word);
    if (code == 0) break;
    if (code > 0xFF || code < 0) throw RuntimeError(ErrorCode::kIllegalFunctionCall);
    name.push_back(static_cast<char>(code));
  }
  return runtime::TrimRight(name);
}

std::optional<int> FindScreen(std::string& name, const ScreenLibrary& library) {
  name = runtime::TrimLeft(name);
  const int entries = library.Word(0);
  for (int entry = 1; entry <= entries; ++entry) {
    // A stored name that begins with a blank never matches, since name has lost its leading
    // blanks.
    if (EntryName(library, entry) == name) return entry;
  }
  return std::nullopt;
}

bool CopyScreenToBuffer(std::string& name, const ScreenLibrary& library, ScreenBuffer& buffer) {
  const auto entry = FindScreen(name, library);
  if (!entry) return false;
  const long start = library.Word(EntryWord(*entry) + kStartWord);
  const long length = library.Word(EntryWord(*entry) + kLengthWord);
  library.Word(EntryWord(*entry) + kReservedWord);
  if (start < 0 || start > library.HighestIndex() || length < 0) {
    throw RuntimeError(ErrorCode::kSubscriptOutOfRange);
  }
  // Offsets and length are in bytes: start 100 and length 80 copy 160 bytes from byte 200.
  console::MoveMemoryBlock(library.words(), static_cast<std::size_t>(start) * 2, buffer, 0,
                           static_cast<std::size_t>(length) * 2, 0);
  return true;
}

}  // namespace kavelorn::screens
