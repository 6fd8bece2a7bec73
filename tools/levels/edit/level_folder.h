#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "game/board/level/hexa_level_data.h"

/// The level files of a data folder, by number. Every failure is an exception that names the file.
class LevelFolder {
public:
    explicit LevelFolder(std::filesystem::path folder) : _folder(std::move(folder)) {}

    const std::filesystem::path& Path() const { return _folder; }
    std::filesystem::path FileOf(int number) const;
    /// How many files follow one another from number 1.
    int Count() const;

    HexaLevelData Read(int number) const;
    /// Writes one cell to a line, so that a change is easy to review. Returns the text.
    std::string Write(int number, const HexaLevelData& level) const;
    /// Leaves the file empty, which the game takes for no level.
    void ClearSavedMapData(int number) const;

private:
    std::filesystem::path _folder;
};
