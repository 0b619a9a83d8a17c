find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

glob_sources(driver_sources tests/driver)
list(FILTER driver_sources EXCLUDE REGEX "/main\\.cpp$|_test\\.cpp$")
add_library(driver OBJECT ${driver_sources})
target_include_directories(driver PUBLIC tests)
target_link_libraries(driver PUBLIC game engine)
target_precompile_headers(driver REUSE_FROM game)

add_game_executable(brisvane-drive tests/driver/main.cpp)
target_link_libraries(brisvane-drive PRIVATE driver)

glob_sources(test_sources tests)
list(REMOVE_ITEM test_sources ${driver_sources})
list(FILTER test_sources EXCLUDE REGEX "/tests/driver/main\\.cpp$|/tests/host/jni/|/tests/app/|/tests/fuzz/")
add_game_executable(brisvane-tests ${test_sources})
target_link_libraries(brisvane-tests PRIVATE driver GTest::gmock GTest::gtest_main)
set_source_files_properties(tests/support/fixtures.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON
                            COMPILE_DEFINITIONS FIXTURES_FOLDER="${CMAKE_SOURCE_DIR}/tests/fixtures")
target_precompile_headers(brisvane-tests PRIVATE <gmock/gmock.h> <frame/prelude.h>)
# Builds slower than the release one play the journey through its first chapters only.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
  set(journey_length ENVIRONMENT BRISVANE_JOURNEY_LEVELS=60)
endif()
gtest_discover_tests(brisvane-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                     PROPERTIES TIMEOUT 900 ${journey_length})

glob_sources(benchmark_sources benchmarks)
add_game_executable(brisvane-bench EXCLUDE_FROM_ALL ${benchmark_sources})
target_link_libraries(brisvane-bench PRIVATE driver benchmark::benchmark_main)

add_test(NAME Window.RunsOnADisplayRefusesInOneLineAndTakesTapsAfterAResize
         COMMAND ${CMAKE_SOURCE_DIR}/tests/app/window_test.sh $<TARGET_FILE:brisvane>
                 $<TARGET_FILE:brisvane-drive>)

add_test(NAME Window.APlayerClicksSwipesResizesAndQuitsByTheBackKeyAndTheDialog
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/app/window_play_test.py $<TARGET_FILE:brisvane>
                 $<TARGET_FILE:brisvane-drive>)

add_test(NAME Saving.TheRealGameKilledAtRandomStartsWithItsLastSave
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/app/kill_test.py $<TARGET_FILE:brisvane-drive>)

# Preloaded into the game: one kills it at a chosen save step, one takes away whole-file locks. Both are
# plain, so that they load into any build.
foreach(fault save-killer no-flock)
  string(REPLACE "-" "_" source ${fault})
  add_library(brisvane-${fault} MODULE tests/app/${source}.cpp)
  target_compile_options(brisvane-${fault} PRIVATE -fno-sanitize=all)
  target_link_options(brisvane-${fault} PRIVATE -fno-sanitize=all)
  target_link_libraries(brisvane-${fault} PRIVATE ${CMAKE_DL_LIBS})
endforeach()

add_test(NAME Saving.TheRealGameKilledAtEachSaveStepStartsWithItsLastSave
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/app/save_kill_test.py $<TARGET_FILE:brisvane-drive>
                 $<TARGET_FILE:brisvane-save-killer> $<TARGET_FILE:brisvane>)

add_test(NAME Saving.ASecondGameIsRefusedWhereWholeFileLocksFail
         COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/app/lock_test.py $<TARGET_FILE:brisvane-drive>
                 $<TARGET_FILE:brisvane-no-flock>)
