/*
 * Draws one picture of many levels by opening each in a game of its own, taking a screenshot and
 * shrinking it straight into its place on the sheet.
 */
#include "levels/report/contact_sheet.h"

#include <algorithm>

#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_IMAGE_RESIZE_STATIC
#include <stb/stb_image_resize.h>

#include "levels/play/autoplay.h"

namespace {

constexpr int CHANNELS = 4;
constexpr int COLUMNS = 10;
constexpr int PICTURE_WIDTH = 192;
constexpr int GAP = 4;

}  // namespace

Screenshot DrawContactSheet(const LevelFolder& folder, const std::vector<int>& levels, Vec2Int screenSize) {
    const int count = static_cast<int>(levels.size());
    // The height keeps the shape of the screen: 1080 by 1920 gives 192 by 341, rounded down.
    const Vec2Int picture(PICTURE_WIDTH, PICTURE_WIDTH * screenSize.y / screenSize.x);
    // Rounds the rows up, so 23 levels take 10 columns and 3 rows.
    const Vec2Int grid(std::min(count, COLUMNS), (count + COLUMNS - 1) / COLUMNS);
    // Each picture brings one gap with it, and the last GAP closes the far side: ten columns are
    // 10 * 196 + 4 = 1964 pixels wide.
    Screenshot sheet{grid * (picture + GAP) + GAP};
    const int stride = sheet.size.x * CHANNELS;
    // All bytes at 255 make the gaps and unused places opaque white.
    sheet.pixels.assign(static_cast<size_t>(stride) * sheet.size.y, 255);

    for (int i = 0; i < count; ++i) {
        Harness game;
        game.screenSize = screenSize;
        OpenLevel(game, levels[i], folder);
        const Screenshot screen = game.TakeScreenshot();
        const Vec2Int corner = Vec2Int(i % COLUMNS, i / COLUMNS) * (picture + GAP) + GAP;
        // The sheet's stride makes the resizer skip to the same column of the next sheet row.
        stbir_resize_uint8(screen.pixels.data(), screen.size.x, screen.size.y, 0,
                           &sheet.pixels[corner.y * stride + corner.x * CHANNELS], picture.x, picture.y,
                           stride, CHANNELS);
    }
    return sheet;
}
