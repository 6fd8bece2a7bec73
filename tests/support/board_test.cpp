/*
 * Builds small boards, starts the game on them and plays moves through the same tray, boosters and
 * pointer that a player uses.
 */
#include "support/board_test.h"

#include <cstdlib>

#include "engine/core/json.h"
#include "game/board/cells/hexa_base_tile.h"
#include "game/board/level/hexa_map_loader.h"

BoardTest::Cells BoardTest::Row(const Strings& stacks) {
    Cells cells;
    // The number of cells so far is the next column, so the stacks land at (0, 0), (1, 0) and so
    // on.
    for (const std::string& stack : stacks) cells.push_back({{cells.size(), 0}, stack});
    return cells;
}

BoardTest::Cells BoardTest::Hexagon() {
    Cells cells;
    for (int y = -2; y <= 2; ++y) {
        // Rows hold 3, 4, 5, 4 and 3 cells. For y = 1, x runs from -2 to 1; for y = 2, from -1 to
        // 1.
        for (int x = std::abs(y) / 2 - 2; x <= 2 - (std::abs(y) + 1) / 2; ++x) cells.push_back({{x, y}});
    }
    return cells;
}

void BoardTest::Play(const Cells& cells, Counts goal) {
    data.files["Level1.dat"] = DumpJson(HexaLevelData{cells, goal[0], goal[1], goal[2]});
    // A profile that the test has already set is kept.
    if (!profile) profile = "{}";
    Launch();
}

void BoardTest::Put(const std::string& stack, Vec2Int cell) {
    SetTray({stack, "LL", "WW"});
    Drop(0, cell);
}

void BoardTest::PutAndSettle(const std::string& stack, Vec2Int cell) {
    Put(stack, cell);
    Settle();
}

void BoardTest::Hammer(Vec2Int cell) {
    // The booster must be armed before the press, which otherwise would not be aimed with it.
    Manager().SetCurrentBooster(Cellvane::BoosterType::HAMMER);
    Press(Board().At(cell).at);
    Release();
}

void BoardTest::Swap(Vec2Int from, Vec2Int to) {
    Manager().SetCurrentBooster(Cellvane::BoosterType::SWAP);
    Press(Board().At(from).at);
    Move(Board().At(to).at);
    Release();
}

BoardTest::Strings BoardTest::Stacks() {
    Strings stacks;
    for (HexaBaseTile* cell : HexaMapLoader::GetListBases()) stacks.push_back(cell->GetCurrentState().TS);
    return stacks;
}

LevelDataProgress BoardTest::SaveNow() {
    Manager().SaveFieldAndStack(true);
    // Throws if no level progress was saved.
    return Profile().CurrentLevelProgress().value();
}
