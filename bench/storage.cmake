leapling_bench(bench_storage ${CMAKE_CURRENT_SOURCE_DIR}/storage.cpp storage)
# Shares the tests' temporary directory helper.
target_include_directories(bench_storage PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(bench_storage PRIVATE SQLite::SQLite3)
