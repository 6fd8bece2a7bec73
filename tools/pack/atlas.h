#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// Gathers sprites and glyphs, and lays them out in one picture with premultiplied alpha. What the first
/// screens need lies at the top, the rest below: a browser shows the game before that has arrived.
class Atlas {
public:
    /// The PNG of each part.
    struct Parts {
        std::string first;
        std::string later;
    };

    void AddSprite(const std::string& name, std::string_view png, bool later);
    /// The letters of other languages than English come later.
    void AddFont(std::string_view fontFile);
    /// Adds to `index` where everything lies in the whole picture, and where its later part starts.
    Parts Build(nlohmann::json& index) const;

    struct Picture {
        /// Empty for a glyph.
        std::string name;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
        /// A glyph's box around the pen, its advance and its character.
        std::vector<float> metrics;
        bool later = false;
    };

private:
    std::vector<Picture> _pictures;
    int _capHeight = 0;
};
