# Run by CTest (test "fuzz_readers", label "fuzz"): configures and builds the
# fuzz tree with clang, then fuzzes the case and library readers for SECONDS
# seconds from the shipped data files as seeds. Fails on a build failure, a
# crash or a sanitizer report; skips when no clang++ was found.
#   cmake -DSOURCE_DIR=<repo> -DBUILD_DIR=<dir> -DCLANGXX=<clang++> -DGENERATOR=<gen>
#         -DSECONDS=<n> -P run_fuzz.cmake

if(NOT CLANGXX OR NOT EXISTS "${CLANGXX}")
  message("OVIX_FUZZ_SKIPPED: clang++ was not found (Debian packages clang and libclang-rt-14-dev)")
  return()
endif()

string(TIMESTAMP started "%s")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/fuzz -B ${BUILD_DIR} -G ${GENERATOR}
          -DCMAKE_CXX_COMPILER=${CLANGXX}
  RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "Configuring the fuzz tree failed.")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} -j 2 RESULT_VARIABLE rc)
if(rc)
  message(FATAL_ERROR "Building the fuzz target failed.")
endif()
string(TIMESTAMP built "%s")
math(EXPR seconds_to_build "${built} - ${started}")
message("Fuzz target built in ${seconds_to_build} s.")

# New inputs go to a corpus folder of the build; the seeds stay untouched.
# Inputs may grow far beyond the largest seed (a few kB): long files are
# what the size checks and block reads are for.
set(corpus ${BUILD_DIR}/corpus)
set(artifacts ${BUILD_DIR}/artifacts/)
file(REMOVE_RECURSE ${corpus} ${artifacts})
file(MAKE_DIRECTORY ${corpus} ${artifacts})
execute_process(
  COMMAND ${BUILD_DIR}/ovix_fuzz_readers -max_total_time=${SECONDS} -timeout=20 -rss_limit_mb=2048
          -max_len=262144 -len_control=0
          -print_final_stats=1 -artifact_prefix=${artifacts}
          ${corpus} ${SOURCE_DIR}/data/CaseFile ${SOURCE_DIR}/data/DataBase
  RESULT_VARIABLE rc
  ERROR_VARIABLE report ECHO_ERROR_VARIABLE)
if(rc)
  message(FATAL_ERROR "The fuzzer found a fault (exit ${rc}): see the report above; "
                      "the input that caused it is in ${artifacts}")
endif()

# How far the run got: the inputs tried and the executions per second.
string(REGEX MATCH "stat::number_of_executed_units: *([0-9]+)" _ "${report}")
set(runs "${CMAKE_MATCH_1}")
string(REGEX MATCH "stat::average_exec_per_sec: *([0-9]+)" _ "${report}")
set(per_second "${CMAKE_MATCH_1}")
message("Fuzzing ran ${runs} inputs in ${SECONDS} s: ${per_second} executions per second.")
