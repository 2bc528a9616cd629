// Sequential input: a file taken apart item by item, the items separated by commas and line
// ends, as the row file is read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kavelorn::runtime {

// Bytes read one at a time, from the stretch of them the source offers, read in place; the
// source is asked again only when the stretch is used up.
class ByteSource {
 public:
  static constexpr int kEnd = -1;
  virtual ~ByteSource() = default;
  // The next byte (0-255) without taking it, or kEnd.
  int Peek() { return next_ != end_ ? static_cast<std::uint8_t>(*next_) : Refill(); }
  // Takes the byte Peek gave.
  void Next() { ++next_; }
  bool AtEnd() { return Peek() == kEnd; }
  // The bytes offered and not yet taken, to be read in place; Take(count) takes the first count.
  std::string_view Offered() const { return {next_, static_cast<std::size_t>(end_ - next_)}; }
  void Take(std::size_t count) { next_ += count; }

 protected:
  // The bytes that come next.
  void Offer(const char* begin, const char* end) {
    next_ = begin;
    end_ = end;
  }
  const char* next() const { return next_; }

 private:
  // Called when every byte offered is taken: offers more and gives the first, or gives kEnd.
  virtual int Refill() = 0;

  const char* next_ = nullptr;
  const char* end_ = nullptr;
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
