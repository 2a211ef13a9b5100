# The cloud service under load: the real leapling-cloud, on SQLite and on a throwaway
# PostgreSQL cluster.
foreach(program cloud leaderboard)
  leapling_bench(bench_${program} ${CMAKE_CURRENT_SOURCE_DIR}/${program}.cpp cloud cloud_testkit
                 PkgConfig::HTTPLIB)
  target_sources(bench_${program} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cloud_bench_service.cpp)
endforeach()
