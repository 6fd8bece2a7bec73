#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The read-only files shipped with the game. The host provides it.
class DataFolder {
public:
    virtual ~DataFolder() = default;

    /// The bytes of a file, or nothing when it cannot be read or `path` leads out of the folder.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
};
