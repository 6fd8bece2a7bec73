/*
 * Hands out list rows from a pool, makes a new one when the pool is empty, and fills each through
 * its cell.
 */
#include "game/online/leaderboard/page/init_on_start.h"

#include "game/online/leaderboard/page/leader_board_cell.h"
#include "game/online/leaderboard/page/leader_board_menu.h"

SceneObject& InitOnStart::GetObject(int /*index*/) {
    if (_pool.empty()) return Instantiate(item, &Object());
    SceneObject& row = *_pool.back();
    _pool.pop_back();
    row.SetActive(true);
    return row;
}

void InitOnStart::ReturnObject(SceneObject& row) {
    row.SetActive(false);
    row.SetParent(&Object());
    _pool.emplace_back(row);
}

void InitOnStart::ProvideData(SceneObject& row, int idx) {
    auto& cell = *row.Get<LeaderBoardCell>();
    // Must be set first: ScrollCellIndex calls into the menu at once.
    cell.leaderBoardMenu = _leaderBoardMenu;
    cell.ScrollCellIndex(idx);
}
