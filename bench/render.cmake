leapling_bench(bench_render ${CMAKE_CURRENT_SOURCE_DIR}/render.cpp render)
