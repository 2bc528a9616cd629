# The tests that apply on Windows, run under wine. Left out, as they cannot apply there: the
# terminal, pty, tmux, libvterm and window tests, POSIX signals, and the replacement's tests of
# symbolic links, device nodes, FIFOs, rights and owners (ReplacingFileTest); tests that need a
# POSIX shell or another user skip themselves and say so.
kavelorn_test(platform_tests
  SOURCES platform/Cp437Test.cpp platform/TypeAheadTest.cpp platform/headless/KeyScriptTest.cpp
          platform/headless/HeadlessMachineTest.cpp platform/windows/ConsoleKeysTest.cpp
  LIBS kavelorn_headless kavelorn_runtime kavelorn_console_keys)

kavelorn_test(runtime_tests
  SOURCES runtime/NumbersTest.cpp runtime/TextTest.cpp runtime/ItemReaderTest.cpp
          runtime/FilesTest.cpp runtime/ScreenIoTest.cpp runtime/TimerTest.cpp
          runtime/FatalReportTest.cpp runtime/StoredTextsTest.cpp runtime/SoundTest.cpp
          runtime/WindowsReplaceTest.cpp
  LIBS kavelorn_runtime kavelorn_headless)

kavelorn_test(console_tests
  SOURCES console/TextScreenTest.cpp console/ScreenBlocksTest.cpp console/MemoryBlockTest.cpp
          console/FileExistsTest.cpp console/WaitForEnterTest.cpp console/FieldEditorTest.cpp
  LIBS kavelorn_console kavelorn_headless)

kavelorn_test(check_tests
  SOURCES check/DrawnNumberJudgementTest.cpp check/ListCursorTest.cpp check/MatchesTest.cpp
          check/VictoryTunesTest.cpp
  LIBS kavelorn_check kavelorn_headless)

kavelorn_test(audio_tests
  SOURCES platform/audio/SquareWaveTest.cpp
  LIBS kavelorn_sound)

kavelorn_test(screens_tests
  SOURCES screens/ScreenLibraryTest.cpp screens/TransitionsTest.cpp screens/ScreenCommandsTest.cpp
  LIBS kavelorn_screens kavelorn_headless)

kavelorn_test(app_tests
  SOURCES app/MainMenuTest.cpp app/CheckRunTest.cpp app/LibraryFoldersTest.cpp
          app/TimingTest.cpp
  LIBS kavelorn_app kavelorn_headless)

kavelorn_test(rowfile_tests
  SOURCES rowfile/LottoRowJudgementTest.cpp rowfile/LottoRowValidationTest.cpp
          rowfile/RowFileDialogueTest.cpp
  LIBS kavelorn_app kavelorn_headless)

# Wine shows the build folder as drive Z:.
foreach(target app_tests rowfile_tests)
  target_compile_definitions(${target} PRIVATE
    KAVELORN_HEADLESS="Z:$<TARGET_FILE:kavelorn-headless>"
    KAVELORN_LIBRARY_DIR="Z:${PROJECT_BINARY_DIR}")
  add_dependencies(${target} screen_library)
endforeach()
