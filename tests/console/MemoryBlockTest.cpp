/*
 * Checks MoveMemoryBlock, which copies bytes between arrays of 16-bit words. It takes the source
 * and its offset, the destination and its offset, a count and a direction, with offsets and count
 * in bytes. Direction 0 copies upward from the offsets; 1 copies downward, so the offsets then
 * name the last bytes. A range that leaves either array raises kOutside and leaves the destination
 * as it was.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "console/MemoryBlock.h"
#include "support/RuntimeErrors.h"

namespace kavelorn::console {
namespace {

constexpr auto kOutside = runtime::ErrorCode::kSubscriptOutOfRange;

TEST(MoveMemoryBlock, AWholeBufferForwardAndNothingForACountOf0) {
  std::vector<std::uint16_t> library(2101);
  std::iota(library.begin(), library.end(), 0);
  std::vector<std::uint16_t> buffer(2001, 0xFFFF);
  MoveMemoryBlock(library, 100 * 2, buffer, 0, 0, 0);
  EXPECT_EQ(buffer[0], 0xFFFF);
  // Byte 200 is word 100 and 4002 bytes are 2001 words, so the copy ends on word 2100, the last
  // one in library.
  MoveMemoryBlock(library, 100 * 2, buffer, 0, 4002, 0);
  EXPECT_EQ(buffer[0], 100);
  EXPECT_EQ(buffer[2000], 2100);
}

TEST(MoveMemoryBlock, BytesMoveOneAtATimeLowByteFirst) {
  const std::vector<std::uint16_t> source{0x1E41, 0x1E42};
  std::vector<std::uint16_t> destination(2, 0);
  MoveMemoryBlock(source, 1, destination, 0, 2, 0);  // an odd offset: high byte, next low byte
  EXPECT_EQ(destination[0], 0x421E);
}

TEST(MoveMemoryBlock, AnOverlappingForwardCopyRepeatsTheFirstBytes) {
  std::vector<std::uint16_t> words{0x0201, 0x0403, 0x0605, 0x0807};
  // Bytes 2 and 3 get 01 and 02 before they are read in their turn as the source for bytes 4 and
  // 5, so the pair runs on to the end.
  MoveMemoryBlock(words, 0, words, 2, 6, 0);
  EXPECT_EQ(words, (std::vector<std::uint16_t>{0x0201, 0x0201, 0x0201, 0x0201}));
}

TEST(MoveMemoryBlock, BackwardFromTheLastBytes) {
  std::vector<std::uint16_t> words{0x0201, 0x0403, 0x0605, 0x0807};
  // Byte 5 goes to byte 7 first and byte 0 to byte 2 last, so each byte is read before it is
  // overwritten.
  MoveMemoryBlock(words, 5, words, 7, 6, 1);  // a backward copy over itself does not repeat
  EXPECT_EQ(words, (std::vector<std::uint16_t>{0x0201, 0x0201, 0x0403, 0x0605}));
}

TEST(MoveMemoryBlock, BackwardIntoAnotherArrayEndsAtTheOffsets) {
  const std::vector<std::uint16_t> source{0x0201, 0x0403, 0x0605, 0x0807};
  std::vector<std::uint16_t> destination(3, 0);
  MoveMemoryBlock(source, 6, destination, 4, 3, 1);  // bytes 4 to 6 into bytes 2 to 4
  EXPECT_EQ(destination, (std::vector<std::uint16_t>{0x0000, 0x0605, 0x0007}));
}

TEST(MoveMemoryBlock, NeverOutsideEitherArray) {
  const std::vector<std::uint16_t> source(10, 7);
  std::vector<std::uint16_t> destination(10, 0);
  EXPECT_EQ(testing::RuntimeErrorOf([&] { MoveMemoryBlock(source, 0, destination, 0, 21, 0); }),
            kOutside);
  // Each array has 20 bytes. Here only the source is too short, 2 + 19 = 21; the next call
  // overruns only the destination, 4 + 18 = 22.
  EXPECT_EQ(testing::RuntimeErrorOf([&] { MoveMemoryBlock(source, 2, destination, 0, 19, 0); }),
            kOutside);
  EXPECT_EQ(testing::RuntimeErrorOf([&] { MoveMemoryBlock(source, 0, destination, 4, 18, 0); }),
            kOutside);
  // Five bytes downward from offset 3 would reach byte -1.
  EXPECT_EQ(testing::RuntimeErrorOf([&] { MoveMemoryBlock(source, 3, destination, 19, 5, 1); }),
            kOutside);
  // The last byte is number 19, so a backward copy cannot start at 20.
  EXPECT_EQ(testing::RuntimeErrorOf([&] { MoveMemoryBlock(source, 20, destination, 19, 1, 1); }),
            kOutside);
  EXPECT_EQ(destination, std::vector<std::uint16_t>(10, 0)) << "nothing copied";
  MoveMemoryBlock(source, 0, destination, 0, 20, 0);
  EXPECT_EQ(destination, source);
}

}  // namespace
}  // namespace kavelorn::console
