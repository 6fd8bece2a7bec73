#include "support/scenes.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "game/board/level/level_defects.h"
#include "levels/play/way_in.h"

namespace {

/// Ten pairs of tiles, with the colour numbered `top` on top and the following colours under it.
std::string Layers(int top) {
    constexpr std::string_view COLORS = "RBGMCYWL";
    std::string stack;
    for (int depth = 9; depth >= 0; --depth) stack.append(2, COLORS[(top + depth) % COLORS.size()]);
    return stack;
}

/// No two neighbours show the same colour, but what one uncovers is what the next shows.
HexaLevelData BusiestBoard() {
    constexpr int RADIUS = 3;
    HexaLevelData level{.maxScore = MAX_TILES};
    for (int row = -RADIUS; row <= RADIUS; ++row) {
        for (int slant = -RADIUS; slant <= RADIUS; ++slant) {
            if (std::abs(row + slant) > RADIUS) continue;
            const bool isMiddle = row == 0 && slant == 0;
            level.mapData.push_back(
                {{slant + (row >> 1), row}, isMiddle ? "" : Layers((slant - row + 2 * RADIUS) % 3)});
        }
    }
    return level;
}

}  // namespace

void OpenHome(Harness& game, int level) {
    StartAt(game, level);
    ClearTheWay(game);
}

void OpenBusiestBoard(Harness& game) {
    game.data.files[fmt::format("Level{}.dat", LATE_LEVEL)] = DumpJson(BusiestBoard());
    OpenHome(game, LATE_LEVEL);
    EnterLevel(game);
    game.SetTray({Layers(1), "RRGG", "BBYY"});
    game.Settle();
}

void SetOffChain(Harness& game) {
    game.Drop(0, {0, 0});
}
