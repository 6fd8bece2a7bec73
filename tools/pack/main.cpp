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

// Makes the asset pack: cellvane-pack ASSETS RASTERS FONT LICENCE OUT LATER, where RASTERS has a PNG for
// every sprite. OUT has what the first screens need; LATER the rest of the atlas, the sounds and the font's
// licence.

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

/// Whether no first screen, home or a level, shows the picture: those of what the player opens (the shop, the
/// leaderboard, the settings, signing in), of a win and of the developer's console. The colours' symbols
/// stay, which a level shows at once to a player who turned them on, and so do the coins of the offer that
/// home may open as it starts.
bool ComesLater(const fs::path& art) {
    static const std::set<fs::path> folders = {"art/shop", "art/avatars"};
    static const std::set<std::string> first = {"coins_3"};
    static const std::set<std::string> names = {
        // The leaderboard.
        "medal_gold", "medal_silver", "medal_bronze", "trophy", "icon_flag", "icon_globe", "icon_offline",
        // The settings, and signing in to keep one's progress.
        "icon_music", "icon_sound", "icon_vibrate", "icon_slash", "icon_symbols", "icon_numbers", "icon_star",
        "icon_cloud", "icon_user",
        // A win, and the review's sheet.
        "star", "fx_confetti",
        // The developer's console, and the languages' badges, which no screen shows yet.
        "icon_console", "language_en_on", "language_en_off"};
    const std::string name = art.stem().string();
    return (folders.contains(art.parent_path()) && !first.contains(name)) || names.contains(name);
}

/// A line of JSON that lists the blobs, followed by their bytes.
class PackFile {
public:
    void Add(const fs::path& name, const std::string& bytes) {
        index["blobs"][name.string()] = {_blobs.size(), bytes.size()};
        _blobs += bytes;
    }

    void Write(const fs::path& out) const {
        std::ofstream stream(out, std::ios::binary);
        if (!(stream << index.dump() << '\n' << _blobs << std::flush))
            throw std::runtime_error("cannot write " + out.string());
    }

    json index;

private:
    std::string _blobs;
};

void Pack(const fs::path& assets, const fs::path& rasters, const fs::path& font, const fs::path& licence,
          const fs::path& out, const fs::path& later) {
    PackFile first;
    PackFile rest;
    Atlas atlas;
    atlas.AddFont(Read(font));
    for (const fs::path& file : FilesUnder(assets)) {
        fs::path name = file.lexically_relative(assets);
        const fs::path kind = *name.begin();
        const bool comesLater = ComesLater(name);
        if (kind == "art")
            atlas.AddSprite(name.stem(), Read(rasters / name.filename().replace_extension(".png")),
                            comesLater);
        if (kind == "shaders" || kind == "resources") first.Add(name, Read(file));
        if (kind == "sounds")
            rest.Add(name.replace_extension(), Adpcm::Encode(Synthesise(json::parse(Read(file)))));
    }
    const Atlas::Parts parts = atlas.Build(first.index);
    first.Add("atlas.png", parts.first);
    rest.Add("atlas-later.png", parts.later);
    rest.Add("font-licence.txt", Read(licence));
    first.Write(out);
    rest.Write(later);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 7) throw std::runtime_error("usage: cellvane-pack ASSETS RASTERS FONT LICENCE OUT LATER");
    Pack(argv[1], argv[2], argv[3], argv[4], argv[5], argv[6]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "cellvane-pack: {}\n", error.what());
    return 1;
}
