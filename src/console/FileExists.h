// The file existence test: whether a file is there, without opening it and without any disk
// failure reaching the player.
#pragma once

#include <string_view>

#include "platform/Drives.h"

namespace kavelorn::console {

// What FileExists answers for a file that is there.
inline constexpr int kFileFound = -1;

// kFileFound when a file matching name (a drive and folders may lead; * and ? in the last part
// match as DOS matches them) is present, 0 otherwise. Directories never match. Every failure, a
// name that is empty or longer than 64 characters included, gives 0.
[[nodiscard]] int FileExists(const platform::Drives& drives, std::string_view name);

}  // namespace kavelorn::console
