# The source folders are rooms whose doors open one way.
#
# lexipond_room(<name> [SOURCES <file>...] [SEES <room>...]) makes an object library of the
# current folder. The source root is on no include path. In its place each room has a folder that
# holds only a link to the room, so "engine/node.h" is found only by those that see `engine`.
function(lexipond_room name)
    cmake_parse_arguments(PARSE_ARGV 1 room "" "" "SOURCES;SEES")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(door "${PROJECT_BINARY_DIR}/include/${folder}")
    file(MAKE_DIRECTORY "${door}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${door}/${folder}" SYMBOLIC)

    if(room_SOURCES)
        add_library(${name} OBJECT ${room_SOURCES})
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(${name} ${scope} "${door}")
    target_link_libraries(${name} ${scope} ${room_SEES})
endfunction()

# lexipond_program(<name> <file>...) makes a program that runs on the library, and lies beside it.
function(lexipond_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE Lexipond)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")
    add_dependencies(${name} assets)
endfunction()
