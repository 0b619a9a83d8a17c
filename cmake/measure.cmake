# The programs behind tools/measure: the game's speed beside a bare window's.
add_executable(brisvane-bare-window tools/speed/bare_window.cpp)
target_link_libraries(brisvane-bare-window PRIVATE PkgConfig::PLATFORM)

add_library(brisvane-present-counter MODULE tools/speed/present_counter.cpp)
target_link_libraries(brisvane-present-counter PRIVATE PkgConfig::PLATFORM ${CMAKE_DL_LIBS})

add_game_executable(brisvane-play-figures tools/speed/play_figures.cpp tools/speed/player.cpp)
target_include_directories(brisvane-play-figures PRIVATE tools)
target_link_libraries(brisvane-play-figures PRIVATE driver)
