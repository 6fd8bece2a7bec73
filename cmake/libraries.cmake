# The libraries that every host shares, as the target `portable_libraries`.

add_library(portable_libraries INTERFACE)

if(EMSCRIPTEN)
    # The system's include folder also holds its C library, so Emscripten sees ours through links only.
    set(links ${PROJECT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${links})
    foreach(library fmt glm nlohmann stb)
        file(CREATE_LINK /usr/include/${library} ${links}/${library} SYMBOLIC)
    endforeach()
    target_include_directories(portable_libraries SYSTEM INTERFACE ${links})
    # Without a locale to read the thousands' separator from, nothing pulls in the standard library's locales,
    # which the browser's program would pay for; no text the game formats asks for a locale's separator.
    target_compile_definitions(portable_libraries INTERFACE FMT_HEADER_ONLY "FMT_STATIC_THOUSANDS_SEPARATOR=','"
        FMT_USE_INT128=0)
else()
    find_package(fmt REQUIRED)
    find_package(glm REQUIRED)
    find_package(nlohmann_json REQUIRED)
    target_link_libraries(portable_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
endif()
