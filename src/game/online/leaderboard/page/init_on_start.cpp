#include "game/online/leaderboard/page/init_on_start.h"

#include "engine/ui/widgets/recycling_list.h"
#include "game/online/leaderboard/page/leader_board_cell.h"
#include "game/online/leaderboard/page/leader_board_menu.h"

void InitOnStart::ProvideData(SceneObject& row, int idx) const {
    auto& cell = *row.Get<LeaderBoardCell>();
    cell.leaderBoardMenu = _leaderBoardMenu;
    cell.ScrollCellIndex(idx);
}

void InitOnStart::Awake() {
    Listen(Object().Get<RecyclingList>()->onBindRow, &InitOnStart::ProvideData);
}
