# The Windows build's programs: kavelorn.exe (the window), kavelorn-console.exe (the console)
# and kavelorn-headless.exe, each with its icon, version and manifest; the window carries the
# VGA font's glyph table, made by the Linux build, since Windows has no VGA font.
set(KAVELORN_FONT_LICENSE /usr/share/doc/fonts-pc/copyright CACHE FILEPATH
  "The licence of the VGA font the glyph table was drawn from")
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The icon at the sizes Windows shows it, drawn from the desktop's picture of it.
set(icon_svg ${PROJECT_SOURCE_DIR}/packaging/desktop/se.kavelorn.Kavelorn.svg)
set(icon ${PROJECT_BINARY_DIR}/kavelorn.ico)
set(icon_pictures)
foreach(size 16 32 48 256)
  set(picture ${CMAKE_CURRENT_BINARY_DIR}/icon-${size}.png)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${picture} ${icon_svg}
    DEPENDS ${icon_svg} VERBATIM)
  list(APPEND icon_pictures ${picture})
endforeach()
add_custom_command(OUTPUT ${icon}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/make-ico.py ${icon} ${icon_pictures}
  DEPENDS ${icon_pictures} ${PROJECT_SOURCE_DIR}/scripts/make-ico.py VERBATIM)

string(REPLACE "." "," version_commas "${PROJECT_VERSION}.0")
set(KAVELORN_FILE_VERSION "${PROJECT_VERSION}.0")
set(KAVELORN_FILE_VERSION_COMMAS ${version_commas})
set(KAVELORN_ICON ${icon})
set(KAVELORN_MANIFEST ${PROJECT_BINARY_DIR}/kavelorn.manifest)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/kavelorn.manifest ${KAVELORN_MANIFEST} @ONLY)
configure_file(${KAVELORN_FONT_LICENSE} ${PROJECT_BINARY_DIR}/FONT-LICENSE.txt COPYONLY)

# windows_resources(PROGRAM DESCRIPTION [GLYPHS]): the resource script of one program.
function(windows_resources program description)
  set(KAVELORN_PROGRAM ${program})
  set(KAVELORN_DESCRIPTION "${description}")
  set(KAVELORN_GLYPH_RESOURCE "")
  if(ARGN STREQUAL "GLYPHS")
    set(KAVELORN_GLYPH_RESOURCE "VGA_GLYPHS RCDATA \"${KAVELORN_GLYPHS}\"")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/kavelorn.rc.in
    ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc ${icon})
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${program}.rc PROPERTIES
    OBJECT_DEPENDS "${icon};${KAVELORN_MANIFEST};${KAVELORN_GLYPHS}")
endfunction()

add_executable(kavelorn WIN32 app/WindowsWindowMain.cpp)
target_link_libraries(kavelorn PRIVATE kavelorn_app kavelorn_windows)
windows_resources(kavelorn "KAVELORN, Lotto och Joker" GLYPHS)
add_executable(kavelorn-console app/WindowsMain.cpp)
target_link_libraries(kavelorn-console PRIVATE kavelorn_app kavelorn_windows)
windows_resources(kavelorn-console "KAVELORN i konsolfönstret")
add_executable(kavelorn-headless app/HeadlessMain.cpp)
target_link_libraries(kavelorn-headless PRIVATE kavelorn_app kavelorn_headless kavelorn_sound
  kavelorn_windows)
windows_resources(kavelorn-headless "KAVELORN utan skärm, för prov")
target_compile_definitions(kavelorn-console PRIVATE KAVELORN_VERSION="${PROJECT_VERSION}")
set_target_properties(kavelorn-console PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
