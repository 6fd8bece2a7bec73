#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

class LeaderBoardMenu;

/// The data source of the leaderboard's list, beside which it stands. The list keeps and recycles the rows.
class InitOnStart : public Component {
public:
    void SetLeaderBoardView(Handle<LeaderBoardMenu> menu) { _leaderBoardMenu = menu; }
    void ProvideData(SceneObject& row, int idx) const;

    void Awake() override;

private:
    Handle<LeaderBoardMenu> _leaderBoardMenu;
};
