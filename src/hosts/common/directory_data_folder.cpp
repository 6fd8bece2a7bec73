#include "hosts/common/directory_data_folder.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::optional<std::string> DirectoryDataFolder::Read(std::string_view path) const {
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
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}
