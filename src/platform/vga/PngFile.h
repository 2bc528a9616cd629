// A VGA frame as a PNG file.
#pragma once

#include <filesystem>
#include <span>

#include "platform/vga/VgaText.h"

namespace kavelorn::platform::vga {

// Writes the frame (kFrameWidth x kFrameHeight); false when the file cannot be written.
[[nodiscard]] bool WritePng(const std::filesystem::path& path, std::span<const Pixel> frame);

}  // namespace kavelorn::platform::vga
