// What a presentation shows while it is smaller than the 80x25 screen.
#pragma once

#include <array>
#include <string>

namespace kavelorn::platform {

inline std::array<std::wstring, 2> SmallScreenNotice(int columns, int lines) {
  return {L"KAVELORN behöver ett fönster på minst 80 x 25 tecken.",
          L"Nu är det " + std::to_wstring(columns) + L" x " + std::to_wstring(lines) +
              L". Gör fönstret större."};
}

}  // namespace kavelorn::platform
