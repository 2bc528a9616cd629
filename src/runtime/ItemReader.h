// Sequential input: a file taken apart item by item, the items separated by commas and line
// ends, as the row file is read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavelorn::runtime {

// Bytes read one at a time.
class ByteSource {
 public:
  static constexpr int kEnd = -1;
  virtual ~ByteSource() = default;
  // The next byte (0-255) without taking it, or kEnd.
  virtual int Peek() = 0;
  // Takes the next byte.
  virtual void Next() = 0;
  bool AtEnd() { return Peek() == kEnd; }
};

// A numeric item as TextToNumber reads its text: it ends at a blank, a comma or a line end;
// after a blank, further blanks and then one comma or line end go with it. Reading at the end
// of the file is Input past end of file. An item of more characters than a text holds
// (kLongestText) is Out of memory.
double ReadNumericItem(ByteSource& source);
// A numeric item rounded to the nearest integer; Overflow when it does not fit.
std::int16_t ReadInteger16Item(ByteSource& source);
std::int32_t ReadInteger32Item(ByteSource& source);
// A text item: it ends at a comma or a line end and loses its trailing blanks; one that begins
// with a double quote runs to the next double quote, commas and line ends included.
std::string ReadTextItem(ByteSource& source);

}  // namespace kavelorn::runtime
