/*
 * Packs sprites and font glyphs into one atlas image, delivered as two PNG parts and a JSON index.
 * AddSprite and AddFont store pictures as RGBA, marked as needed first or later. Build places the
 * first group in an upper strip and the later one below it, copies the pixels, records where each
 * picture lies and compresses the strips in parallel. Positions in the index count from the top of
 * the whole atlas, for both parts.
 */
#include "pack/atlas.h"

#include <array>
#include <future>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_truetype.h>

#include "engine/core/json.h"
#include "engine/render/asset_pack.h"
#include "pack/png.h"

namespace {

constexpr int WIDTH = 2048;
constexpr int GAP = 2;
/// The font size of the distance fields, in pixels.
constexpr int EM = 40;
constexpr int SPREAD = static_cast<int>(Font::SPREAD * EM);
/// Outlines are drawn this much larger to measure distances on.
constexpr int OVERSAMPLING = 6;

/// The distance field of a glyph. Ours is a font of cubic curves, which stb_truetype can draw but cannot
/// measure.
std::vector<uint8_t> DistanceField(const uint8_t* bitmap, Vec2Int bitmapSize, Vec2Int offset, Vec2Int size) {
    // Everything outside the bitmap counts as blank, so ink that touches the border still gets an
    // edge. The bounds are tested before the pixel is read, which also covers a glyph without a
    // bitmap.
    const auto inked = [&](Vec2Int p) {
        return p.x >= 0 && p.y >= 0 && p.x < bitmapSize.x && p.y < bitmapSize.y &&
               bitmap[p.y * bitmapSize.x + p.x] > 127;
    };
    std::vector<Vec2> edge;
    // Each step compares a pixel with the one to its right and the one below. Starting at -1
    // therefore finds the edges on the left and top borders. An edge point lies halfway between
    // the two pixels.
    for (int y = -1; y < bitmapSize.y; ++y) {
        for (int x = -1; x < bitmapSize.x; ++x) {
            if (inked({x, y}) != inked({x + 1, y})) edge.emplace_back(x + 0.5f, y);
            if (inked({x, y}) != inked({x, y + 1})) edge.emplace_back(x, y + 0.5f);
        }
    }
    std::vector<uint8_t> rgba;
    for (int i = 0; i < size.x * size.y; ++i) {
        // The middle of a field pixel in the coordinates of the large bitmap. The offset is
        // negative and makes the field begin in the blank margin before the glyph.
        const Vec2Int point = Vec2Int(i % size.x, i / size.x) * OVERSAMPLING + OVERSAMPLING / 2 + offset;
        float nearest = 1e9f;
        // Compares squared distances, so one root after the loop is enough.
        for (const Vec2& e : edge) nearest = std::min(nearest, glm::dot(e - Vec2(point), e - Vec2(point)));
        const float distance = (inked(point) ? 1 : -1) * std::sqrt(nearest) / OVERSAMPLING;
        // Alpha holds the distance, positive inside: on the outline it is 127, from SPREAD pixels
        // inside it is 255, and from SPREAD pixels outside it is 0.
        rgba.insert(rgba.end(),
                    {0, 0, 0, static_cast<uint8_t>(255 * Clamp01(0.5f + distance / (2 * SPREAD)))});
    }
    return rgba;
}

}  // namespace

void Atlas::AddSprite(const std::string& name, std::string_view png, bool later) {
    Picture picture{.name = name, .later = later};
    stbi_uc* pixels =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                              &picture.width, &picture.height, nullptr, 4);
    if (!pixels) throw std::runtime_error("cannot decode " + name);
    // Multiplies colour by alpha and leaves alpha alone. As a pixel has four bytes, i | 3 is the
    // index of its alpha: 5 leads to 7. Adding 127 rounds to the nearest value: 200 at alpha 128
    // becomes 25727 / 255 = 100.
    for (int i = 0; i < picture.width * picture.height * 4; ++i)
        picture.rgba.push_back(i % 4 == 3 ? pixels[i] : (pixels[i] * pixels[i | 3] + 127) / 255);
    stbi_image_free(pixels);
    _pictures.push_back(std::move(picture));
}

void Atlas::AddFont(std::string_view fontFile) {
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, reinterpret_cast<const uint8_t*>(fontFile.data()), 0))
        throw std::runtime_error("cannot read the font");
    // One em becomes 40 * 6 = 240 pixels in the large bitmap.
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, EM * OVERSAMPLING);
    // Both ends of a range are included, so a single character is a range from itself to itself.
    for (const auto& [first, last] :
         {std::pair(0x20, 0x7E), {0xA1, 0x17F}, {0x2019, 0x2019}, {0x2026, 0x2026}, {0x20AC, 0x20AC}}) {
        for (int character = first; character <= last; ++character) {
            if (!stbtt_FindGlyphIndex(&font, character)) continue;
            Vec2Int size(0);
            Vec2Int corner(0);
            int advance = 0;
            stbtt_GetCodepointHMetrics(&font, character, &advance, nullptr);
            uint8_t* bitmap = stbtt_GetCodepointBitmap(&font, scale, scale, character, &size.x, &size.y,
                                                       &corner.x, &corner.y);
            // Rounds up to whole field pixels and adds the margin on both sides, so 100 pixels
            // become 17 + 2 * SPREAD. A character without ink, such as the space, gets an empty
            // picture but keeps its advance.
            const Vec2Int fieldSize =
                bitmap ? (size + OVERSAMPLING - 1) / OVERSAMPLING + 2 * SPREAD : Vec2Int(0);
            const float left = static_cast<float>(corner.x) / OVERSAMPLING - SPREAD;
            // In stb_truetype y grows downwards from the base line, here it grows upwards, hence
            // the minus sign: a corner at -120 gives 20 + SPREAD.
            const float top = static_cast<float>(-corner.y) / OVERSAMPLING + SPREAD;
            // The empty name marks a glyph for Build. The metrics are left, bottom, right, top,
            // advance and character code, and characters beyond plain ASCII go to the later part.
            _pictures.push_back({"",
                                 fieldSize.x,
                                 fieldSize.y,
                                 DistanceField(bitmap, size, Vec2Int(-SPREAD * OVERSAMPLING), fieldSize),
                                 {left, top - fieldSize.y, left + fieldSize.x, top,
                                  advance * scale / OVERSAMPLING, static_cast<float>(character)},
                                 character > 0x7E});
            stbtt_FreeBitmap(bitmap, nullptr);
            // The height of a capital H without the margin, in field pixels.
            if (character == 'H') _capHeight = size.y / OVERSAMPLING;
        }
    }
}

