#include "platform/browser/PageEvents.h"

#include <algorithm>

namespace kavelorn::platform::browser {
namespace {

constexpr char kSeparator = '\x1f';

// The field before the next separator, taken off the message; the rest when there is none.
std::string_view TakeField(std::string_view& message) {
  const auto end = message.find(kSeparator);
  const std::string_view field = message.substr(0, end);
  message.remove_prefix(end == std::string_view::npos ? message.size() : end + 1);
  return field;
}

}  // namespace

std::optional<PageEvent> ParsePageEvent(std::string_view message) {
  const std::string_view kind = TakeField(message);
  if (kind == "upload" && message.empty()) return PageEvent{PageEvent::Kind::kUpload, {}, {}};
  if (kind == "halt" && message.empty()) return PageEvent{PageEvent::Kind::kHalt, {}, {}};
  if (kind == "paste") return PageEvent{PageEvent::Kind::kPaste, {}, std::string(message)};
  // A key's message has its three fields, no more and no fewer.
  if (kind != "key" || std::count(message.begin(), message.end(), kSeparator) != 2) {
    return std::nullopt;
  }
  PageEvent event;
  event.key.code = TakeField(message);
  event.key.key = TakeField(message);
  const std::string_view modifiers = TakeField(message);
  if (modifiers.find_first_not_of("casgn") != std::string_view::npos) {
    return std::nullopt;
  }
  const auto held = [&](char letter) { return modifiers.find(letter) != std::string_view::npos; };
  event.key.ctrl = held('c');
  event.key.alt = held('a');
  event.key.shift = held('s');
  event.key.alt_graph = held('g');
  event.key.num_lock = held('n');
  return event;
}

}  // namespace kavelorn::platform::browser
