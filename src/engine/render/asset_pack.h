#pragma once

#include <map>
#include <string>
#include <string_view>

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

/// All that the build makes from assets/: the atlas with its sprites and font, shaders, sounds and texts. The
/// file is a line of JSON that lists them, followed by the bytes of the blobs.
class AssetPack {
public:
    static constexpr const char* FILE_NAME = "assets.pack";

    /// Reads the pack from the data folder. One that cannot be read is empty.
    AssetPack();
    static const AssetPack& Current() { return PerRun<AssetPack>(); }

    bool IsLoaded() const { return !_blobs.empty(); }
    /// Null, with an error line, when there is no such sprite.
    const Sprite* FindSprite(std::string_view name) const;
    const Font& MainFont() const { return _font; }
    /// A file by its path under assets/, or the empty text.
    std::string_view Blob(std::string_view name) const;

private:
    void ReadIndex();

    std::string _bytes;
    std::map<std::string, Sprite, std::less<>> _sprites;
    std::map<std::string, std::string_view, std::less<>> _blobs;
    Font _font;
};
