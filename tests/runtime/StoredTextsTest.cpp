/*
 * Checks StoredTexts as a list with a read position: Read hands out the next text, Restore(n)
 * moves to the nth counting from 1, and reading past the end raises kOutOfData without blocking a
 * later Restore.
 */
#include <gtest/gtest.h>

#include <array>

#include "runtime/StoredTexts.h"
#include "support/RuntimeErrors.h"

namespace kavelorn::runtime {
namespace {

TEST(StoredTexts, ReadInOrderFromAChosenStart) {
  static constexpr std::array<std::string_view, 3> kTexts = {"MST180", "L8CDE", "P2"};
  StoredTexts texts(kTexts);
  EXPECT_EQ(texts.Read(), "MST180");
  texts.Restore(2);
  EXPECT_EQ(texts.Read(), "L8CDE");
  EXPECT_EQ(texts.Read(), "P2");
  EXPECT_EQ(testing::RuntimeErrorOf([&] { texts.Read(); }), ErrorCode::kOutOfData);
  texts.Restore(1);
  EXPECT_EQ(texts.Read(), "MST180");
}

}  // namespace
}  // namespace kavelorn::runtime
