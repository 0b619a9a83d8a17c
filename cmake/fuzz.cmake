# One libFuzzer program for each tests/fuzz/<name>_fuzz.cpp, with its seeds in tests/fuzz/corpus/<name>/.
# The readers come from an archive of the engine, the frame and the rules, so that each program links
# only the objects it reaches.
glob_sources(fuzzed_engine_sources src/engine)
# clang 14 cannot build these two (aggregates made with parentheses, ranges of ranges), and no reader needs them.
list(FILTER fuzzed_engine_sources EXCLUDE REGEX "/software_triangles\\.cpp$|/video_decoder\\.cpp$")
add_library(fuzzed_engine STATIC ${fuzzed_engine_sources})
target_include_directories(fuzzed_engine PUBLIC src)
target_link_libraries(fuzzed_engine PUBLIC fmt::fmt Threads::Threads PkgConfig::PLATFORM ${CMAKE_DL_LIBS})
target_precompile_headers(fuzzed_engine PRIVATE <engine/core/standard.h>)
set_source_files_properties(src/engine/app/version.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
                            COMPILE_DEFINITIONS APPLICATION_VERSION="${PROJECT_VERSION}")

glob_sources(fuzzed_sources src/frame src/story/rules src/home/rules src/commerce/rules src/liveops/rules
             src/crossword/rules src/battle/rules src/wheel/rules)
add_library(fuzzed STATIC ${fuzzed_sources})
target_link_libraries(fuzzed PUBLIC fuzzed_engine)
target_precompile_headers(fuzzed PRIVATE <frame/prelude.h>)
# clang 14's undefined-behaviour checks cannot lay out its coroutines.
set_source_files_properties(src/frame/time/timer.cpp PROPERTIES COMPILE_OPTIONS -fno-sanitize=undefined)

glob_sources(fuzz_support_sources tests/fuzz/support)
add_library(fuzz_support OBJECT ${fuzz_support_sources})
target_include_directories(fuzz_support PUBLIC tests/fuzz)
target_link_libraries(fuzz_support PUBLIC fuzzed)
target_precompile_headers(fuzz_support REUSE_FROM fuzzed)
set_source_files_properties(tests/fuzz/support/fuzz_game.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
                            COMPILE_DEFINITIONS CONTENT_FOLDER="${CMAKE_SOURCE_DIR}/content")

file(GLOB fuzz_targets CONFIGURE_DEPENDS tests/fuzz/*_fuzz.cpp)
foreach(source ${fuzz_targets})
  get_filename_component(name ${source} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name ${name})
  add_executable(fuzz-${name} ${source})
  target_precompile_headers(fuzz-${name} REUSE_FROM fuzzed)
  target_link_libraries(fuzz-${name} PRIVATE fuzz_support fuzzed)
  target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
endforeach()
