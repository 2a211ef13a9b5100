# The HTTP layer of the cloud service under connection load: idle keep-alive connections,
# slow headers, chunked floods and 64 busy clients, side by side against a baseline build
# of leapling-cloud when LEAPLING_BASELINE_CLOUD names one (bench.sh builds it).
add_executable(bench_cloud_http ${CMAKE_CURRENT_SOURCE_DIR}/cloud_http.cpp)
target_link_libraries(bench_cloud_http PRIVATE cloud_testkit PkgConfig::HTTPLIB
                                               nlohmann_json::nlohmann_json)
