#pragma once

#include <array>

#include "engine/core/math.h"

/// The game's colours, sizes and durations. Sizes are in canvas units: the canvas is at least 1080 by 1920.
namespace Theme {

inline constexpr Color WHITE;
inline constexpr Color SKY_TOP = Color::Hex(0x2B3F94);
inline constexpr Color SKY_MIDDLE = Color::Hex(0x4078C2);
inline constexpr Color SKY_BOTTOM = Color::Hex(0x58B6CF);
inline constexpr Color NAVY = Color::Hex(0x1A2757);
inline constexpr Color SHADE = Color::Hex(0x0B1233, 0.72f);
inline constexpr Color SHADOW = Color::Hex(0x0B1233, 0.3f);
inline constexpr Color PILL = Color::Hex(0x14204D, 0.78f);
inline constexpr Color CREAM = Color::Hex(0xFFF4DC);
inline constexpr Color CREAM_EDGE = Color::Hex(0xD9BC88);
inline constexpr Color SAND = Color::Hex(0xF0DFBB);
inline constexpr Color BROWN = Color::Hex(0x4A3620);
inline constexpr Color SOFT_BROWN = Color::Hex(0x7D6640);
/// Cold, so that a local service's sheet is not taken for one of the game's own popups.
inline constexpr Color TEST_SHEET = Color::Hex(0xEDF1FB);

inline constexpr Color GREEN = Color::Hex(0x43C95A);
inline constexpr Color BLUE = Color::Hex(0x3D7BFF);
inline constexpr Color ORANGE = Color::Hex(0xFF9F3D);
inline constexpr Color VIOLET = Color::Hex(0x5B6ED6);
inline constexpr Color RED = Color::Hex(0xF2545B);
inline constexpr Color GOLD = Color::Hex(0xFFC933);
inline constexpr Color TEAL = Color::Hex(0x1FB5BD);
inline constexpr Color PURPLE = Color::Hex(0xC95CF0);

/// In the order of HexaTileColor.
inline constexpr std::array<Color, 8> TILES = {
    RED, BLUE, GREEN, PURPLE, Color::Hex(0x2FD6DE), GOLD, Color::Hex(0xF4F1EA), Color::Hex(0x4A4660)};
inline constexpr Color PLATE = Color::Hex(0x7F95DB);
inline constexpr Color PLATE_LIT = Color::Hex(0xFFF3C2);
inline constexpr Color PLATE_LOCKED = Color::Hex(0x2C3A6E);
inline constexpr Color BOARD_RIM = Color::Hex(0x34519F);
inline constexpr Color WOOD = Color::Hex(0xC07F42);
inline constexpr Color ICE = Color::Hex(0x9ADFFF, 0.5f);

inline constexpr Vec2 SMALLEST_CANVAS{1080, 1920};
inline constexpr float TOUCH_TARGET = 132;
inline constexpr float PANEL_WIDTH = 860;
inline constexpr float PANEL_RADIUS = 72;
inline constexpr float BUTTON_EDGE = 14;
inline constexpr float BANNER_HEIGHT = 150;
/// From the top of the safe area to the middle of the coin bar and the gear.
inline constexpr float TOP_BAR = 110;

inline constexpr float TITLE_TEXT = 76;
inline constexpr float BUTTON_TEXT = 68;
inline constexpr float BODY_TEXT = 50;
inline constexpr float SMALL_TEXT = 40;

inline constexpr float VIEW_FADE = 0.15f;
inline constexpr float POPUP_SHOW = 0.28f;
inline constexpr float SWITCH_SLIDE = 0.1f;

constexpr Color Darker(Color color, float share) {
    return Mix(color, Color::Hex(0x101030, color.a), share);
}
constexpr Color Lighter(Color color, float share) {
    return Mix(color, WHITE.WithAlpha(color.a), share);
}

}  // namespace Theme
