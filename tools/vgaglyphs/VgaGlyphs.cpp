// vga-glyphs FILE: writes the VGA font's glyph table, drawn from the system's font as the window
// draws it, for the web page, which ships it beside itself.
#include <fstream>
#include <iostream>

#include "platform/vga/GlyphFile.h"
#include "platform/vga/VgaFont.h"

int main(int argc, char** argv) {
  using namespace kavelorn::platform::vga;
  if (argc != 2) {
    std::cerr << "usage: vga-glyphs FILE\n";
    return 2;
  }
  try {
    const std::string bytes = GlyphFileBytes(LoadVgaFont());
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) {
      std::cerr << "vga-glyphs: cannot write " << argv[1] << '\n';
      return 1;
    }
  } catch (const FontError& problem) {
    std::cerr << "vga-glyphs: " << problem.what() << '\n';
    return 1;
  }
  return 0;
}
