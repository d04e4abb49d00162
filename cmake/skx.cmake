# Helpers shared by every folder's CMakeLists.txt.

# skx_library(<name> [DEPS <targets...>])
# One static library from every .cpp in the calling folder. The include root is
# src/, so headers are named by their path ("platform/os/ini.h").
function(skx_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} Threads::Threads)
endfunction()

# Every test ctest runs ends by this many seconds: a test that hangs fails with its
# name, and the run goes on. Generous for a loaded machine of two cores; the
# sanitizer presets raise it.
set(SKX_TEST_TIMEOUT 1800 CACHE STRING "Seconds a test may run before ctest ends it as failed")

# skx_test(<name> [DEPS <targets...>])
# One GoogleTest program from every .cpp in the calling folder, registered with ctest,
# with the shared test support (tests/support) linked in; its main runs each test
# as a user of its own (tests/support/main).
function(skx_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tests_support tests_main GTest::gtest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT ${SKX_TEST_TIMEOUT})
endfunction()

# skx_tool(<name> [DEPS <targets...>]) - a command-line harness in tools/.
function(skx_tool name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# skx_bench(<name> [ARGS <smoke-test args...>] [DEPS <targets...>])
# A benchmark program; ctest runs it once with the tiny size given in ARGS, as a
# user of its own (as-test-user).
function(skx_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS;ARGS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  add_test(NAME ${name}.smoke COMMAND as-test-user $<TARGET_FILE:${name}> ${ARG_ARGS})
  set_tests_properties(${name}.smoke PROPERTIES TIMEOUT ${SKX_TEST_TIMEOUT})
endfunction()

# skx_defaults_beside(<target>) - puts the defaults file beside the target's
# executable, where the program looks for it.
function(skx_defaults_beside target)
  add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different
              "${CMAKE_SOURCE_DIR}/src/resources/defaults.ini"
              "$<TARGET_FILE_DIR:${target}>/defaults.ini"
      VERBATIM)
endfunction()
