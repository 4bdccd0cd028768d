# The kinds of target that the project has. Each takes every .cpp file of the calling folder.

set(VELDA_SUITE_DIR ${PROJECT_BINARY_DIR}/suite)

# Debian's own interpreter, which is the one that sees the python3-* packages.
set(VELDA_PYTHON /usr/bin/python3 -B)

# What a draftsman needs: the host and the suite folder.
add_custom_target(product)

# velda_library(NAME SHARED|STATIC [libraries...])
# A shared library exists once per process; a static one gives each module its own copy.
function(velda_library name kind)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_library(${name} ${kind} ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    if(kind STREQUAL STATIC)
        set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    endif()
endfunction()

# velda_module(NAME [libraries...])
# NAME.dll in the suite folder. Its sds_* calls are bound to the host when it is loaded.
# Tests reach its inner classes through the static library NAME_code.
function(velda_module name)
    velda_library(${name}_objects OBJECT ${ARGN})
    set_target_properties(${name}_objects PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)

    add_library(${name} SHARED)
    target_link_libraries(${name} PRIVATE ${name}_objects)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX .dll LIBRARY_OUTPUT_DIRECTORY ${VELDA_SUITE_DIR})
    add_dependencies(product ${name})

    add_library(${name}_code STATIC EXCLUDE_FROM_ALL)
    target_link_libraries(${name}_code PUBLIC ${name}_objects)
endfunction()

# velda_test(NAME [libraries...])
# One GoogleTest program.
function(velda_test name)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    add_test(NAME ${name} COMMAND ${name})
endfunction()
