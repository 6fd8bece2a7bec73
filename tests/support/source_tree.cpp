/*
 * Both paths are fixed at compile time by the build's macros.
 */
#include "support/source_tree.h"

std::filesystem::path SourceTree() {
    return SOURCE_DIR;
}

std::filesystem::path BuiltData() {
    return BUILD_DIR "/share/cellvane";
}
