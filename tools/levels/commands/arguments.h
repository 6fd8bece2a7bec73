#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "levels/edit/level_folder.h"

/// What follows the command's name. Whatever is wrong or missing throws, with a message for the user.
class Arguments {
public:
    static constexpr std::string_view HELP =
        "LEVELS are numbers and ranges, such as 3 11-20; none stands for all.\n"
        "  --data DIR   the folder of the level files (default: data/ in the checkout)\n"
        "  --seed N     the first seed (default 1)\n"
        "  --seeds N    attempts at each level (default 100)\n"
        "  --jobs N     processes that play at once (default 4)\n"
        "  --size WxH   the screen of a sheet (default 540x1170)\n";

    Arguments(std::filesystem::path checkoutRoot, const std::vector<std::string_view>& words);

    /// For a command that takes exactly one.
    int Level() const;
    /// Those that are named, or else all.
    std::vector<int> Levels() const;
    const std::filesystem::path& File() const;

    std::filesystem::path checkout;
    LevelFolder folder;
    int seed = 1;
    int seeds = 100;
    int jobs = 4;
    Vec2Int screenSize{540, 1170};

private:
    void SetOption(std::string_view name, std::string_view value);

    std::vector<int> _levels;
    std::filesystem::path _file;
};
