#include <gtest/gtest.h>

#include <variant>

#include "platform/PasteCases.h"
#include "platform/PastedText.h"
#include "platform/browser/PageEvents.h"

namespace kavelorn::platform {
namespace {

using testing::PasteCases;
using testing::TypedKeys;

// The window hands the clipboard's text over as it is; the page writes it into its message.
TEST(PastedText, EveryPresentationsPasteTypesTheSameKeys) {
  for (const auto& c : PasteCases()) {
    EXPECT_EQ(PastedKeys(c.text), TypedKeys(c)) << "window: " << c.what;
    const auto event = browser::ParsePageEvent("paste\x1f" + c.text);
    ASSERT_TRUE(event && event->kind == browser::PageEvent::Kind::kPaste) << c.what;
    EXPECT_EQ(PastedKeys(event->text), TypedKeys(c)) << "page: " << c.what;
  }
}

}  // namespace
}  // namespace kavelorn::platform
