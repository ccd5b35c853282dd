# A short libFuzzer run of the document reader as a ctest entry, so that the fuzz target
# keeps building and obvious crashes show up in every test run.
#
# Included from the top-level CMakeLists.txt it adds the test; the test runs this same
# file in script mode, which configures a separate clang build (ZZP_FUZZ_ONLY) beside
# the main build on first use, builds fuzz_document incrementally and runs it for a few
# seconds on a fresh copy of tests/fixtures.

if(CMAKE_SCRIPT_MODE_FILE)
  foreach(var SOURCE_DIR BUILD_DIR SECONDS)
    if(NOT DEFINED ${var})
      message(FATAL_ERROR "FuzzSmoke: ${var} not given")
    endif()
  endforeach()

  if(NOT EXISTS "${BUILD_DIR}/build.ninja")
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env CC=clang CXX=clang++
              ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G Ninja
              -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZZP_FUZZ_ONLY=ON
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      file(REMOVE "${BUILD_DIR}/CMakeCache.txt")
      message(FATAL_ERROR "FuzzSmoke: configuring the clang build failed")
    endif()
  endif()

  execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target fuzz_document
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "FuzzSmoke: building fuzz_document failed")
  endif()

  set(corpus "${BUILD_DIR}/smoke-corpus")
  file(REMOVE_RECURSE "${corpus}")
  file(MAKE_DIRECTORY "${corpus}")
  file(GLOB seeds "${SOURCE_DIR}/tests/fixtures/*")
  file(COPY ${seeds} DESTINATION "${corpus}")

  execute_process(
    COMMAND "${BUILD_DIR}/fuzz/fuzz_document" -max_total_time=${SECONDS} -timeout=30
            -rss_limit_mb=4096 -print_final_stats=1 "-artifact_prefix=${BUILD_DIR}/" "${corpus}"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "FuzzSmoke: fuzz_document found a fault (input saved in ${BUILD_DIR})")
  endif()
  return()
endif()

find_program(ZZP_CLANGXX clang++)
if(NOT ZZP_CLANGXX)
  message(STATUS "clang++ not found: the fuzz smoke test is left out")
  return()
endif()

add_test(NAME fuzz_document_smoke
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                 -DBUILD_DIR=${CMAKE_BINARY_DIR}/fuzz-clang -DSECONDS=5
                 -P ${CMAKE_CURRENT_LIST_FILE})
set_tests_properties(fuzz_document_smoke PROPERTIES TIMEOUT 600 LABELS fuzz)
