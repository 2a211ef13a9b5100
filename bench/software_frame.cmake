leapling_bench(bench_software_frame ${CMAKE_CURRENT_SOURCE_DIR}/software_frame.cpp leapling_cli)
