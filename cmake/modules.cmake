# leapling_module(NAME DIRS DEPS...): a static library of every .cpp under DIRS (a list),
# with includes rooted at src/. A folder without sources yet becomes an interface target,
# so later folders can name it before it has code.
function(leapling_module name dirs)
  leapling_layer(${name} "${dirs}" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# leapling_layer(NAME DIRS DEPS...): records that the sources under DIRS belong to module NAME
# and may include the headers of DEPS (and of what those depend on), for
# scripts/check-sources. leapling_module records its own; this is for targets made by hand.
function(leapling_layer name dirs)
  set_property(GLOBAL APPEND PROPERTY LEAPLING_LAYERS ${name})
  set_property(GLOBAL PROPERTY LEAPLING_LAYER_DIRS_${name} "${dirs}")
  set_property(GLOBAL PROPERTY LEAPLING_LAYER_DEPS_${name} "${ARGN}")
endfunction()

# leapling_write_layering(FILE): writes every recorded module, its folders, its declared
# dependencies and what its target really links as JSON, the input of scripts/check-sources.
# Call it once every target is made (a deferred call at the end of the top directory), so a
# link added anywhere later is seen too.
function(leapling_write_layering file)
  get_property(layers GLOBAL PROPERTY LEAPLING_LAYERS)
  set(modules "")
  foreach(layer IN LISTS layers)
    get_property(dirs GLOBAL PROPERTY LEAPLING_LAYER_DIRS_${layer})
    get_property(deps GLOBAL PROPERTY LEAPLING_LAYER_DEPS_${layer})
    get_target_property(type ${layer} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${layer} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${layer} LINK_LIBRARIES)
    endif()
    if(NOT links)
      set(links "")
    endif()
    foreach(list_name dirs deps links)
      list(TRANSFORM ${list_name} REPLACE "(.+)" "\"\\1\"")
      list(JOIN ${list_name} ", " ${list_name})
    endforeach()
    list(APPEND modules
         "  \"${layer}\": {\"dirs\": [${dirs}], \"deps\": [${deps}], \"links\": [${links}]}")
  endforeach()
  list(JOIN modules ",\n" modules)
  file(WRITE ${file} "{\"modules\": {\n${modules}\n}}\n")
endfunction()

# leapling_sanitizer_defaults(TARGET): in the sanitizer build, gives the program the
# sanitizers' settings and leak suppressions (cmake/sanitizer_defaults.cpp).
function(leapling_sanitizer_defaults target)
  if(LEAPLING_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
  endif()
endfunction()

# leapling_tests(NAME DIRS DEPS...): one GoogleTest program of every .cpp under tests/DIRS,
# each folder named relative to tests/. With POSTGRESQL_APART, its cases named …/PostgreSQL
# run in one CTest entry NAME_postgresql, so they share one throwaway cluster.
function(leapling_tests name dirs)
  cmake_parse_arguments(PARSE_ARGV 2 arg "POSTGRESQL_APART" "" "")
  set(sources "")
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock
                                        GTest::gtest_main)
  leapling_sanitizer_defaults(${name})
  set(environment "LEAPLING_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(arg_POSTGRESQL_APART)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-*/PostgreSQL"
                         PROPERTIES ENVIRONMENT ${environment})
    add_test(NAME ${name}_postgresql COMMAND ${name} --gtest_filter=*/PostgreSQL)
    set_tests_properties(${name}_postgresql PROPERTIES ENVIRONMENT ${environment})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT ${environment})
  endif()
endfunction()

# leapling_bench(NAME SOURCE DEPS...): one Google Benchmark program.
function(leapling_bench name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
endfunction()
