# The web build's programs: the page, and kavelorn-headless for node.

# kavelorn-headless for node, on the real file system: the same scripts give the same output.
# Its WebAssembly is compiled as it starts, so node needs no option to run it.
add_executable(kavelorn-headless app/HeadlessMain.cpp)
target_link_libraries(kavelorn-headless PRIVATE kavelorn_app kavelorn_headless kavelorn_sound)
target_link_options(kavelorn-headless PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 -sEXIT_RUNTIME=1
  -sALLOW_MEMORY_GROWTH=1)

# The page, alone in a folder of its own (page/) so that serving it shares nothing else of the
# build: kavelorn.js and kavelorn.wasm with the screen library inside, beside index.html, the
# page's scripts, the glyph table, the font's licence, the web app manifest and its icons drawn
# from the program's own, and the service worker that keeps them for use without a network.
# Its waits suspend the program (ASYNCIFY); FS_DEBUG is the setting that tells the page of every
# file closed, moved or removed, so that it saves the drives folder after each.
set(KAVELORN_FONT_LICENSE /usr/share/doc/fonts-pc/copyright CACHE FILEPATH
  "The licence of the VGA font the glyph table was drawn from")
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(page_folder ${PROJECT_BINARY_DIR}/page)
set(page_source ${CMAKE_CURRENT_SOURCE_DIR}/platform/browser/page)
set(page_library ${CMAKE_CURRENT_SOURCE_DIR}/platform/browser/kavelorn-library.js)
add_executable(kavelorn app/BrowserMain.cpp)
target_link_libraries(kavelorn PRIVATE kavelorn_app kavelorn_browser)
target_link_options(kavelorn PRIVATE -sENVIRONMENT=web -sASYNCIFY=1
  "-sASYNCIFY_IMPORTS=['kavelorn_page_wait']" -sASYNCIFY_STACK_SIZE=65536
  -sFORCE_FILESYSTEM=1 -sFS_DEBUG=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  -Os --js-library ${page_library}
  --embed-file ${KAVELORN_SCREEN_LIBRARY}@/program/KAVELORN.QSL)
set_target_properties(kavelorn PROPERTIES LINK_DEPENDS "${page_library};${KAVELORN_SCREEN_LIBRARY}"
  RUNTIME_OUTPUT_DIRECTORY ${page_folder})
set(page_files "")
foreach(file index.html kavelorn-page.js row-store.js tab-lock.js offline.js manifest.webmanifest
             screen-fit.js phone-typing.js announcements.js phone-keyboard.js screen-text.js
             phone.css)
  configure_file(${page_source}/${file} ${page_folder}/${file} COPYONLY)
  list(APPEND page_files ${page_folder}/${file})
endforeach()
configure_file(${KAVELORN_GLYPHS} ${page_folder}/vga-glyphs.bin COPYONLY)
configure_file(${KAVELORN_FONT_LICENSE} ${page_folder}/FONT-LICENSE.txt COPYONLY)
set(page_icon ${PROJECT_SOURCE_DIR}/packaging/desktop/se.kavelorn.Kavelorn.svg)
foreach(size 192 512)
  add_custom_command(OUTPUT ${page_folder}/kavelorn-${size}.png
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${page_folder}/kavelorn-${size}.png ${page_icon}
    DEPENDS ${page_icon} COMMENT "Drawing the page's ${size} px icon")
  list(APPEND page_files ${page_folder}/kavelorn-${size}.png)
endforeach()
add_custom_command(OUTPUT ${page_folder}/kavelorn-worker.js
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${page_folder} -DTEMPLATE=${page_source}/kavelorn-worker.js.in
    -P ${CMAKE_CURRENT_SOURCE_DIR}/platform/browser/PageVersion.cmake
  DEPENDS kavelorn ${page_files} ${page_folder}/vga-glyphs.bin ${page_folder}/FONT-LICENSE.txt
    ${page_source}/kavelorn-worker.js.in ${CMAKE_CURRENT_SOURCE_DIR}/platform/browser/PageVersion.cmake
  COMMENT "Writing the page's service worker for this version")
add_custom_target(page_worker ALL DEPENDS ${page_folder}/kavelorn-worker.js)
