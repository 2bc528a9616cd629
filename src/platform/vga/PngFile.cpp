/*
 * Writes one frame as an 8-bit RGB PNG through libpng, a row at a time from a reused buffer. The
 * file is closed by its owner, while libpng's structures are freed by hand on each way out after
 * they are made. The result rests on the stream's state at the end.
 */
#include "platform/vga/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace kavelorn::platform::vga {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool WritePng(const std::filesystem::path& path, std::span<const Pixel> frame) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Made before setjmp, so a jump back finds it whole and the return frees it.
  std::vector<png_byte> rgb(static_cast<std::size_t>(kFrameWidth) * 3);
  // libpng reports a failure by jumping back here; nothing with a destructor is made below.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, kFrameWidth, kFrameHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      const Pixel pixel = frame[static_cast<std::size_t>(y * kFrameWidth + x)];
      // The casts keep the low eight bits: 0xFFAA5500 gives AA, 55, 00, and the alpha is dropped.
      rgb[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(pixel >> 16);
      rgb[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(pixel >> 8);
      rgb[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(pixel);
    }
    png_write_row(png, rgb.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Flushing here brings out a late write error, such as a full disk, while it can still be
  // reported.
  return std::fflush(file.get()) == 0 && !std::ferror(file.get());
}

}  // namespace kavelorn::platform::vga
