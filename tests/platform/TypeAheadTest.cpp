/*
 * Fills the type-ahead beyond its fifteen keys and checks that it keeps the oldest, reports the
 * loss and has room again once it is emptied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/PcKeys.h"
#include "platform/TypeAhead.h"
#include "support/TestMachine.h"

namespace kavelorn::platform {
namespace {

std::vector<Key> Typed(int count) {
  std::vector<Key> keys;
  for (int i = 0; i < count; ++i) {
    // The letters start over after z, so even ten thousand keys stay within a to z.
    keys.push_back(keys::TypedCharacter(static_cast<std::uint8_t>('a' + i % 26)));
  }
  return keys;
}

std::vector<Key> TakeAll(TypeAhead& typed) {
  std::vector<Key> keys;
  while (const auto key = typed.Take()) keys.push_back(*key);
  return keys;
}

TEST(TypeAhead, HoldsFifteenTypedKeysAndDropsTheRest) {
  TypeAhead typed;
  // The result tells whether keys were dropped: false here, as fifteen just fit.
  EXPECT_FALSE(typed.Add(Typed(15)));
  EXPECT_TRUE(typed.Add(Typed(10'000))) << "a flood is dropped";
  const std::vector<Key> held = TakeAll(typed);
  ASSERT_EQ(held.size(), 15u);
  EXPECT_EQ(held.front(), keys::TypedCharacter('a')) << "the oldest first";
  EXPECT_FALSE(typed.Add(Typed(3))) << "room again once taken";
}

}  // namespace
}  // namespace kavelorn::platform
