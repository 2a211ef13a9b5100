leapling_bench(bench_infinite_run ${CMAKE_CURRENT_SOURCE_DIR}/infinite_run.cpp leapling_cli)
target_sources(bench_infinite_run PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/allocation_counter.cpp)
# Not a benchmark either: run under callgrind by frame_instructions.sh.
add_executable(infinite_frame_instructions ${CMAKE_CURRENT_SOURCE_DIR}/infinite_frame_instructions.cpp)
target_link_libraries(infinite_frame_instructions PRIVATE leapling_cli)
