/*
 * Builds the glyph table from an installed font. FindFontFile gets the path from fontconfig,
 * FreeType opens it at the cell's height, and LoadVgaFont has DrawGlyph turn each of the 256 code
 * page characters into rows of dots. A failed check throws FontError, and the owning objects then
 * release what the libraries had given out.
 */
#include "platform/vga/VgaFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <string_view>

#include "platform/Cp437.h"

namespace kavelorn::platform::vga {
namespace {

constexpr std::string_view kFamily = "Px IBM VGA9";
constexpr const char* kMissing =
    "fönstret behöver VGA-typsnittet Px IBM VGA9; installera paketet fonts-pc "
    "(sudo apt install fonts-pc)";

template <typename T, auto Free>
struct Freeing {
  void operator()(T* object) const { Free(object); }
};
using Pattern = std::unique_ptr<FcPattern, Freeing<FcPattern, FcPatternDestroy>>;
using Config = std::unique_ptr<FcConfig, Freeing<FcConfig, FcConfigDestroy>>;

// The file of the font family, if fontconfig has it (and not merely something like it).
std::string FindFontFile() {
  const Config config(FcInitLoadConfigAndFonts());
  if (!config) throw FontError(kMissing);
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(std::string(kFamily).c_str())));
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  // fontconfig answers with its nearest font when the family is not installed, so the name it
  // returns must equal the one asked for.
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
      kFamily != reinterpret_cast<const char*>(family) ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw FontError(kMissing);
  }
  // The path belongs to the match, so it is copied into the result before the match is destroyed.
  return reinterpret_cast<const char*>(file);
}

struct FreeType {
  FreeType() {
    if (FT_Init_FreeType(&library) != 0) throw FontError(kMissing);
  }
  ~FreeType() {
    // The face goes before the library it came from; it is null if opening the font failed.
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

// One glyph's dots in its cell: the outline's pixel squares, placed by the font's ascent.
GlyphRows DrawGlyph(FT_Face face, char32_t character) {
  GlyphRows rows{};
  // Blanks need no dots, so a font without these characters is no error.
  if (character == U' ' || character == U'\u00A0') return rows;
  if (FT_Get_Char_Index(face, character) == 0 ||
      FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
    throw FontError(std::string(kMissing) + ": ett tecken saknas i typsnittet");
  }
  const FT_GlyphSlot slot = face->glyph;
  // FreeType gives the ascender in 64ths of a pixel: 768 is 12 pixels. With a bitmap_top of 9, the
  // glyph's first line then falls on row 3.
  const auto ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  const FT_Bitmap& bitmap = slot->bitmap;
  for (unsigned y = 0; y < bitmap.rows; ++y) {
    const int row = ascent - slot->bitmap_top + static_cast<int>(y);
    if (row < 0 || row >= kCellHeight) continue;
    for (unsigned x = 0; x < bitmap.width; ++x) {
      const int column = slot->bitmap_left + static_cast<int>(x);
      // Eight dots to a byte, the leftmost in the high bit: x = 10 is bit 5 of the second byte.
      const unsigned char byte = bitmap.buffer[y * static_cast<unsigned>(bitmap.pitch) + x / 8];
      if (column < 0 || column >= kCellWidth || !((byte >> (7 - x % 8)) & 1)) continue;
      // Column 0 sets bit 8 and column 8 sets bit 0.
      rows[static_cast<std::size_t>(row)] |=
          static_cast<std::uint16_t>(1 << (kCellWidth - 1 - column));
    }
  }
  return rows;
}

}  // namespace

GlyphTable LoadVgaFont() {
  const std::string file = FindFontFile();
  FreeType freetype;
  // A width of 0 makes FreeType use the height for both.
  if (FT_New_Face(freetype.library, file.c_str(), 0, &freetype.face) != 0 ||
      FT_Set_Pixel_Sizes(freetype.face, 0, kCellHeight) != 0) {
    throw FontError(kMissing);
  }
  GlyphTable glyphs{};
  for (int code = 0; code < 256; ++code) {
    glyphs[static_cast<std::size_t>(code)] = DrawGlyph(freetype.face, kCp437Glyphs[code]);
  }
  return glyphs;
}

}  // namespace kavelorn::platform::vga
