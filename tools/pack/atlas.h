#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// Gathers sprites and glyphs, and lays them out in one picture with premultiplied alpha.
class Atlas {
public:
    void AddSprite(const std::string& name, std::string_view png);
    void AddFont(std::string_view fontFile);
    /// The picture as a PNG. Adds to `index` where everything lies in it.
    std::string Build(nlohmann::json& index) const;

private:
    struct Picture {
        /// Empty for a glyph.
        std::string name;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
        /// A glyph's box around the pen, its advance and its character.
        std::vector<float> metrics;
    };

    std::vector<Picture> _pictures;
    int _capHeight = 0;
};
