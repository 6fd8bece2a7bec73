/*
 * Shapes text for drawing: ReadItems turns bytes and tags into measured items, BreakLines sorts
 * them into lines, and Shape places them around the origin. Items are measured in units of the
 * font size, so Shape reads the text once and tries smaller sizes by dividing the box instead.
 * When no allowed size fits, CutToFit shortens the lines that are too wide.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/render/asset_pack.h"

namespace {

constexpr float LINE_HEIGHT = 1.2f;
constexpr float SPRITE_SIZE = 1.05f;
constexpr char32_t ELLIPSIS = 0x2026;

/// A character or an inline sprite, measured in units of the font size.
struct Item {
    // Stays 0 for a sprite, so a sprite is not taken for a space, slash or newline.
    char32_t character = 0;
    float advance = 0;
    TextLayout::Piece piece;
};
using Line = std::vector<Item>;

// Takes one UTF-8 character off the front of `text`, which must not be empty. For the bytes C3 A9,
// the lead gives 3, and 3 << 6 | 0x29 is 0xE9.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0) return '?';
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3F >> following);
    for (; following > 0; --following, text.remove_prefix(1)) {
        // The byte that does not belong stays in `text` and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        character = character << 6 | (text.front() & 0x3F);
    }
    return character;
}

Item GlyphItem(char32_t character, std::optional<Color> color) {
    // A line break borrows the glyph of a space, but the item keeps its own character, by which
    // BreakLines finds it.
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
    // Digits must reach the end of the tag: "sprite index=2x" gives no number.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

// Gives false for what is no known tag, which ReadItems then shows as plain characters. Colours do
// not nest: "/color" goes back to no colour, whatever was set before.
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
        // A sprite that the pack lacks still counts as a tag, so it vanishes instead of showing as
        // text.
        if (sprite) items.push_back({0, SPRITE_SIZE, {box, sprite->uv, true}});
    } else {
        return false;
    }
    return true;
}

Line ReadItems(std::string_view text, const TextOptions& options) {
    // Bounds the search for '>', so that a text full of '<' costs a fixed amount for each.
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

struct LayoutCounts {
    uint64_t measured = 0;
};

/// The advance of one item, counted, so that a test can see how the work grows with the text.
float Measure(const Item& item) {
    ++PerRun<LayoutCounts>().measured;
    return item.advance;
}

float Width(std::span<const Item> line) {
    return std::accumulate(line.begin(), line.end(), 0.0f,
                           [](float sum, const Item& item) { return sum + Measure(item); });
}

/// A line that is being filled, with its width and the last places where it may break, so that a long word
/// costs no more than a short one for each of its characters.
struct OpenLine {
    Line items;
    float width = 0;
    /// After the last space, and after the last slash but the final item.
    std::optional<size_t> afterSpace, afterSlash;

    void Add(const Item& item) {
        // Noted once another item follows, so a split here always leaves something for the next
        // line. In "ab/c", adding the c sets it to 3.
        if (!items.empty() && items.back().character == '/') afterSlash = items.size();
        items.push_back(item);
        width += Measure(item);
        if (item.character == ' ') afterSpace = items.size();
    }

    /// Keeps the first `keep` items, and gives those from `from` on for the next line.
    Line Split(size_t from, size_t keep) {
        // Copied before the erase, which may remove these items.
        Line rest(items.begin() + static_cast<std::ptrdiff_t>(from), items.end());
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(keep), items.end());
        return rest;
    }
};

std::vector<Line> BreakLines(const Line& items, const TextOptions& options, float width) {
    std::vector<Line> lines;
    OpenLine line;
    const auto next = [&](Line rest) {
        lines.push_back(std::move(line.items));
        line = {};
        // Adding the items again rebuilds the width and the break places for the new line.
        for (const Item& item : rest) line.Add(item);
    };
    for (const Item& item : items) {
        // With neither option the break stays in the line as a space.
        if (item.character == '\n' && (options.rich || options.wrap)) {
            next({});
            continue;
        }
        line.Add(item);
        if (!options.wrap || line.width <= width) continue;
        if (const std::optional<size_t> space = line.afterSpace) {
            // Drops the space itself: "ab cd" splits with `*space` at 3, keeping 2 items and
            // moving on those from index 3.
            next(line.Split(*space, *space - 1));
            continue;
        }
        // A word too long for a line, such as a file's path, breaks after a slash.
        if (const std::optional<size_t> slash = line.afterSlash) next(line.Split(*slash, *slash));
    }
    // Added even when empty, so there is at least one line, and the `lines.size() - 1` in Shape
    // cannot wrap around.
    lines.push_back(std::move(line.items));
    return lines;
}

void CutToFit(Line& line, float width) {
    float used = Width(line);
    if (used <= width) return;
    const Item ellipsis = GlyphItem(ELLIPSIS, std::nullopt);
    // Makes room for the ellipsis before adding it. In a width too small even for that, the
    // ellipsis stands alone.
    for (; !line.empty() && used + ellipsis.advance > width; line.pop_back()) used -= line.back().advance;
    line.push_back(ellipsis);
}

}  // namespace

uint64_t TextLayout::Measured() {
    return PerRun<LayoutCounts>().measured;
}

TextLayout TextLayout::Shape(std::string_view text, const TextOptions& options, Vec2 box) {
    constexpr float SHRINK_STEP = 0.95f;
    const Line items = ReadItems(text, options);
    const float capHeight = AssetPack::Current().MainFont().capHeight;
    TextLayout layout{.size = options.size};
    std::vector<Line> lines;
    // From the first line's capitals down to the last baseline; what hangs below that is not
    // counted.
    const auto height = [&] { return (lines.size() - 1) * LINE_HEIGHT + capHeight; };
    for (;; layout.size *= SHRINK_STEP) {
        const Vec2 room = box / layout.size;
        lines = BreakLines(items, options, room.x);
        const bool fits =
            height() <= room.y &&
            std::all_of(lines.begin(), lines.end(), [&](const Line& line) { return Width(line) <= room.x; });
        // Stops before a step would pass the smallest size: from 48 with a `minScale` of 0.5, the
        // last size tried is about 24.6, as the next would be 23.4.
        if (fits || layout.size * SHRINK_STEP < options.size * options.minScale) break;
    }

    // The first baseline. Two lines with a cap height of 0.7 are 1.9 high, so the baselines lie at
    // 0.25 and -0.95.
    Vec2 pen(0, height() / 2 - capHeight);
    const float room = box.x / layout.size;
    for (Line& line : lines) {
        CutToFit(line, room);
        pen.x = (room - Width(line)) * static_cast<float>(options.align) / 2 - room / 2;
        for (Item& item : line) {
            item.piece.box = {(item.piece.box.min + pen) * layout.size,
                              (item.piece.box.max + pen) * layout.size};
            // A glyph with an empty box makes no piece but still moves the pen.
            if (!item.piece.box.IsEmpty()) layout.pieces.push_back(item.piece);
            pen.x += item.advance;
        }
        pen.y -= LINE_HEIGHT;
    }
    return layout;
}
