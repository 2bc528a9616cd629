#include "runtime/ItemReader.h"

#include <limits>

#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

namespace kavelorn::runtime {
namespace {

constexpr int kBlank = ' ';
constexpr int kComma = ',';
constexpr int kQuote = '"';
constexpr int kCarriageReturn = '\r';
constexpr int kLineFeed = '\n';

bool IsLineEnd(int byte) {
  return byte == kCarriageReturn || byte == kLineFeed;
}

[[noreturn]] void Throw(ErrorCode code) {
  throw RuntimeError(code);
}

void StartItem(ByteSource& source) {
  if (source.AtEnd()) Throw(ErrorCode::kInputPastEndOfFile);
  while (source.Peek() == kBlank) source.Next();
}

// Takes a line end: CR with the LF after it, or a lone LF.
void TakeLineEnd(ByteSource& source) {
  if (source.Peek() == kCarriageReturn) source.Next();
  if (source.Peek() == kLineFeed) source.Next();
}

// Takes the comma or line end that ends an item, if one is next.
void TakeSeparator(ByteSource& source) {
  if (source.Peek() == kComma) {
    source.Next();
  } else if (IsLineEnd(source.Peek())) {
    TakeLineEnd(source);
  }
}

// Adds a character to an item's text; an item longer than a text can be is Out of memory, found
// before more than that is held.
void Append(std::string& text, int byte) {
  if (text.size() == kLongestText) Throw(ErrorCode::kOutOfMemory);
  text.push_back(static_cast<char>(byte));
}

// After an item that ended at a blank: the blanks, then a comma or line end, go with it.
void TakeTrailingBlanks(ByteSource& source) {
  while (source.Peek() == kBlank) source.Next();
  TakeSeparator(source);
}

bool EndsItem(int byte) {
  return byte == kBlank || byte == kComma || IsLineEnd(byte) || byte == ByteSource::kEnd;
}

// Takes what ends an item, the byte given being next: after a blank, the blanks and then a
// comma or line end go with it.
void TakeItemEnd(ByteSource& source, int byte) {
  if (byte == kBlank) {
    TakeTrailingBlanks(source);
  } else {
    TakeSeparator(source);
  }
}

// What ReadPlainInPlace gives for an item it does not read, whose value can be none.
constexpr std::int64_t kNotPlain = -1;
// The most decimal digits a plain item read in place has: its number is then exact in a double.
constexpr std::size_t kExactDigits = 15;

// A plain item, as the row file's numbers are, read in place when the stretch on offer holds
// all of it and what ends it: blanks, up to kExactDigits digits, then a comma or a line end, or
// blanks and then one of those or the next item. Its value, with that much taken; kNotPlain,
// with nothing taken, for anything else, which is then read a byte at a time.
std::int64_t ReadPlainInPlace(ByteSource& source) {
  const std::string_view bytes = source.Offered();
  const auto at_blank = [&](std::size_t at) { return at < bytes.size() && bytes[at] == kBlank; };
  std::size_t at = 0;
  while (at_blank(at)) ++at;
  const std::size_t first = at;
  std::int64_t value = 0;
  for (; at < bytes.size() && at - first < kExactDigits && bytes[at] >= '0' && bytes[at] <= '9';
       ++at) {
    value = value * 10 + (bytes[at] - '0');
  }
  const bool blank_after = at_blank(at);
  while (at_blank(at)) ++at;
  // What ends the item may come with the next stretch.
  if (at == first || at == bytes.size()) return kNotPlain;
  if (bytes[at] == kComma || bytes[at] == kLineFeed) {
    ++at;
  } else if (bytes[at] == kCarriageReturn) {
    if (++at == bytes.size()) return kNotPlain;
    if (bytes[at] == kLineFeed) ++at;
  } else if (!blank_after) {
    return kNotPlain;
  }
  source.Take(at);
  return value;
}

// A numeric item's text, read a byte at a time.
std::string ReadNumericText(ByteSource& source) {
  StartItem(source);
  std::string text;
  int byte = source.Peek();
  for (; !EndsItem(byte); byte = source.Peek()) {
    Append(text, byte);
    source.Next();
  }
  TakeItemEnd(source, byte);
  return text;
}

// A numeric item rounded to the nearest Integer by to_integer; plain digits are whole already.
template <typename Integer>
Integer ReadIntegerItem(ByteSource& source, Integer (*to_integer)(double)) {
  const std::int64_t plain = ReadPlainInPlace(source);
  if (plain == kNotPlain) return to_integer(TextToNumber(ReadNumericText(source)));
  if (plain > std::numeric_limits<Integer>::max()) Throw(ErrorCode::kOverflow);
  return static_cast<Integer>(plain);
}

}  // namespace

double ReadNumericItem(ByteSource& source) {
  const std::int64_t plain = ReadPlainInPlace(source);
  return plain == kNotPlain ? TextToNumber(ReadNumericText(source)) : static_cast<double>(plain);
}

std::int16_t ReadInteger16Item(ByteSource& source) {
  return ReadIntegerItem(source, ToInteger16);
}

std::int32_t ReadInteger32Item(ByteSource& source) {
  return ReadIntegerItem(source, ToInteger32);
}

std::string ReadTextItem(ByteSource& source) {
  StartItem(source);
  std::string text;
  if (source.Peek() == kQuote) {
    source.Next();
    for (int byte = source.Peek(); byte != ByteSource::kEnd && byte != kQuote;
         byte = source.Peek()) {
      Append(text, byte);
      source.Next();
    }
    if (source.Peek() == kQuote) source.Next();
    TakeTrailingBlanks(source);
    return text;
  }
  for (int byte = source.Peek(); byte != ByteSource::kEnd; byte = source.Peek()) {
    if (byte == kComma || IsLineEnd(byte)) {
      TakeSeparator(source);
      break;
    }
    Append(text, byte);
    source.Next();
  }
  const auto last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

}  // namespace kavelorn::runtime
