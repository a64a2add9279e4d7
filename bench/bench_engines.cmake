# The engine benchmark calls the exported routines through dlopen from the
# program folder and the C++ cores behind them directly; it shares the engine
# tests' argument blocks.
target_link_libraries(${n} PRIVATE ovix_npp_engine ovix_h2_engine ovix_engine_abi ${CMAKE_DL_LIBS})
target_include_directories(${n} PRIVATE ${PROJECT_SOURCE_DIR}/tests/engines)
target_compile_definitions(${n} PRIVATE OVIX_BENCH_PROGRAM_DIR="${OVIX_PROGRAM_DIR}")
add_dependencies(${n} levnuc levgen levsto levtrn)
