leapling_bench(bench_cloud_polling ${CMAKE_CURRENT_SOURCE_DIR}/cloud_polling.cpp leapling_cli)
target_sources(bench_cloud_polling PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/allocation_counter.cpp)
# Shares the tests' silent loopback service.
target_include_directories(bench_cloud_polling PRIVATE ${PROJECT_SOURCE_DIR}/tests)
