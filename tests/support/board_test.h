#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/level/level_defects.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game_master.h"
#include "support/game_test.h"

/// The whole game on a first level that the test makes up, which a new player starts in.
class BoardTest : public GameTest {
protected:
    using Cells = std::vector<HexaBaseData>;
    using Strings = std::vector<std::string>;
    /// Tiles, wood, ice.
    using Counts = std::array<int, 3>;

    static constexpr Counts FAR_GOAL{MAX_TILES, 0, 0};
    /// Phones' screens from 3:4 to 9:21, upright and turned, in pixels.
    static constexpr std::array<Vec2Int, 9> SHAPES{{{540, 720},
                                                    {540, 960},
                                                    {540, 1170},
                                                    {540, 1260},
                                                    {720, 540},
                                                    {960, 540},
                                                    {1170, 540},
                                                    {1260, 540},
                                                    {2796, 1290}}};

    /// Starts the game at home at `level`, on a screen of `size` with a notch, and closes the offer that it
    /// brings.
    void LaunchOnAPhoneOfShape(Vec2Int size, int level) {
        screenSize = size;
        notch = true;
        LaunchAt(level);
        // The offer that this level brings.
        if (!State().popups.empty()) Click("Close");
    }

    /// Plain cells from (0, 0) to the right.
    static Cells Row(const Strings& stacks);
    /// The nineteen empty cells around (0, 0), row by row from the lowest.
    static Cells Hexagon();

    /// Starts the game afresh on that board.
    void Play(const Cells& cells, Counts goal = FAR_GOAL);
    /// Offers a stack and drops it, leaving others in the tray.
    void Put(const std::string& stack, Vec2Int cell);
    void PutAndSettle(const std::string& stack, Vec2Int cell);
    /// Arms the booster and aims it with the pointer.
    void Hammer(Vec2Int cell);
    void Swap(Vec2Int from, Vec2Int to);

    static BoardProbe::Board Board() { return BoardProbe::Look().value(); }
    /// The colour string of each cell.
    static Strings Stacks();
    static HexaGameManager& Manager() { return *HexaGameManager::Instance(); }
    static UserProfile& Profile() { return GameMaster::Instance()->GetUserProfile(); }
    /// What a save at this moment stores.
    static LevelDataProgress SaveNow();
};
