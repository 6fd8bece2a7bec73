#pragma once

#include <map>

#include "hosts/common/directory_data_folder.h"

/// Data files of which any can be replaced or removed in memory.
class EditableDataFolder : public DirectoryDataFolder {
public:
    using DirectoryDataFolder::DirectoryDataFolder;

    std::optional<std::string> Read(std::string_view path) const override {
        const auto replaced = files.find(path);
        return replaced != files.end() ? replaced->second : DirectoryDataFolder::Read(path);
    }

    std::map<std::string, std::optional<std::string>, std::less<>> files;
};
