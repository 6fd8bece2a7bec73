/*
 * Works out where files lie: the shipped data from the program's own path, the user's folder from
 * the environment or the password database, and a file's place in words for the player. It creates
 * no folder.
 */
#include "hosts/native/paths.h"

#include <stdexcept>

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/render/asset_pack.h"

namespace fs = std::filesystem;

fs::path ShippedData() {
    // For a program at /opt/x/bin/run, the first parent_path drops run and the second bin, which
    // leaves /opt/x.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/cellvane";
}

void RequireShippedData() {
    for (const char* name : {AssetPack::FILE_NAME, AssetPack::LATER_FILE_NAME, "settings.json"}) {
        const fs::path file = ShippedData() / name;
        if (!fs::is_regular_file(file))
            throw std::runtime_error("the game's data is missing: " + file.string());
    }
}

fs::path UserDataFolder(const char* dataHome, const char* home) {
    // Null is ruled out before a path is built from it, and an empty string counts as relative.
    const auto absolute = [](const char* folder) { return folder && fs::path(folder).is_absolute(); };
    if (absolute(dataHome)) return dataHome;
    if (!absolute(home)) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!absolute(home)) throw std::runtime_error("there is no folder to save in: the user has no home");
    return fs::path(home) / ".local/share";
}

std::string PlaceForPeople(const fs::path& file, const char* home) {
    const fs::path folder = fs::absolute(file).parent_path().lexically_normal();
    std::string words = folder.string();
    if (home && fs::path(home).is_absolute()) {
        // With a home of /home/u, the folder /home/u/saves gives "saves" and is shown as ~/saves,
        // while /home/v gives "../v" and keeps its full path.
        const fs::path inside = folder.lexically_relative(fs::path(home).lexically_normal());
        if (!inside.empty() && *inside.begin() != "..")
            words = inside == "." ? "~" : (fs::path("~") / inside).string();
    }
    return fmt::format("{}, as {}", words, file.filename().string());
}
