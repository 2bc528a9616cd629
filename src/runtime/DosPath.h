// DOS file names (an optional drive letter, backslashes, CP437) as paths on this machine.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/Drives.h"

namespace kavelorn::runtime {

// "A:\LOTTONR.FIL" is LOTTONR.FIL in the root of drive A; a name without a drive is in the
// current directory. A drive that does not exist is Path not found; an empty name or one with
// a zero byte is Bad file name.
std::filesystem::path ResolveDosPath(const platform::Drives& drives, std::string_view name);

}  // namespace kavelorn::runtime
