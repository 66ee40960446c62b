# project_library(name SOURCES... [DEPENDS libs...])
# A static library whose headers are included as "<folder>/<file>.h" from src/.
function(project_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
endfunction()

# project_test(name SOURCES... DEPENDS libs...)
# A GoogleTest binary; every test in it becomes a CTest test. Its main makes the program run
# the tests share.
function(project_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/program_run_main.cpp)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} host GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# project_fuzzer(name WHAT text SOURCE fuzz.cpp CODE sources... DEFINE macro
#                [HEADERS files...] [ARGS fuzzer args...] [RUN_ARGS args...] [NEEDS targets...]
#                [CLANG_FLAGS flags...] [CLANG_LIBS flags...] [LINK libs...])
# libFuzzer needs clang and the project compiler may be g++, so with clang the fuzzer
# `<name>er` is built by a command of its own and runs as test <name> for FUZZ_SECONDS.
# Without clang the fuzz source becomes a plain program (DEFINE set) that the test runs once
# with RUN_ARGS; it compiles CODE itself, or links LINK in its place.
function(project_fuzzer name)
  cmake_parse_arguments(ARG "" "WHAT;SOURCE;DEFINE"
                        "CODE;HEADERS;ARGS;RUN_ARGS;NEEDS;CLANG_FLAGS;CLANG_LIBS;LINK" ${ARGN})
  find_program(FUZZ_CLANGXX NAMES clang++ clang++-14)
  if(FUZZ_CLANGXX)
    set(fuzzer ${CMAKE_CURRENT_BINARY_DIR}/${name}er)
    add_custom_command(
      OUTPUT ${fuzzer}
      COMMAND ${FUZZ_CLANGXX} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined
              -I${CMAKE_SOURCE_DIR}/src ${ARG_CLANG_FLAGS} ${ARG_SOURCE} ${ARG_CODE} ${ARG_CLANG_LIBS}
              -o ${fuzzer}
      DEPENDS ${ARG_SOURCE} ${ARG_CODE} ${ARG_HEADERS}
      COMMENT "Building ${ARG_WHAT} with clang")
    add_custom_target(${name} ALL DEPENDS ${fuzzer} ${ARG_NEEDS})
    add_test(NAME ${name} COMMAND ${fuzzer} -max_total_time=${FUZZ_SECONDS} -rss_limit_mb=1024 ${ARG_ARGS})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${FUZZ_TEST_TIMEOUT})
  else()
    if(ARG_LINK)
      add_executable(${name} ${ARG_SOURCE})
      target_link_libraries(${name} PRIVATE ${ARG_LINK})
    else()
      add_executable(${name} ${ARG_SOURCE} ${ARG_CODE})
      target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    if(ARG_NEEDS)
      add_dependencies(${name} ${ARG_NEEDS})
    endif()
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINE})
    add_test(NAME ${name} COMMAND ${name} ${ARG_RUN_ARGS})
  endif()
endfunction()
