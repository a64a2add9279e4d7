# The report benchmark runs the program's shell on a program folder of its
# own, made from the build's program folder, and estimates with the engines.
target_link_libraries(${n} PRIVATE ovix_bench_shell)
add_dependencies(${n} levnuc levgen levsto levtrn ovix_data)
