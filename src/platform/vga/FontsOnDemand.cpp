// fontconfig and FreeType, loaded when the window first looks for its font
// (platform/OnDemand.h): the functions the font loader calls. Without them there is no font,
// and the loader says which to install.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/OnDemand.h"

namespace {

// One library object for all the fontconfig functions below, made on the first call. As a static
// inside a function it exists before its first use, even if that comes while other static objects
// are still being made, and the language lets only one thread make it. It is returned by
// reference, so the functions share it instead of each having their own.
kavelorn::platform::OnDemandLibrary& Fontconfig() {
  // The name carries the library's ABI number, as the installed run-time library does; the bare
  // .so name usually comes with the development package alone.
  static kavelorn::platform::OnDemandLibrary library("libfontconfig.so.1");
  return library;
}
// FreeType has an object of its own because it is a separate library, needed later: LoadVgaFont
// asks fontconfig for the font's path first, and starts FreeType only once it has one.
kavelorn::platform::OnDemandLibrary& FreeType() {
  static kavelorn::platform::OnDemandLibrary library("libfreetype.so.6");
  return library;
}

// FreeType's error for a resource that cannot be opened.
constexpr FT_Error kNoFreeType = 1;

}  // namespace

// clang-format off
KAVELORN_ON_DEMAND(Fontconfig(), FcConfig*, FcInitLoadConfigAndFonts, (void), (), nullptr)
KAVELORN_ON_DEMAND_VOID(Fontconfig(), FcConfigDestroy, (FcConfig* config), (config))
KAVELORN_ON_DEMAND(Fontconfig(), FcPattern*, FcNameParse, (const FcChar8* name), (name), nullptr)
KAVELORN_ON_DEMAND(Fontconfig(), FcBool, FcConfigSubstitute,
                   (FcConfig* config, FcPattern* pattern, FcMatchKind kind), (config, pattern, kind),
                   FcFalse)
KAVELORN_ON_DEMAND_VOID(Fontconfig(), FcDefaultSubstitute, (FcPattern* pattern), (pattern))
KAVELORN_ON_DEMAND(Fontconfig(), FcPattern*, FcFontMatch,
                   (FcConfig* config, FcPattern* pattern, FcResult* result), (config, pattern, result),
                   nullptr)
KAVELORN_ON_DEMAND(Fontconfig(), FcResult, FcPatternGetString,
                   (const FcPattern* pattern, const char* object, int n, FcChar8** value),
                   (pattern, object, n, value), FcResultNoMatch)
KAVELORN_ON_DEMAND_VOID(Fontconfig(), FcPatternDestroy, (FcPattern* pattern), (pattern))
KAVELORN_ON_DEMAND(FreeType(), FT_Error, FT_Init_FreeType, (FT_Library* library), (library), kNoFreeType)
KAVELORN_ON_DEMAND(FreeType(), FT_Error, FT_Done_FreeType, (FT_Library library), (library), kNoFreeType)
KAVELORN_ON_DEMAND(FreeType(), FT_Error, FT_New_Face,
                   (FT_Library library, const char* path, FT_Long index, FT_Face* face),
                   (library, path, index, face), kNoFreeType)
KAVELORN_ON_DEMAND(FreeType(), FT_Error, FT_Done_Face, (FT_Face face), (face), kNoFreeType)
KAVELORN_ON_DEMAND(FreeType(), FT_Error, FT_Set_Pixel_Sizes, (FT_Face face, FT_UInt width, FT_UInt height),
                   (face, width, height), kNoFreeType)
KAVELORN_ON_DEMAND(FreeType(), FT_UInt, FT_Get_Char_Index, (FT_Face face, FT_ULong code), (face, code), 0)
KAVELORN_ON_DEMAND(FreeType(), FT_Error, FT_Load_Char, (FT_Face face, FT_ULong code, FT_Int32 flags),
                   (face, code, flags), kNoFreeType)
// clang-format on
