// What the web page queued for the program while it waited: keys going down, pasted text, and
// an uploaded row file. The page writes each as one message, its fields apart by the unit
// separator (1Fh): "key" CODE KEY MODIFIERS (the letters c a s g n for Ctrl, Alt, Shift, AltGr
// and Num Lock), "paste" TEXT (the rest of the message, whole), "upload", or "halt" (the page
// stops the program, as closing a window does: another tab takes over, or a new version).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/browser/BrowserKeys.h"

namespace kavelorn::platform::browser {

struct PageEvent {
  enum class Kind { kKey, kPaste, kUpload, kHalt };
  Kind kind = Kind::kKey;
  PageKey key;       // kKey; its strings are views into the message
  std::string text;  // kPaste
};

// The event in a message; nothing for a message the page does not write.
[[nodiscard]] std::optional<PageEvent> ParsePageEvent(std::string_view message);

}  // namespace kavelorn::platform::browser
