// Byte copies between cell arrays, as a copy between two memory areas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kavelorn::console {

// Copies count bytes one at a time, the words' low bytes first. Direction 0 copies at
// ascending addresses from the given byte offsets on; any other direction at descending
// addresses, the offsets then naming the last bytes of the two areas. The bytes move strictly
// in that order, so a forward copy into an area that begins inside the source repeats the
// source's first bytes. A byte outside either array is Subscript out of range, and nothing is
// copied.
void MoveMemoryBlock(std::span<const std::uint16_t> source, std::size_t source_offset,
                     std::span<std::uint16_t> destination, std::size_t destination_offset,
                     std::size_t count, int direction);

}  // namespace kavelorn::console
