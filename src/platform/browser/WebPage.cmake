# The web build's programs: the page, and kavelorn-headless for node.

# kavelorn-headless for node, on the real file system: the same scripts give the same output.
# Its WebAssembly is compiled as it starts, so node needs no option to run it.
add_executable(kavelorn-headless app/HeadlessMain.cpp)
target_link_libraries(kavelorn-headless PRIVATE kavelorn_app kavelorn_headless kavelorn_sound)
target_link_options(kavelorn-headless PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1)

# The page: kavelorn.js and kavelorn.wasm with the screen library inside, beside index.html,
# the page's script, the glyph table and the font's licence. Its waits suspend it (ASYNCIFY);
# FS_DEBUG is the setting that tells the page of every file closed, moved or removed, so that it
# saves the drives folder after each.
set(KAVELORN_FONT_LICENSE /usr/share/doc/fonts-pc/copyright CACHE FILEPATH
  "The licence of the VGA font the glyph table was drawn from")
set(page_library ${CMAKE_CURRENT_SOURCE_DIR}/platform/browser/kavelorn-library.js)
add_executable(kavelorn app/BrowserMain.cpp)
target_link_libraries(kavelorn PRIVATE kavelorn_app kavelorn_browser)
target_link_options(kavelorn PRIVATE -sENVIRONMENT=web -sASYNCIFY=1
  "-sASYNCIFY_IMPORTS=['kavelorn_page_wait']" -sASYNCIFY_STACK_SIZE=65536
  -sFORCE_FILESYSTEM=1 -sFS_DEBUG=1 -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  -Os --js-library ${page_library}
  --embed-file ${KAVELORN_SCREEN_LIBRARY}@/program/KAVELORN.QSL)
set_target_properties(kavelorn PROPERTIES LINK_DEPENDS "${page_library};${KAVELORN_SCREEN_LIBRARY}")
foreach(file index.html kavelorn-page.js)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/platform/browser/page/${file}
    ${PROJECT_BINARY_DIR}/${file} COPYONLY)
endforeach()
# The page's parts for phones, tablets and screen readers.
foreach(file screen-fit.js phone-typing.js announcements.js phone-keyboard.js screen-text.js
             phone.css)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/platform/browser/page/${file}
    ${PROJECT_BINARY_DIR}/${file} COPYONLY)
endforeach()
configure_file(${KAVELORN_GLYPHS} ${PROJECT_BINARY_DIR}/vga-glyphs.bin COPYONLY)
configure_file(${KAVELORN_FONT_LICENSE} ${PROJECT_BINARY_DIR}/FONT-LICENSE.txt COPYONLY)
