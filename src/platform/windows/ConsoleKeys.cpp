#include "platform/windows/ConsoleKeys.h"

#include "platform/Cp437.h"
#include "platform/PcKeys.h"

namespace kavelorn::platform::windows {
namespace {

using namespace keys;

// Windows' virtual keys that the program knows.
constexpr std::uint16_t kVkCancel = 0x03;  // Ctrl+Break
constexpr std::uint16_t kVkBack = 0x08;
constexpr std::uint16_t kVkTab = 0x09;
constexpr std::uint16_t kVkReturn = 0x0D;
constexpr std::uint16_t kVkEscape = 0x1B;
constexpr std::uint16_t kVkPrior = 0x21;
constexpr std::uint16_t kVkNext = 0x22;
constexpr std::uint16_t kVkEnd = 0x23;
constexpr std::uint16_t kVkHome = 0x24;
constexpr std::uint16_t kVkLeft = 0x25;
constexpr std::uint16_t kVkUp = 0x26;
constexpr std::uint16_t kVkRight = 0x27;
constexpr std::uint16_t kVkDown = 0x28;
constexpr std::uint16_t kVkInsert = 0x2D;
constexpr std::uint16_t kVkDelete = 0x2E;
constexpr std::uint16_t kVkA = 0x41;
constexpr std::uint16_t kVkZ = 0x5A;
constexpr std::uint16_t kVkF1 = 0x70;

constexpr Key kSame{};

struct VirtualKey {
  std::uint16_t virtual_key;
  Key key;
  Key with_ctrl;  // {0, 0}: the same as without
};

constexpr VirtualKey kVirtualKeys[] = {
    {kVkReturn, kEnter, kSame},
    {kVkEscape, kEscape, kSame},
    {kVkBack, kBackspace, kSame},
    {kVkTab, kTab, kSame},
    {kVkUp, kUp, kSame},
    {kVkDown, kDown, kSame},
    {kVkLeft, kLeft, kCtrlLeft},
    {kVkRight, kRight, kCtrlRight},
    {kVkHome, kHome, kCtrlHome},
    {kVkEnd, kEnd, kCtrlEnd},
    {kVkPrior, kPageUp, kCtrlPageUp},
    {kVkNext, kPageDown, kCtrlPageDown},
    {kVkInsert, kInsert, kSame},
    {kVkDelete, kDelete, kSame},
    {kVkF1, Function(1), kSame},
    {kVkF1 + 1, Function(2), kSame},
    {kVkF1 + 2, Function(3), kSame},
    {kVkF1 + 3, Function(4), kSame},
    {kVkF1 + 4, Function(5), kSame},
    {kVkF1 + 5, Function(6), kSame},
    {kVkF1 + 6, Function(7), kSame},
    {kVkF1 + 7, Function(8), kSame},
    {kVkF1 + 8, Function(9), kSame},
    {kVkF1 + 9, Function(10), kSame},
    {kVkF1 + 10, kF11, kSame},
    {kVkF1 + 11, kF12, kSame},
    {kVkCancel, kCtrlBreak, kCtrlBreak},
};

}  // namespace

std::optional<Key> PcKeyOf(const ConsoleKey& key) {
  const std::uint32_t state = key.control_state;
  const bool ctrl = state & (kLeftCtrlPressed | kRightCtrlPressed);
  const bool left_alt = state & kLeftAltPressed;
  // AltGr comes as Right Alt and Left Ctrl together, with the character it makes.
  const bool alt_gr = (state & kRightAltPressed) && (state & kLeftCtrlPressed);
  const bool letter = key.virtual_key >= kVkA && key.virtual_key <= kVkZ;
  const char lower = static_cast<char>('a' + (key.virtual_key - kVkA));
  if (letter && left_alt && !ctrl) return AltLetter(lower);
  if (letter && ctrl && !alt_gr && !left_alt) return CtrlLetter(lower);
  if (key.virtual_key == kVkTab && (state & kShiftPressed)) return kShiftTab;
  for (const VirtualKey& known : kVirtualKeys) {
    if (known.virtual_key != key.virtual_key) continue;
    return ctrl && known.with_ctrl != kSame ? known.with_ctrl : known.key;
  }
  if (key.character < U' ') return std::nullopt;
  if (const auto code = Cp437FromUnicode(key.character)) return TypedCharacter(*code);
  return std::nullopt;
}

}  // namespace kavelorn::platform::windows
