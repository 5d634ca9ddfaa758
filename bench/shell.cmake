# Shell benchmarks: the idle cost of a running game and the state report.
list(APPEND TOLVANE_BENCH_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/shell_idle.cpp)
# The shell library is linked once tolvane-bench exists (after the parts are included).
cmake_language(DEFER CALL target_link_libraries tolvane-bench PRIVATE tolvane_all)
