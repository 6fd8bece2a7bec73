#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/audio/adpcm.h"
#include "engine/core/json.h"
#include "pack/atlas.h"
#include "pack/synthesiser.h"

using nlohmann::json;

// Makes the asset pack: cellvane-pack ASSETS RASTERS FONT LICENCE OUT, where RASTERS has a PNG for every
// sprite.

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

/// Sorted, so that the same sources give the same pack.
std::set<fs::path> FilesUnder(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

void Pack(const fs::path& assets, const fs::path& rasters, const fs::path& font, const fs::path& licence,
          const fs::path& out) {
    json index;
    std::string blobs;
    const auto addBlob = [&](const fs::path& name, const std::string& bytes) {
        index["blobs"][name.string()] = {blobs.size(), bytes.size()};
        blobs += bytes;
    };

    Atlas atlas;
    atlas.AddFont(Read(font));
    for (const fs::path& file : FilesUnder(assets)) {
        fs::path name = file.lexically_relative(assets);
        const fs::path kind = *name.begin();
        if (kind == "art")
            atlas.AddSprite(name.stem(), Read(rasters / name.filename().replace_extension(".png")));
        if (kind == "shaders" || kind == "resources") addBlob(name, Read(file));
        if (kind == "sounds")
            addBlob(name.replace_extension(), Adpcm::Encode(Synthesise(json::parse(Read(file)))));
    }
    addBlob("atlas.png", atlas.Build(index));
    addBlob("font-licence.txt", Read(licence));

    std::ofstream stream(out, std::ios::binary);
    if (!(stream << index.dump() << '\n' << blobs << std::flush))
        throw std::runtime_error("cannot write " + out.string());
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 6) throw std::runtime_error("usage: cellvane-pack ASSETS RASTERS FONT LICENCE OUT");
    Pack(argv[1], argv[2], argv[3], argv[4], argv[5]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "cellvane-pack: {}\n", error.what());
    return 1;
}
