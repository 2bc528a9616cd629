#include "runtime/ItemReader.h"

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

void StartItem(ByteSource& source) {
  if (source.AtEnd()) throw RuntimeError(ErrorCode::kInputPastEndOfFile);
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
  if (text.size() == kLongestText) throw RuntimeError(ErrorCode::kOutOfMemory);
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

}  // namespace

double ReadNumericItem(ByteSource& source) {
  StartItem(source);
  // Plain digits, as the row file's numbers are, are reckoned as they come; an item with
  // anything else, or with more digits than a double holds exactly, is read from its text.
  char head[kExactDigits];
  std::size_t digits = 0;
  std::int64_t value = 0;
  int byte = source.Peek();
  for (; digits < kExactDigits && byte >= '0' && byte <= '9'; byte = source.Peek()) {
    head[digits++] = static_cast<char>(byte);
    value = value * 10 + (byte - '0');
    source.Next();
  }
  if (digits > 0 && EndsItem(byte)) {
    TakeItemEnd(source, byte);
    return static_cast<double>(value);
  }
  std::string text(head, digits);
  for (; !EndsItem(byte); byte = source.Peek()) {
    Append(text, byte);
    source.Next();
  }
  TakeItemEnd(source, byte);
  return TextToNumber(text);
}

std::int16_t ReadInteger16Item(ByteSource& source) {
  return ToInteger16(ReadNumericItem(source));
}

std::int32_t ReadInteger32Item(ByteSource& source) {
  return ToInteger32(ReadNumericItem(source));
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
