#include "hosts/native/paths.h"

#include <stdexcept>

#include "engine/render/asset_pack.h"

namespace fs = std::filesystem;

fs::path ShippedData() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/cellvane";
}

void RequireShippedData() {
    for (const char* name : {AssetPack::FILE_NAME, AssetPack::LATER_FILE_NAME, "settings.json"}) {
        const fs::path file = ShippedData() / name;
        if (!fs::is_regular_file(file))
            throw std::runtime_error("the game's data is missing: " + file.string());
    }
}
