# What the system being built for decides, in one place: KAVELORN_PLATFORM is linux, windows or
# web; the rest of the build asks it, and the facts set here, never the compiler's own names.
#   KAVELORN_OS                 the folder of runtime/ that places and replaces files (posix,
#                               windows)
#   KAVELORN_GTEST_FROM_SOURCE  GoogleTest is built with this toolchain: the host's library
#                               cannot link into a cross build
#   KAVELORN_TEST_DISCOVERY     how the test programs are listed: when ctest runs them, where
#                               they run under wine or node
#   KAVELORN_TEST_LINK_OPTIONS  what the test programs are linked with besides
#   KAVELORN_TEST_PATH_PREFIX   what turns a path of the build folder into one a test program
#                               sees (wine shows it as drive Z:)
#   KAVELORN_OS_RUNTIME_TESTS, KAVELORN_OS_APP_TESTS, KAVELORN_AUDIO_TESTS and
#   KAVELORN_AUDIO_TEST_LIBRARIES
#                               the tests that apply on this system only
if(WIN32)
  set(KAVELORN_PLATFORM windows)
elseif(EMSCRIPTEN)
  set(KAVELORN_PLATFORM web)
else()
  set(KAVELORN_PLATFORM linux)
endif()

set(KAVELORN_TEST_DISCOVERY)
set(KAVELORN_TEST_LINK_OPTIONS)
set(KAVELORN_TEST_PATH_PREFIX "")
set(KAVELORN_OS_RUNTIME_TESTS)
set(KAVELORN_OS_APP_TESTS)
set(KAVELORN_AUDIO_TESTS platform/audio/SquareWaveTest.cpp)
set(KAVELORN_AUDIO_TEST_LIBRARIES kavelorn_sound)

if(KAVELORN_PLATFORM STREQUAL "linux")
  set(KAVELORN_OS posix)
  set(KAVELORN_GTEST_FROM_SOURCE OFF)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(NCURSESW REQUIRED IMPORTED_TARGET ncursesw)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
  pkg_check_modules(FONTS REQUIRED IMPORTED_TARGET fontconfig freetype2)
  pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
  # Left out elsewhere, as they cannot apply there: the replacement's tests of symbolic links,
  # device nodes, FIFOs, rights and owners, the command-line tests that run the programs
  # through a POSIX shell, and the sound device's.
  set(KAVELORN_OS_RUNTIME_TESTS runtime/ReplacingFileTest.cpp)
  set(KAVELORN_OS_APP_TESTS app/HeadlessDriverTest.cpp app/CommandLineTest.cpp
    app/PresentationTest.cpp)
  list(APPEND KAVELORN_AUDIO_TESTS platform/audio/SdlSpeakerTest.cpp)
  set(KAVELORN_AUDIO_TEST_LIBRARIES kavelorn_audio)
else()
  # The cross builds: the screen library and the VGA font's glyph table come from the Linux
  # build, whose tools make them.
  set(KAVELORN_SCREEN_LIBRARY "" CACHE FILEPATH "KAVELORN.QSL made by the Linux build")
  set(KAVELORN_GLYPHS "" CACHE FILEPATH "The VGA font's glyph table made by the Linux build")
  set(KAVELORN_GTEST_FROM_SOURCE ON)
  set(KAVELORN_TEST_DISCOVERY DISCOVERY_MODE PRE_TEST)
  if(KAVELORN_PLATFORM STREQUAL "windows")
    # The console, a window of its own and waveOut, no library beyond Windows' own. The tests run under wine, which
    # shows the build folder as drive Z:; wine's server is started by the caller before ctest.
    set(KAVELORN_OS windows)
    add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
    set(KAVELORN_OS_RUNTIME_TESTS runtime/WindowsReplaceTest.cpp)
    set(KAVELORN_TEST_PATH_PREFIX "Z:")
  else()
    # The program as a web page, and kavelorn-headless and the unit tests for node, on the real
    # file system.
    set(KAVELORN_OS posix)
    # Exceptions as JavaScript's: the program's waits suspend it, which WebAssembly's own
    # exceptions do not survive.
    add_compile_options(-fexceptions)
    add_link_options(-fexceptions)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(KAVELORN_TEST_LINK_OPTIONS -sNODERAWFS=1 -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0
      -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1)
  endif()
endif()
