#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "game/online/leaderboard/highscore_entry.h"

class AvatarItem;
class LeaderBoardMenu;

/// A row of the leaderboard page.
class LeaderBoardCell : public Component {
public:
    /// The places that win a medal.
    static constexpr int MAX_TOP_RANK = 3;

    /// Makes the row show the page's entry of that index.
    void ScrollCellIndex(int idx);
    void InitHighscoreEntryInfo(const HighscoreEntryInfo& info);
    void SetRank(const std::string& rankAtString);
    /// `idx` counts from 0; a place without a medal shows none.
    void ShowBgMedal(int idx);
    void SetPlayerName(std::string name) { playerName->SetText(std::move(name)); }
    void SetAvatar(int avatarId);
    void SetBg(bool isPlayerCell);
    void SetIsPlayerCellTrue();
    bool IsPlayerCell() const { return _isPlayerCell; }
    void SetActiveTop(bool active);
    void SetActiveBot(bool active);

    void OnEnable() override;

    Handle<LeaderBoardMenu> leaderBoardMenu;
    Handle<Label> playerRank;
    Handle<Label> playerTopRank;
    Handle<Label> playerName;
    Handle<Label> levelTitle;
    Handle<Label> playerLevel;
    Handle<AvatarItem> avatarItem;
    // Two each: for other players, and for the player.
    std::vector<Handle<SceneObject>> listBgs;
    std::vector<Handle<SceneObject>> listScoreBgs;
    Handle<Image> bgMedal;
    std::vector<const Sprite*> listSpriteMedals;
    /// Shown in the place of `playerRank` for a medal's rank.
    Handle<SceneObject> topRank;
    // What sets the pinned row off from the list, at either edge.
    Handle<SceneObject> topCell;
    Handle<SceneObject> botCell;

private:
    bool _isPlayerCell = false;
};
