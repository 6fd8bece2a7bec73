#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

enum class TextAlign { Left, Center, Right };

struct TextOptions {
    float size = 48;
    TextAlign align = TextAlign::Center;
    /// Whether lines break between words to fit.
    bool wrap = false;
    /// Whether <sprite index=N> and <color=…>…</color> are read as tags. Off for text from other players.
    bool rich = true;
    /// Text that is too large shrinks down to this share of its size, and is then cut with an ellipsis.
    float minScale = 0.5f;
    /// The sprites that the sprite tag counts through.
    std::span<const char* const> inlineSprites;
};

/// Text broken into lines and placed, centred vertically in a box around the origin.
struct TextLayout {
    struct Piece {
        Rect box;
        Rect uv;
        bool isSprite = false;
        std::optional<Color> color;
    };

    /// Any bytes are safe: what is not UTF-8 shows as question marks, and a broken tag as itself.
    static TextLayout Shape(std::string_view text, const TextOptions& options, Vec2 box);
    /// How many widths of characters the layouts of this run have taken, which grows with the length of the
    /// text and no faster.
    static uint64_t Measured();

    std::vector<Piece> pieces;
    /// After shrinking.
    float size = 0;
};
