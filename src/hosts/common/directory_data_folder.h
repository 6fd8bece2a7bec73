#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/storage/data_folder.h"

/// A data folder made of directories: a file comes from the first one that has it.
class DirectoryDataFolder : public DataFolder {
public:
    explicit DirectoryDataFolder(std::vector<std::filesystem::path> roots) : _roots(std::move(roots)) {}

    std::optional<std::string> Read(std::string_view path) const override;

private:
    std::vector<std::filesystem::path> _roots;
};

/// The bytes of a regular file, or nothing.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
