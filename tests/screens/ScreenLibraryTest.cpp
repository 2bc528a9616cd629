/*
 * Checks how the screen library is loaded from its file, how a screen is found by name in its
 * directory, and how its cells are copied into a buffer. Loading turns the bytes after a 7-byte
 * header into 16-bit words; an entry among those words gives a start, a length and a name, and the
 * start and length select the words to copy. Most tests of searching and copying build the words
 * directly with LibraryWords and need no file. Impossible sizes and positions must end in a
 * runtime error, while a missing file or name is an ordinary result.
 */
#include <gtest/gtest.h>

#include <array>

#include "screens/ScreenLibrary.h"
#include "support/LibraryFiles.h"
#include "support/RuntimeErrors.h"
#include "support/TestMachine.h"

namespace kavelorn::screens {
namespace {

using runtime::ErrorCode;
using testing::LibraryFileBytes;
using testing::LibraryWords;
using testing::RuntimeErrorOf;

// A library with its file in a folder of its own.
class ScreenLibraryTest : public ::testing::Test {
 protected:
  void Write(std::string_view bytes) {
    testing::WriteFile(folder.path / kScreenLibraryFile, bytes);
  }
  bool Load() {
    const std::array folders = {folder.path};
    return LoadScreenLibrary(folders, library);
  }
  std::optional<ErrorCode> LoadError() {
    // Drops the result of Load, so nullopt says only that no runtime error was raised.
    return RuntimeErrorOf([this] { Load(); });
  }
  // Takes the name by value because FindScreen shortens the string it is given.
  std::optional<int> Find(std::string name) { return FindScreen(name, library); }

