# Helpers shared by every folder.

# Test and benchmark programs link the libraries statically, each with their
# whole debug information (some 200 MB a program); outside the sanitizer
# builds they are linked without it, so a build folder stays a few GB.
function(tolva_strip_debug name)
  if(NOT TOLVA_SANITIZE AND NOT TOLVA_TSAN AND NOT TOLVA_FUZZ)
    target_link_options(${name} PRIVATE -Wl,--strip-debug)
  endif()
endfunction()

# tolva_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENV K=V ...] [TIMEOUT s] [LABELS l])
# One test program, registered with CTest as one test named NAME. Tests log at
# the trace level (ENV TOLVA_LOG_LEVEL= gives a test the default level).
function(tolva_add_gtest name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  tolva_strip_debug(${name})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TOLVA_LOG_LEVEL=trace;TOLVA_SOURCE_DIR=${CMAKE_SOURCE_DIR};TOLVA_BIN_DIR=${CMAKE_BINARY_DIR}/bin;${T_ENV}")
  if(T_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# tolva_add_bench(NAME SOURCES a.cpp LIBS lib1 [ONCE_ARGS arg ...] [ONCE_PROCESSORS n])
# A Google Benchmark program named NAME in build/bench/, and the test bench_NAME
# (labels "bench" and "bench-smoke") that runs it once with the shortest time,
# or with ONCE_ARGS (a program with large rows names its smallest ones there),
# in a folder of its own, and fails on an error, a skip or a counter that says
# nothing arrived (tests/bench/run-once.sh). Soaks, storms and grids run a few
# seconds. ONCE_PROCESSORS (default 2) is what the run takes of ctest -j.
function(tolva_add_bench name)
  cmake_parse_arguments(B "" "ONCE_PROCESSORS" "SOURCES;LIBS;ONCE_ARGS" ${ARGN})
  if(NOT B_ONCE_PROCESSORS)
    set(B_ONCE_PROCESSORS 2)
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  tolva_strip_debug(${name})
  set(dir ${CMAKE_BINARY_DIR}/bench/once/${name})
  file(MAKE_DIRECTORY ${dir})
  add_test(NAME bench_${name} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/bench/run-once.sh $<TARGET_FILE:${name}>
           ${B_ONCE_ARGS} WORKING_DIRECTORY ${dir})
  set_tests_properties(bench_${name} PROPERTIES LABELS "bench;bench-smoke" TIMEOUT 300
    PROCESSORS ${B_ONCE_PROCESSORS}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TOLVA_SOURCE_DIR=${CMAKE_SOURCE_DIR};TOLVA_BIN_DIR=${CMAKE_BINARY_DIR}/bin;TOLVA_WORK_DIR=${dir};TOLVA_SOAK_SECONDS=5;TOLVA_RECORD_SECONDS=3;TOLVA_STORM_SECONDS=3;TOLVA_GRID_SECONDS=2")
endfunction()

# tolva_add_fuzzer(NAME SOURCES a.cpp LIBS lib1 [DICT keys.dict] [MAX_LEN n] [ARGS -flag=v ...])
# A libFuzzer program named NAME in build/fuzz/, part of the target tolva_fuzz,
# with two tests: NAME_corpus replays the folder's corpus/ once, NAME_timed
# fuzzes from it (new inputs go to a scratch folder) for TOLVA_FUZZ_SECONDS or
# TOLVA_FUZZ_RUNS inputs, whichever ends first, from the fixed seed
# TOLVA_FUZZ_SEED: a run tries the same inputs on every machine, so a test run
# repeats what was checked. Longer searches set other values (seed 0 picks a
# new seed each run, runs 0 takes no count). DICT (a file of the folder) gives
# the search the format's words, MAX_LEN bounds the inputs it makes, ARGS are
# other libFuzzer options of the search; all are arguments of the timed test,
# which longer searches (scripts/fuzz-long.sh) run with their own time.
set(TOLVA_FUZZ_SECONDS 20 CACHE STRING "Length of each fuzz target's timed test")
set(TOLVA_FUZZ_RUNS 20000 CACHE STRING "Most inputs of each fuzz target's timed test, 0 for no bound")
set(TOLVA_FUZZ_SEED 1 CACHE STRING "Seed of the timed fuzz tests, 0 for a new one each run")
# libFuzzer takes -1 for no bound.
set(TOLVA_FUZZ_RUNS_ARG ${TOLVA_FUZZ_RUNS})
if(TOLVA_FUZZ_RUNS EQUAL 0)
  set(TOLVA_FUZZ_RUNS_ARG -1)
endif()
function(tolva_add_fuzzer name)
  cmake_parse_arguments(F "" "DICT;MAX_LEN" "SOURCES;LIBS;ARGS" ${ARGN})
  set(search)
  if(F_DICT)
    list(APPEND search -dict=${CMAKE_CURRENT_SOURCE_DIR}/${F_DICT})
  endif()
  if(F_MAX_LEN)
    list(APPEND search -max_len=${F_MAX_LEN})
  endif()
  list(APPEND search ${F_ARGS})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(tolva_fuzz ${name})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/corpus)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/work)
  set(common -timeout=10 -rss_limit_mb=2048 -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/)
  add_test(NAME ${name}_corpus COMMAND ${name} -runs=0 ${common} ${corpus})
  add_test(NAME ${name}_timed COMMAND sh -c "rm -rf '${work}' && mkdir -p '${work}' && exec \"$0\" \"$@\""
           $<TARGET_FILE:${name}> -max_total_time=${TOLVA_FUZZ_SECONDS} -runs=${TOLVA_FUZZ_RUNS_ARG} -seed=${TOLVA_FUZZ_SEED} -print_final_stats=1 ${search} ${common} ${work} ${corpus})
  math(EXPR limit "${TOLVA_FUZZ_SECONDS} * 3 + 60")
  set_tests_properties(${name}_corpus ${name}_timed PROPERTIES LABELS fuzz TIMEOUT ${limit}
                       WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt.
macro(tolva_add_subfolders)
  file(GLOB _subs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_s ${_subs})
    if(IS_DIRECTORY ${_s} AND EXISTS ${_s}/CMakeLists.txt)
      add_subdirectory(${_s})
    endif()
  endforeach()
endmacro()

# tolva_registry(TARGET t FUNCTION RegisterAll MATCH "Register[A-Za-z0-9]+Group"
#                [SIGNATURE "Table& table" CALL "table"] [NAMESPACE ns] [INCLUDE "dir/Table.h"]
#                SOURCES a.cpp b.cpp)
# Adds to target t a generated file defining FUNCTION, which calls every
# function matching MATCH that SOURCES define ("void Name(" at a line start),
# so a new group registers itself by defining its function in a new file.
function(tolva_registry)
  cmake_parse_arguments(R "" "TARGET;FUNCTION;MATCH;SIGNATURE;CALL;NAMESPACE;INCLUDE" "SOURCES" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${R_FUNCTION}.generated.cpp)
  # Run once now, so a function the registry cannot find fails the configure.
  execute_process(COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DFUNCTION=${R_FUNCTION} "-DSIGNATURE=${R_SIGNATURE}"
            "-DCALL=${R_CALL}" "-DMATCH=${R_MATCH}" "-DNAMESPACE=${R_NAMESPACE}" "-DINCLUDE=${R_INCLUDE}"
            "-DSOURCES=${R_SOURCES}" -P ${PROJECT_SOURCE_DIR}/cmake/TolvaRegistry.cmake
    RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${err}")
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DFUNCTION=${R_FUNCTION} "-DSIGNATURE=${R_SIGNATURE}" "-DCALL=${R_CALL}"
            "-DMATCH=${R_MATCH}" "-DNAMESPACE=${R_NAMESPACE}" "-DINCLUDE=${R_INCLUDE}" "-DSOURCES=${R_SOURCES}"
            -P ${PROJECT_SOURCE_DIR}/cmake/TolvaRegistry.cmake
    DEPENDS ${R_SOURCES} ${PROJECT_SOURCE_DIR}/cmake/TolvaRegistry.cmake
    COMMENT "Collecting ${R_FUNCTION}" VERBATIM)
  target_sources(${R_TARGET} PRIVATE ${out})
endfunction()
