/*
 * Reads files by relative path from a list of root directories, falling through to the next root
 * when one yields nothing.
 */
#include "hosts/common/directory_data_folder.h"

#include <cstdio>
#include <memory>

namespace fs = std::filesystem;

std::optional<std::string> DirectoryDataFolder::Read(std::string_view path) const {
    // Normalizing first brings any climb out of the root to the front: "a/../../b" becomes "../b"
    // and is refused, while "a/../b" becomes "b". An absolute path is refused because joining it
    // would replace the root.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.empty() || relative.has_root_path() || *relative.begin() == "..") return std::nullopt;
    for (const fs::path& root : _roots) {
        if (auto bytes = ReadFile(root / relative)) return bytes;
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"),
                                                                    &std::fclose);
    if (!stream) return std::nullopt;
    std::string bytes;
    char block[16384];
    while (const size_t read = std::fread(block, 1, sizeof block, stream.get())) bytes.append(block, read);
    // A read of zero bytes means either the end or an error; on an error the partial content is
    // dropped. An empty file still gives an empty string.
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}
