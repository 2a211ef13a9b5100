# Not a benchmark: a report of the difficulty curve, run by hand (see the program's usage).
add_executable(difficulty_curve ${CMAKE_CURRENT_SOURCE_DIR}/difficulty_curve.cpp)
target_link_libraries(difficulty_curve PRIVATE leapling_cli)
