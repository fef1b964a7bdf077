# Sets `result` to the source files under `folder`, leaving out those that hold a main function.
function(vandrel_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A static library of the sources under `folder`, or a plain bundle of dependencies when there are none.
function(vandrel_folder_library name folder)
    cmake_parse_arguments(arg "" "INCLUDE_FROM" "PUBLIC;PRIVATE" ${ARGN})
    vandrel_sources(sources ${folder})
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${arg_INCLUDE_FROM})
        target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${arg_INCLUDE_FROM})
        target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
    endif()
endfunction()

# The library of src/<name>. STANDS_ON names our own libraries, PUBLIC and PRIVATE outside ones.
function(vandrel_library name)
    cmake_parse_arguments(arg "" "" "STANDS_ON;PUBLIC;PRIVATE" ${ARGN})
    vandrel_folder_library(${name} ${PROJECT_SOURCE_DIR}/src/${name}
        INCLUDE_FROM ${PROJECT_SOURCE_DIR}/src
        PUBLIC ${arg_STANDS_ON} ${arg_PUBLIC}
        PRIVATE ${arg_PRIVATE})
    set(VANDREL_LIBRARIES ${VANDREL_LIBRARIES} ${name} PARENT_SCOPE)
    set(${name}_STANDS_ON ${arg_STANDS_ON} PARENT_SCOPE)
endfunction()