namespace {

/// Where each picture goes, in a strip of the atlas's width that starts at `top`; moves `top` below it.
std::vector<Vec2Int> Place(const std::vector<const Atlas::Picture*>& pictures, int& top) {
    std::vector<stbrp_rect> places;
    places.reserve(pictures.size());
    // Each place is larger than its picture by GAP, and the corner moves in by half of that. One
    // blank pixel thus stays on every side, and smooth sampling does not pick up a neighbour.
    for (const Atlas::Picture* picture : pictures)
        places.push_back({.w = picture->width + GAP, .h = picture->height + GAP});
    // With as many nodes as the strip has columns, the packer need not round widths up.
    std::vector<stbrp_node> nodes(WIDTH);
    stbrp_context packer;
    // The height limit holds for each strip by itself, so the two together can reach twice WIDTH.
    stbrp_init_target(&packer, WIDTH, WIDTH, nodes.data(), WIDTH);
    if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size())))
        throw std::runtime_error("the atlas is full");
    std::vector<Vec2Int> corners;
    int bottom = top;
    for (const stbrp_rect& place : places) {
        corners.push_back(Vec2Int(place.x, top + place.y) + GAP / 2);
        // The strip ends at its lowest place, not at the packer's limit. Without pictures top
        // stays where it was.
        bottom = std::max(bottom, top + place.y + place.h);
    }
    top = bottom;
    return corners;
}

}  // namespace

Atlas::Parts Atlas::Build(nlohmann::json& index) const {
    std::array<std::vector<const Picture*>, 2> parts;
    // The flag is the index of the part: false is 0, true is 1. The pointers hold because
    // _pictures does not change during Build.
    for (const Picture& picture : _pictures) parts.at(picture.later).push_back(&picture);
    int height = 0;
    std::array<std::vector<Vec2Int>, 2> corners;
    // Part n covers the rows from tops[n] up to tops[n + 1], so the third value is the full
    // height.
    std::array<int, 3> tops{};
    for (size_t part = 0; part < parts.size(); ++part) {
        corners.at(part) = Place(parts.at(part), height);
        tops.at(part + 1) = height;
    }

    // Starts as zeros, so the gaps are transparent.
    std::vector<uint8_t> pixels(static_cast<size_t>(WIDTH) * height * 4);
    for (size_t part = 0; part < parts.size(); ++part) {
        for (size_t i = 0; i < parts.at(part).size(); ++i) {
            const Picture& picture = *parts.at(part)[i];
            const Vec2Int at = corners.at(part)[i];
            const ptrdiff_t rowBytes = ptrdiff_t{picture.width} * 4;
            // Copies row by row, as the rows of the atlas are wider than those of the picture.
            for (int y = 0; y < picture.height; ++y)
                std::copy_n(picture.rgba.begin() + y * rowBytes, rowBytes,
                            pixels.begin() + (ptrdiff_t{at.y + y} * WIDTH + at.x) * 4);

            // Left, bottom, right, top, in the order of the glyph metrics but with y growing
            // downwards: 10 by 20 pixels at (1, 1) give 1, 21, 11, 1.
            nlohmann::json entry = {at.x, at.y + picture.height, at.x + picture.width, at.y};
            // Two decimals keep the index short.
            for (const float metric : picture.metrics) entry.push_back(std::round(metric * 100.0) / 100);
            if (picture.name.empty()) {
                index["glyphs"].push_back(entry);
            } else {
                index["sprites"][picture.name] = entry;
            }
        }
    }
    // Merges these keys in and leaves the glyphs and sprites already in the index.
    index.update(
        {{"width", WIDTH}, {"height", height}, {"laterTop", tops[1]}, {"em", EM}, {"capHeight", _capHeight}});

    const auto encode = [&](size_t part) {
        const int rows = tops.at(part + 1) - tops.at(part);
        // A part without rows becomes an empty string and is not encoded.
        return rows ? EncodePalettedPng(pixels.data() + ptrdiff_t{tops.at(part)} * WIDTH * 4, WIDTH, rows)
                    : "";
    };
    // Compressing takes seconds: the two parts are compressed side by side.
    std::future<std::string> later = std::async(std::launch::async, encode, 1);
    // This thread encodes the first part meanwhile. Both calls just read pixels and tops, and the
    // future is waited for before these go out of scope, even if this call throws.
    std::string first = encode(0);
    return {std::move(first), later.get()};
}
