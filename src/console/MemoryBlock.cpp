#include "console/MemoryBlock.h"

#include <bit>
#include <cstring>
#include <type_traits>

#include "runtime/RuntimeError.h"

namespace kavelorn::console {
namespace {

std::uint8_t ByteAt(std::span<const std::uint16_t> words, std::size_t offset) {
  return static_cast<std::uint8_t>(words[offset / 2] >> (offset % 2 * 8));
}

void SetByte(std::span<std::uint16_t> words, std::size_t offset, std::uint8_t byte) {
  const unsigned shift = offset % 2 * 8;
  auto& word = words[offset / 2];
  word = static_cast<std::uint16_t>((word & ~(0xFFu << shift)) | unsigned{byte} << shift);
}

// Whether count bytes from offset on (or, going down, up to offset) lie inside the words.
bool Inside(std::size_t words, std::size_t offset, std::size_t count, bool forward) {
  const std::size_t bytes = words * 2;
  return forward ? offset <= bytes && count <= bytes - offset
                 : offset < bytes && count <= offset + 1;
}

// The bytes a move touches, from the lowest: count bytes from offset, or up to it going down.
template <typename Word>
auto* LowestByte(std::span<Word> words, std::size_t offset, std::size_t count, bool forward) {
  using Byte = std::conditional_t<std::is_const_v<Word>, const unsigned char, unsigned char>;
  return reinterpret_cast<Byte*>(words.data()) + (forward ? offset : offset + 1 - count);
}

}  // namespace

void MoveMemoryBlock(std::span<const std::uint16_t> source, std::size_t source_offset,
                     std::span<std::uint16_t> destination, std::size_t destination_offset,
                     std::size_t count, int direction) {
  if (count == 0) return;
  const bool forward = direction == 0;
  if (!Inside(source.size(), source_offset, count, forward) ||
      !Inside(destination.size(), destination_offset, count, forward)) {
    throw runtime::RuntimeError(runtime::ErrorCode::kSubscriptOutOfRange);
  }
  // Bytes that do not overlap may move at once where memory holds a word's low byte first,
  // as the PC did; overlapping ones move one at a time, as the PC moved them.
  const auto* lowest_from = LowestByte(source, source_offset, count, forward);
  auto* lowest_to = LowestByte(destination, destination_offset, count, forward);
  if (std::endian::native == std::endian::little &&
      (lowest_from + count <= lowest_to || lowest_to + count <= lowest_from)) {
    std::memcpy(lowest_to, lowest_from, count);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t from = forward ? source_offset + i : source_offset - i;
    const std::size_t to = forward ? destination_offset + i : destination_offset - i;
    SetByte(destination, to, ByteAt(source, from));
  }
}

}  // namespace kavelorn::console
