#pragma once

#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"
#include "engine/core/runtime.h"

/// A picture in the atlas.
struct Sprite {
    /// Texture coordinates of the bottom left and the top right corner.
    Rect uv;
    /// In pixels of the atlas.
    Vec2 size{0};
};

/// A character as a distance field in the atlas. Lengths are in units of the font size.
struct Glyph {
    Rect uv;
    /// Relative to the pen on the baseline.
    Rect box;
    float advance = 0;
};

struct Font {
    /// How far the distance fields reach from the outline, in units of the font size.
    static constexpr float SPREAD = 0.2f;

    /// A question mark stands in for what the font lacks.
    const Glyph& Find(char32_t character) const;

    std::map<char32_t, Glyph> glyphs;
    float capHeight = 0.7f;
};

/// All that the build makes from assets/: the atlas with its sprites and font, shaders, sounds and texts. It
/// is two files, each a line of JSON that lists its blobs, followed by their bytes. The first holds what the
/// first screens need; a browser fetches the second, with the sounds and the rest of the atlas, while the
/// game already runs.
class AssetPack {
public:
    static constexpr const char* FILE_NAME = "assets.pack";
    static constexpr const char* LATER_FILE_NAME = "later.pack";

    /// Reads the pack from the data folder. One that cannot be read is empty.
    AssetPack();
    static AssetPack& Current() { return PerRun<AssetPack>(); }

    bool IsLoaded() const { return !_blobs.empty(); }
    /// Reads the second file, once the data folder has it. Until then its blobs are empty.
    void ReadLater();
    bool HasLater() const { return _hasLater; }
    /// Null, with an error line, when there is no such sprite.
    const Sprite* FindSprite(std::string_view name) const;
    const Font& MainFont() const { return _font; }
    /// The whole atlas, in pixels. It is two PNG blobs: "atlas.png" and, from the row `laterTop` down,
    /// "atlas-later.png" in the second file.
    Vec2Int AtlasSize() const { return _atlasSize; }
    int LaterAtlasTop() const { return _laterAtlasTop; }
    /// A file by its path under assets/, or the empty text.
    std::string_view Blob(std::string_view name) const;

private:
    void ReadIndex();
    void AddBlobs(std::string_view bytes, size_t indexEnd, const nlohmann::json& index);

    std::string _bytes;
    std::string _laterBytes;
    bool _hasLater = false;
    std::map<std::string, Sprite, std::less<>> _sprites;
    std::map<std::string, std::string_view, std::less<>> _blobs;
    Font _font;
    Vec2Int _atlasSize{0};
    int _laterAtlasTop = 0;
};
