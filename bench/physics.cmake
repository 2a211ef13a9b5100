leapling_bench(bench_physics ${CMAKE_CURRENT_SOURCE_DIR}/physics.cpp physics)
