leapling_bench(bench_frame_cost ${CMAKE_CURRENT_SOURCE_DIR}/frame_cost.cpp leapling_cli)
target_sources(bench_frame_cost PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/allocation_counter.cpp)
