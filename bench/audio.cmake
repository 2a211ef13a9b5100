leapling_bench(bench_audio ${CMAKE_CURRENT_SOURCE_DIR}/audio.cpp audio)
