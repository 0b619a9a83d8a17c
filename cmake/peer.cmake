# The platform's own serializer as a peer of the game's state files: a C# program that the tests run.
option(BRISVANE_REQUIRE_PEER "Fail instead of skipping the serializer's peer when mcs or mono is missing" OFF)
if(BRISVANE_REQUIRE_PEER)
  set(peer_need REQUIRED)
endif()
set_source_files_properties(tests/peer/peer.cpp PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
find_program(PEER_COMPILER mcs ${peer_need})
find_program(PEER_RUNTIME mono ${peer_need})
if(NOT PEER_COMPILER OR NOT PEER_RUNTIME)
  message(STATUS "No mcs or mono found: the tests skip the serializer's peer")
  return()
endif()

file(GLOB peer_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/peer/*.cs)
# Named as the library that the game's files name, so that the platform finds the classes there.
set(peer_program ${CMAKE_BINARY_DIR}/peer/Brisvane.exe)
add_custom_command(OUTPUT ${peer_program}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/peer
                   COMMAND ${PEER_COMPILER} -nologo -warnaserror -out:${peer_program} ${peer_sources}
                   DEPENDS ${peer_sources} COMMENT "Compiling the serializer's peer")
add_custom_target(serializer-peer DEPENDS ${peer_program})
add_dependencies(brisvane-tests serializer-peer)
set_property(SOURCE tests/peer/peer.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS PEER_RUNTIME="${PEER_RUNTIME}" PEER_PROGRAM="${peer_program}")
