# A folder with a CMakeLists.txt is one target, made of the sources in it and in those of its
# subfolders that have no list of their own. The target is named after the folder: src/host/core
# is host_core, and tests/host/core is host_core_test.

include(GoogleTest)

# The distribution. Every preset builds the same content, so they share it.
set(LUMENFOLD_DIST_DIR ${PROJECT_SOURCE_DIR}/build/dist)
if(LUMENFOLD_DISTRIBUTE)
    set(LUMENFOLD_BIN_DIR ${PROJECT_SOURCE_DIR}/build/bin)
else()
    set(LUMENFOLD_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
endif()

# Lists the nearest folders below this one that have a CMakeLists.txt.
function(lumenfold_list_subfolders result)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    set(nearest ${lists})
    foreach(folder IN LISTS lists)
        list(FILTER nearest EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${nearest} PARENT_SCOPE)
endfunction()

function(lumenfold_add_subfolders)
    lumenfold_list_subfolders(folders)
    foreach(folder IN LISTS folders)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(lumenfold_list_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    lumenfold_list_subfolders(folders)
    foreach(folder IN LISTS folders)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# lumenfold_library(<name> [PUBLIC <target>...] [PRIVATE <target>...])
function(lumenfold_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    lumenfold_list_sources(sources)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
    endif()
    lumenfold_add_subfolders()
endfunction()

# lumenfold_program(<name> <target>...): a development program.
function(lumenfold_program name)
    lumenfold_list_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LUMENFOLD_BIN_DIR})
    lumenfold_add_subfolders()
endfunction()

# lumenfold_test(<name> <target>...): the tests of a folder, labelled with the folder's name.
function(lumenfold_test name)
    lumenfold_list_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support GTest::gmock_main ${ARGN})
    # Optimising the expansions of the test macros takes far longer than running them.
    target_compile_options(${name} PRIVATE -O0)
    get_filename_component(label ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${label})
    lumenfold_add_subfolders()
endfunction()

# lumenfold_benchmark(<name> <target>...): the benchmark program of a folder, <folder>_bench.
function(lumenfold_benchmark name)
    lumenfold_list_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE bench_support benchmark::benchmark_main ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
endfunction()
