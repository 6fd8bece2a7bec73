#include "support/source_tree.h"

std::filesystem::path SourceTree() {
    return SOURCE_DIR;
}
