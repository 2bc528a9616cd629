/*
 * Translates a virtual key in two separate ways: PcKeyAt searches a table of the keys that have no
 * character of their own to type, and SymbolAt works out the letter or digit from the code itself.
 * Neither keeps any state, and a code unknown to one gives none or 0.
 */
#include "platform/windows/VirtualKeys.h"

namespace kavelorn::platform::windows {
namespace {

using keyboard::PcKey;

struct VirtualKey {
  std::uint16_t virtual_key;
  PcKey key;
};

// Windows' own values (VK_CANCEL ...).
constexpr std::uint16_t kVkF1 = 0x70;
constexpr VirtualKey kVirtualKeys[] = {
    {0x03, PcKey::kBreak},  // VK_CANCEL: Ctrl+Break
    {0x08, PcKey::kBackspace}, {0x09, PcKey::kTab},       {0x0D, PcKey::kEnter},
    {0x13, PcKey::kBreak},     {0x1B, PcKey::kEscape},    {0x21, PcKey::kPageUp},
    {0x22, PcKey::kPageDown},  {0x23, PcKey::kEnd},       {0x24, PcKey::kHome},
    {0x25, PcKey::kLeft},      {0x26, PcKey::kUp},        {0x27, PcKey::kRight},
    {0x28, PcKey::kDown},      {0x2D, PcKey::kInsert},    {0x2E, PcKey::kDelete},
    {kVkF1, PcKey::kF1},       {kVkF1 + 1, PcKey::kF2},   {kVkF1 + 2, PcKey::kF3},
    {kVkF1 + 3, PcKey::kF4},   {kVkF1 + 4, PcKey::kF5},   {kVkF1 + 5, PcKey::kF6},
    {kVkF1 + 6, PcKey::kF7},   {kVkF1 + 7, PcKey::kF8},   {kVkF1 + 8, PcKey::kF9},
    {kVkF1 + 9, PcKey::kF10},  {kVkF1 + 10, PcKey::kF11}, {kVkF1 + 11, PcKey::kF12},
};

}  // namespace

std::optional<PcKey> PcKeyAt(std::uint16_t virtual_key) {
  for (const VirtualKey& known : kVirtualKeys) {
    if (known.virtual_key == virtual_key) return known.key;
  }
  return std::nullopt;
}

char SymbolAt(std::uint16_t virtual_key) {
  // VK_0 to VK_9 and VK_A to VK_Z are the characters themselves.
  if (virtual_key >= '0' && virtual_key <= '9') return static_cast<char>(virtual_key);
  // Letter codes are the capitals, so 'C' (0x43) becomes 'c' (0x63). Lower-case codes must not be
  // accepted: 0x70 is 'p' as a character but F1 as a virtual key.
  if (virtual_key >= 'A' && virtual_key <= 'Z') return static_cast<char>(virtual_key - 'A' + 'a');
  return 0;
}

}  // namespace kavelorn::platform::windows
