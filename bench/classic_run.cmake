leapling_bench(bench_classic_run ${CMAKE_CURRENT_SOURCE_DIR}/classic_run.cpp leapling_cli)
