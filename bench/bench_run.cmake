# The run benchmark builds its cases with the tests' case builders and loads
# the engine libraries from the program folder, as the program does.
target_sources(${n} PRIVATE ${PROJECT_SOURCE_DIR}/tests/calc/run_cases.cpp)
target_include_directories(${n} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(${n} PRIVATE ovix_calc ovix_sample_data)
target_compile_definitions(${n} PRIVATE OVIX_BENCH_PROGRAM_DIR="${OVIX_PROGRAM_DIR}")
add_dependencies(${n} levnuc levgen levsto levtrn ovix_data)
