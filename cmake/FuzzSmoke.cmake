# Short libFuzzer runs of the document reader and the dictionary parser as ctest
# entries, so that the fuzz targets keep building and obvious crashes show up in every test run.
#
# Included from the top-level CMakeLists.txt it adds the test; the test runs this same
# file in script mode, which configures a separate clang build (ZZP_FUZZ_ONLY) beside
# the main build on first use, builds the target incrementally and runs it for a few
# seconds on a fresh copy of its seeds.

if(CMAKE_SCRIPT_MODE_FILE)
  foreach(var SOURCE_DIR BUILD_DIR SECONDS TARGET SEEDS)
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

  execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target ${TARGET}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "FuzzSmoke: building ${TARGET} failed")
  endif()

  set(corpus "${BUILD_DIR}/smoke-corpus-${TARGET}")
  file(REMOVE_RECURSE "${corpus}")
  file(MAKE_DIRECTORY "${corpus}")
  file(GLOB seeds LIST_DIRECTORIES false "${SOURCE_DIR}/${SEEDS}")
  file(COPY ${seeds} DESTINATION "${corpus}")

  execute_process(
    COMMAND "${BUILD_DIR}/fuzz/${TARGET}" -max_total_time=${SECONDS} -timeout=30
            -rss_limit_mb=4096 -print_final_stats=1 "-artifact_prefix=${BUILD_DIR}/${TARGET}-" "${corpus}"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "FuzzSmoke: ${TARGET} found a fault (input saved in ${BUILD_DIR})")
  endif()
  return()
endif()

find_program(ZZP_CLANGXX clang++)
if(NOT ZZP_CLANGXX)
  message(STATUS "clang++ not found: the fuzz smoke test is left out")
  return()
endif()

# The two entries share one clang build folder, so they run one after the other.
foreach(pair "fuzz_document|tests/fixtures/*" "fuzz_dictionary|tests/fixtures/dictionaries/*")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 target)
  list(GET pair 1 seeds)
  add_test(NAME ${target}_smoke
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                   -DBUILD_DIR=${CMAKE_BINARY_DIR}/fuzz-clang -DSECONDS=5
                   -DTARGET=${target} "-DSEEDS=${seeds}"
                   -P ${CMAKE_CURRENT_LIST_FILE})
  set_tests_properties(${target}_smoke PROPERTIES TIMEOUT 600 LABELS fuzz RESOURCE_LOCK fuzz-clang)
endforeach()