  testing::TemporaryFolder folder;
  ScreenLibrary library;
};

// The highest index is half the file length plus 2, with halves going to the even number: 7 / 2 +
// 2 = 5.5 gives 6, and 9 / 2 + 2 = 6.5 gives 6 as well.
TEST_F(ScreenLibraryTest, TheHighestIndexComesFromTheFileLengthHalvesToEven) {
  struct Case {
    std::size_t data_bytes;
    int highest_index;
  };
  // File lengths 7, 9, 11 and 13: 5.5 + 2, 6.5 + 2 (to 6), 7.5 + 2, 8.5 + 2 (to 8).
  for (const Case& c : {Case{0, 6}, Case{2, 6}, Case{4, 8}, Case{6, 8}}) {
    Write(LibraryFileBytes(std::string(c.data_bytes, '\0'), c.data_bytes));
    ASSERT_TRUE(Load());
    EXPECT_EQ(library.HighestIndex(), c.highest_index) << c.data_bytes << " data bytes";
  }
}

TEST_F(ScreenLibraryTest, AnEmptyLibraryLoadsAndFindsNothing) {
  Write(LibraryFileBytes("", 0));
  ASSERT_TRUE(Load());
  EXPECT_EQ(library.HighestIndex(), 6);
  // The words reach beyond the data, and those the file does not fill read as zero.
  for (int index = 0; index <= 6; ++index) EXPECT_EQ(library.Word(index), 0);
  EXPECT_EQ(Find("KV0"), std::nullopt);
  // An empty name can match an entry whose name is empty, but here there are no entries.
  EXPECT_EQ(Find(""), std::nullopt);
}

TEST_F(ScreenLibraryTest, DataLiesFromWordZeroLittleEndianAndBytesPastItAreNotRead) {
  // Three data bytes declared: word 1 gets its low byte only; the two bytes after are ignored.
  Write(LibraryFileBytes("\x34\x12\xCD\xEE\xFF", 3));
  ASSERT_TRUE(Load());
  // The low byte comes first: 34 12 is 0x1234.
  EXPECT_EQ(library.Word(0), 0x1234);
  EXPECT_EQ(library.Word(1), 0x00CD);
  EXPECT_EQ(library.Word(2), 0);
  EXPECT_EQ(RuntimeErrorOf([this] { library.Word(library.HighestIndex() + 1); }),
            ErrorCode::kSubscriptOutOfRange);
}

TEST_F(ScreenLibraryTest, AMissingFileLeavesTheLibraryAsItWas) {
  EXPECT_FALSE(Load());
  // A library never loaded already has words 0 and 1, both zero.
  EXPECT_EQ(library.HighestIndex(), 1);
  EXPECT_EQ(library.Word(0), 0);
}

TEST_F(ScreenLibraryTest, TheFirstFolderThatHoldsTheFileIsRead) {
  testing::TemporaryFolder empty, second;
  testing::WriteFile(second.path / kScreenLibraryFile, LibraryFileBytes({7}));
  std::filesystem::create_directory(empty.path / kScreenLibraryFile);  // a folder, not a file
  // The first folder has something under the right name, but it is a directory, so the search goes
  // on to the second.
  const std::array folders = {empty.path, second.path};
  ASSERT_TRUE(LoadScreenLibrary(folders, library));
  EXPECT_EQ(library.Word(0), 7);
}

TEST_F(ScreenLibraryTest, MalformedFilesEndInTheirRunTimeError) {
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<ErrorCode> error;
  };
  // The array is sized by the file's length, not by the length its header declares: the last two
  // cases both declare 65523 bytes. 65530 / 2 + 2 = 32767 still fits, while 65531 / 2 + 2 =
  // 32767.5 rounds to 32768 and does not.
  const Case cases[] = {
      {"shorter than the header", std::string("\xFD\0\0\0\0", 5), ErrorCode::kBadFileMode},
      {"fewer data bytes than declared", LibraryFileBytes("abcd", 10), ErrorCode::kBadFileMode},
      {"65,530 bytes, the largest index 32,767", LibraryFileBytes(std::string(65523, '\0'), 65523),
       std::nullopt},
      {"65,531 bytes, one index too many", LibraryFileBytes(std::string(65524, '\0'), 65523),
       ErrorCode::kOutOfMemory},
  };
  for (const Case& c : cases) {
    Write(c.bytes);
    EXPECT_EQ(LoadError(), c.error) << c.what;
  }
}

TEST_F(ScreenLibraryTest, NamesAreComparedExactlyAfterTheWantedNamesLeadingBlanks) {
  // Entries 5 and 6 share a name, and the lower one wins. Entry 2 matches "KV2" because its name
  // stops at the zero and the blanks before that do not count. Entry 8 is out of reach: the wanted
  // name loses its leading blanks but the stored one keeps its own, so they can never agree.
  library = ScreenLibrary(LibraryWords()
                              .Entries(8)
                              .Entry(1, 0, 0, "KV10")
                              .Entry(2, 0, 0, {'K', 'V', '2', ' ', ' ', 0, 'X'})
                              .Entry(3, 0, 0, "ABCDEFGH")
                              .Entry(4, 0, 0, "")
                              .Entry(5, 0, 0, "KV0")
                              .Entry(6, 0, 0, "KV0")
                              .Entry(7, 0, 0, "kv7")
                              .Entry(8, 0, 0, " KV8")
                              .words);
  struct Case {
    std::string wanted;
    std::optional<int> entry;
  };
  const Case cases[] = {
      {"KV0", 5},
      {" KV0", 5},
      {"   KV0", 5},
      {"KV0 ", std::nullopt},
      {"kv0", std::nullopt},
      {"KV2", 2},
      {"KV1", std::nullopt},
      {"ABCDEFGH", 3},
      {"ABCDEFGHI", std::nullopt},
      {"", 4},
      {"KV7", std::nullopt},
      {"KV8", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.wanted), c.entry) << '"' << c.wanted << '"';

  std::string name = "  KV0 ";
  FindScreen(name, library);
  EXPECT_EQ(name, "KV0 ") << "the caller's variable loses its leading blanks only";
}

TEST_F(ScreenLibraryTest, DirectoryWordsOutOfReachAreErrorsNeverReads) {
  struct Case {
    const char* what;
    LibraryWords words;
    const char* wanted;
    std::optional<ErrorCode> error;
  };
  // The search reads the directory only as far as it needs to, and so meets a bad word only if it
  // gets there. In a library of three entries with just the first present, "A" does not match and
  // the step to entry 2 runs off the words, whereas "KV0" matches at entry 1 and ends the search.
  // Name words are signed, so 0xFFFF is -1, outside the 0 to 255 of a character.
  const Case cases[] = {
      {"a name word above 255", LibraryWords().Entries(1).Entry(1, 0, 0, {'K', 256}), "KV0",
       ErrorCode::kIllegalFunctionCall},
      {"a negative name word", LibraryWords().Entries(1).Entry(1, 0, 0, {0xFFFF}), "KV0",
       ErrorCode::kIllegalFunctionCall},
      {"a word past the end of its name is not read",
       LibraryWords().Entries(1).Entry(1, 0, 0, {'K', 'V', '0', 0, 999}), "KV0", std::nullopt},
      {"more entries than words", LibraryWords().Entries(3).Entry(1, 0, 0, "A"), "KV0",
       ErrorCode::kSubscriptOutOfRange},
      {"entries after the match are not read", LibraryWords().Entries(3).Entry(1, 0, 0, "KV0"),
       "KV0", std::nullopt},
      {"no entries at all: a negative count", LibraryWords().Entries(-5), "KV0", std::nullopt},
  };
  for (const Case& c : cases) {
    library = ScreenLibrary(c.words.words);
    // Only the error is compared; whether the name was found does not matter here.
    EXPECT_EQ(RuntimeErrorOf([&] { Find(c.wanted); }), c.error) << c.what;
  }
}

// The buffer, filled with a mark so that a change shows.
class CopyScreenTest : public ScreenLibraryTest {
 protected:
  void SetUp() override { buffer.fill(0x0E2A); }
  bool Copy(const LibraryWords& words, std::string name = "KV0") {
    // Replaces the library on every call, so nothing carries over from an earlier copy except the
    // buffer.
    library = ScreenLibrary(words.words);
    return CopyScreenToBuffer(name, library, buffer);
  }
  ScreenBuffer buffer{};
};

TEST_F(CopyScreenTest, AScreenOfTwentyLinesReplacesLinesOneToTwentyOnly) {
  const std::vector<std::uint16_t> cells(1600, 0x1F41);
  ASSERT_TRUE(Copy(LibraryWords().Entries(1).Entry(1, 22, 1600, "KV0").Cells(22, cells)));
  EXPECT_EQ(buffer[0], 0x1F41);
  EXPECT_EQ(buffer[1599], 0x1F41);
  EXPECT_EQ(buffer[1600], 0x0E2A) << "line 21 keeps the screen shown before";
  EXPECT_EQ(buffer[2000], 0x0E2A);
}

TEST_F(CopyScreenTest, ALengthOfZeroIsFoundAndCopiesNothingAndAMissingNameNeither) {
  const auto before = buffer;
  // Success means the entry was found, not that any cell was copied.
  EXPECT_TRUE(Copy(LibraryWords().Entries(1).Entry(1, 11, 0, "KV0")));
  EXPECT_EQ(buffer, before);
  EXPECT_FALSE(Copy(LibraryWords().Entries(1).Entry(1, 11, 5, "KV1")));
  EXPECT_EQ(buffer, before);
}

TEST_F(CopyScreenTest, EntriesReachingOutsideTheArraysAreSubscriptErrorsAndCopyNothing) {
  struct Case {
    const char* what;
    int start;
    int length;
    std::size_t library_words;
  };
  // With 30 words the last index is 29. A start of 40 fails even with nothing to copy, and 20 + 11
  // - 1 = 30 is one too far. The last case ends at 12 + 2002 - 1 = 2013, well inside 2100 words,
  // so it is the buffer of 2001 cells that refuses it.
  const Case cases[] = {
      {"a negative start", -1, 2, 30},
      {"a start past the last word", 40, 0, 30},
      {"cells past the last word", 20, 11, 30},
      {"a negative length", 12, -2, 30},
      {"more cells than the buffer holds", 12, 2002, 2100},
  };
  for (const Case& c : cases) {
    LibraryWords words = LibraryWords().Entries(1).Entry(1, c.start, c.length, "KV0");
    // Reaching for the last word makes the library that long.
    words.At(c.library_words - 1);
    const auto before = buffer;
    EXPECT_EQ(RuntimeErrorOf([&] { Copy(words); }), ErrorCode::kSubscriptOutOfRange) << c.what;
    // The bounds must be checked before the first cell is written, or part of a picture would be
    // left behind.
    EXPECT_EQ(buffer, before) << c.what;
  }
  LibraryWords fits = LibraryWords().Entries(1).Entry(1, 12, 2001, "KV0");
  // 12 + 2001 - 1 = 2012 is the last word the copy needs, so both the library and the buffer are
  // used to their very end.
  fits.At(12 + 2001 - 1);
  EXPECT_TRUE(Copy(fits)) << "the whole buffer, to the last word of the library";
}

}  // namespace
}  // namespace kavelorn::screens
