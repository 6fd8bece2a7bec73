# What every target of ours has in common.

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror -Wno-missing-field-initializers)
if(EMSCRIPTEN)
    # Its library has coroutines under their experimental name only.
    add_compile_options(-fwasm-exceptions -Wno-deprecated-experimental-coroutine)
    # libc++'s other std::function keeps a table of plain functions for each callable where the usual one makes a
    # class with a virtual table and a type name for it: the browser's program is 25 kB smaller gzipped. It changes
    # the layout of std::function, which is safe because nothing of the prebuilt C++ library takes or keeps one.
    add_compile_definitions(_LIBCPP_ABI_OPTIMIZED_FUNCTION)
    add_link_options(-fwasm-exceptions)
else()
    add_link_options(-fuse-ld=lld -Wl,--as-needed)
endif()

# Sets `out` to the C++ sources under the given folders.
function(cellvane_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A static library of all the sources under `folder` but a main.cpp, linked with the remaining arguments.
function(cellvane_library name folder)
    cellvane_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()
