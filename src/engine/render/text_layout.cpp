#include "engine/render/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <utility>

#include "engine/render/asset_pack.h"

namespace {

constexpr float LINE_HEIGHT = 1.2f;
constexpr float SPRITE_SIZE = 1.05f;
constexpr char32_t ELLIPSIS = 0x2026;

/// A character or an inline sprite, measured in units of the font size.
struct Item {
    char32_t character = 0;
    float advance = 0;
    TextLayout::Piece piece;
};
using Line = std::vector<Item>;

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0) return '?';
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following, text.remove_prefix(1)) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3F);
    }
    return character;
}

Item GlyphItem(char32_t character, std::optional<Color> color) {
    const Glyph& glyph =
        AssetPack::Current().MainFont().Find(character == '\n' || character == '\r' ? ' ' : character);
    return {character, glyph.advance, {glyph.box, glyph.uv, false, color}};
}

/// The number that follows `prefix` and ends the tag.
std::optional<uint32_t> TagNumber(std::string_view tag, std::string_view prefix, int base) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    uint32_t number = 0;
    const char* end = tag.data() + tag.size();
    const auto result = std::from_chars(tag.data() + prefix.size(), end, number, base);
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

bool ApplyTag(std::string_view tag, const TextOptions& options, std::optional<Color>& color, Line& items) {
    const AssetPack& pack = AssetPack::Current();
    if (tag == "/color") {
        color.reset();
    } else if (const auto rgb = tag == "color=black" ? 0 : TagNumber(tag, "color=#", 16)) {
        color = Color::Hex(*rgb);
    } else if (const auto index = TagNumber(tag, "sprite index=", 10);
               index && *index < options.inlineSprites.size()) {
        const Sprite* sprite = pack.FindSprite(options.inlineSprites[*index]);
        const Rect box = Rect::Around({SPRITE_SIZE / 2, pack.MainFont().capHeight / 2}, Vec2(SPRITE_SIZE));
        if (sprite) items.push_back({0, SPRITE_SIZE, {box, sprite->uv, true}});
    } else {
        return false;
    }
    return true;
}

Line ReadItems(std::string_view text, const TextOptions& options) {
    constexpr size_t LONGEST_TAG = 24;
    Line items;
    std::optional<Color> color;
    while (!text.empty()) {
        const size_t close =
            options.rich && text.front() == '<' ? text.substr(0, LONGEST_TAG).find('>') : text.npos;
        if (close != text.npos && ApplyTag(text.substr(1, close - 1), options, color, items)) {
            text.remove_prefix(close + 1);
        } else {
            items.push_back(GlyphItem(TakeCharacter(text), color));
        }
    }
    return items;
}

float Width(const Line& line) {
    return std::accumulate(line.begin(), line.end(), 0.0f,
                           [](float sum, const Item& item) { return sum + item.advance; });
}

std::vector<Line> BreakLines(const Line& items, const TextOptions& options, float width) {
    std::vector<Line> lines(1);
    for (const Item& item : items) {
        if (item.character == '\n' && (options.rich || options.wrap)) {
            lines.emplace_back();
            continue;
        }
        Line& line = lines.back();
        line.push_back(item);
        if (!options.wrap || Width(line) <= width) continue;
        const auto space =
            std::find_if(line.rbegin(), line.rend(), [](const Item& i) { return i.character == ' '; });
        if (space != line.rend()) {
            Line rest(space.base(), line.end());
            line.erase(space.base() - 1, line.end());
            lines.push_back(std::move(rest));
            continue;
        }
        // A word too long for a line, such as a file's path, breaks after a slash.
        const auto slash =
            std::find_if(line.rbegin() + 1, line.rend(), [](const Item& i) { return i.character == '/'; });
        if (slash == line.rend()) continue;
        Line rest(slash.base(), line.end());
        line.erase(slash.base(), line.end());
        lines.push_back(std::move(rest));
    }
    return lines;
}

void CutToFit(Line& line, float width) {
    float used = Width(line);
    if (used <= width) return;
    const Item ellipsis = GlyphItem(ELLIPSIS, std::nullopt);
    for (; !line.empty() && used + ellipsis.advance > width; line.pop_back()) used -= line.back().advance;
    line.push_back(ellipsis);
}

}  // namespace

TextLayout TextLayout::Shape(std::string_view text, const TextOptions& options, Vec2 box) {
    constexpr float SHRINK_STEP = 0.95f;
    const Line items = ReadItems(text, options);
    const float capHeight = AssetPack::Current().MainFont().capHeight;
    TextLayout layout{.size = options.size};
    std::vector<Line> lines;
    const auto height = [&] { return (lines.size() - 1) * LINE_HEIGHT + capHeight; };
    for (;; layout.size *= SHRINK_STEP) {
        const Vec2 room = box / layout.size;
        lines = BreakLines(items, options, room.x);
        const bool fits =
            height() <= room.y &&
            std::all_of(lines.begin(), lines.end(), [&](const Line& line) { return Width(line) <= room.x; });
        if (fits || layout.size * SHRINK_STEP < options.size * options.minScale) break;
    }

    Vec2 pen(0, height() / 2 - capHeight);
    const float room = box.x / layout.size;
    for (Line& line : lines) {
        CutToFit(line, room);
        pen.x = (room - Width(line)) * static_cast<float>(options.align) / 2 - room / 2;
        for (Item& item : line) {
            item.piece.box = {(item.piece.box.min + pen) * layout.size,
                              (item.piece.box.max + pen) * layout.size};
            if (!item.piece.box.IsEmpty()) layout.pieces.push_back(item.piece);
            pen.x += item.advance;
        }
        pen.y -= LINE_HEIGHT;
    }
    return layout;
}
