/*
 * Checks how batches of console key events become keys and pastes. Text sent by a terminal arrives
 * as UTF-16 units without a virtual key; what stands between the marks ESC [200~ and ESC [201~
 * becomes one Paste, and the rest becomes keys. Decoded keeps one ConsoleInput over several reads,
 * since a paste may run on into the next read, while a start mark cut off there is given out as
 * typed keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp437.h"
#include "platform/PasteCases.h"
#include "platform/PastedText.h"
#include "platform/PcKeys.h"
#include "platform/windows/ConsoleInput.h"
#include "support/TestMachine.h"

namespace kavelorn::platform::windows {
namespace {

using namespace keys;

constexpr std::uint16_t kVkEscape = 0x1B;

// Characters as a console that speaks the terminals' language sends them: no virtual key, UTF-16.
std::vector<ConsoleKey> Sent(std::u32string_view text) {
  std::vector<ConsoleKey> events;
  for (const char32_t c : text) {
    if (c < 0x10000) {
      events.push_back({0, c, 0});
    } else {
      // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, give 0xD83D and its lower ten,
      // 0x200, give 0xDE00.
      events.push_back({0, 0xD800 + ((c - 0x10000) >> 10), 0});
      events.push_back({0, 0xDC00 + ((c - 0x10000) & 0x3FF), 0});
    }
  }
  return events;
}

std::u32string Marked(std::u32string_view text) {
  return std::u32string(U"\x1b[200~") + std::u32string(text) + U"\x1b[201~";
}

std::vector<Input> Decoded(std::initializer_list<std::vector<ConsoleKey>> reads) {
  ConsoleInput decoder;
  std::vector<Input> inputs;
  // Each inner vector is one read, and where it ends matters: a start mark begun but not finished
  // there counts as typed.
  for (const auto& read : reads) decoder.FeedBatch(read, inputs);
  return inputs;
}

TEST(ConsoleInput, MarkedPastesAreTextAndEverythingElseKeys) {
  const Key a{'a', 30};
  const Key open{'[', 26};
  const struct {
    const char* what;
    std::initializer_list<std::vector<ConsoleKey>> reads;
    std::vector<Input> inputs;
  } cases[] = {
      {"a marked paste of 200 characters arrives whole",
       {Sent(Marked(std::u32string(200, U'7')))},
       {Paste{std::string(200, '7')}}},
      {"keys typed around a paste", {Sent(U"a" + Marked(U"x\ty") + U"a")}, {a, Paste{"x\ty"}, a}},
      {"a paste over two reads", {Sent(U"\x1b[200~ab"), Sent(U"c\x1b[201~")}, {Paste{"abc"}}},
      {"the Escape key alone", {{{kVkEscape, U'\x1b', 0}}}, {kEscape}},
      {"Escape and what only starts like the mark are keys",
       {{{kVkEscape, U'\x1b', 0}, {0, U'[', 0}, {0, U'a', 0}}},
       {kEscape, open, a}},
      {"a start mark cut by the end of a read was typed",
       {Sent(U"\x1b["), Sent(U"a")},
       {kEscape, open, a}},
      {"a character beyond the first plane, from its two halves",
       {Sent(Marked(U"1\U0001F600"))},
       {Paste{"1\xF0\x9F\x98\x80"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(Decoded(c.reads), c.inputs) << c.what;
}

TEST(ConsoleInput, AMarkedPasteTypesWhatEveryPresentationsPasteTypes) {
  for (const auto& c : testing::PasteCases()) {
    std::u32string text;
    // The cases are UTF-8 but the console sends UTF-16, so the text is decoded to characters here
    // and Sent splits them into units.
    for (std::string_view rest = c.text; !rest.empty();) {
      const Utf8Char next = DecodeUtf8(rest);
      rest.remove_prefix(next.length);
      text.push_back(next.character);
    }
    const std::vector<Input> inputs = Decoded({Sent(Marked(text))});
    // Stops before inputs[0] is read if the paste came out as nothing or in pieces.
    ASSERT_EQ(inputs.size(), 1u) << c.what;
    EXPECT_EQ(PastedKeys(std::get<Paste>(inputs[0]).text), testing::TypedKeys(c)) << c.what;
  }
}

}  // namespace
}  // namespace kavelorn::platform::windows
