#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets/recycling_list.h"

class LeaderBoardMenu;

/// Makes the rows of the leaderboard's list, fills them, and keeps those that are out of sight for reuse.
class InitOnStart : public RowSource {
public:
    void SetLeaderBoardView(Handle<LeaderBoardMenu> menu) { _leaderBoardMenu = menu; }

    SceneObject& GetObject(int index) override;
    void ReturnObject(SceneObject& row) override;
    void ProvideData(SceneObject& row, int idx) override;

    /// A row. Its root has a LeaderBoardCell.
    ObjectTemplate item;

private:
    Handle<LeaderBoardMenu> _leaderBoardMenu;
    std::vector<Handle<SceneObject>> _pool;
};
