leapling_bench(bench_infinite_run ${CMAKE_CURRENT_SOURCE_DIR}/infinite_run.cpp leapling_cli)
target_sources(bench_infinite_run PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/allocation_counter.cpp)
