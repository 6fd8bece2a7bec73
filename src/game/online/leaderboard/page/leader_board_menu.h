#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/widgets/recycling_list.h"
#include "game/online/leaderboard/leaderboard_manager.h"
#include "game/screens/home/base_home_menu.h"

class GameAssetRef;
class InitOnStart;
class LeaderBoardCell;

/// The leaderboard page of the home screen. It reads the board of its tab whenever it comes into sight, and
/// pins a copy of the player's row to the edge beyond which that row lies.
class LeaderBoardMenu : public BaseHomeMenu {
public:
    enum class Tabs { NONE, GLOBAL, LOCAL };
    enum class State { NONE, CHANGE_NAME, FETCH_DATA, SHOW_TOP_RANK };

    static constexpr int limitRankCanShowed = LeaderboardManager::limit;

    void OnGlobalBtnPressed();
    void OnLocalBtnPressed();
    void SwitchToGlobalTab() { SwitchTo(Tabs::GLOBAL); }
    /// A player without a country is shown the global board.
    void SwitchToLocalTab() { SwitchTo(Tabs::LOCAL); }
    /// Reads the board of the present tab, behind the loading sign.
    void ReadBoard();
    /// For the developer mode: twenty rows that exist only on this page.
    void AddTestUser();

    void ActionAfterFetch(LeaderboardManager::Board results) { _results = std::move(results); }
    void ShowTopRank();
    /// Fills the list anew, from its top.
    void RefreshData();
    void InitCell(LeaderBoardCell& row, int idx);
    void InitPlayerData(LeaderBoardCell& row);
    void OnScrollValueChanged();
    /// Does nothing: the panel that is shown is all the state that the page has.
    void SetState(State /*state*/) {}
    /// Ends when the list is in sight.
    Task<> SetStateFetchData();

    void ShowLoading() { loadingGO->SetActive(true); }
    void HideLoading() { loadingGO->SetActive(false); }
    void ShowMidBoard() { ShowPanel(midBoard); }
    void ShowMidBoardLockLevel();
    void ShowMidBoardComingSoon() { ShowPanel(midBoardComingSoon); }
    void ShowMidBoardNoInternet() { ShowPanel(midBoardNoInternet); }

    void OnDataIDChanged(const std::string& /*dataID*/) { _shouldForceReload = true; }
    void OnUserAvatarChanged(int id);
    void OnUserNameChanged(const std::string& newName);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The four panels, of which one is shown. `midBoard` has a canvas group.
    Handle<SceneObject> midBoard;
    Handle<SceneObject> midBoardNoInternet;
    Handle<SceneObject> midBoardLockLevel;
    Handle<SceneObject> midBoardComingSoon;
    /// Carries the tabs.
    Handle<SceneObject> backgroundActive;
    /// Stands behind a notice.
    Handle<SceneObject> backgroundLock;
    Handle<SceneObject> horizontalLine;
    Handle<SceneObject> loadingGO;
    Handle<SceneObject> btnAddUser;
    Handle<Label> lockLevelTitle2;

    /// Fills its parent, at whose ends lie the two places of the pinned row.
    Handle<RecyclingList> recycleScrollRect;
    Handle<InitOnStart> initOnStart;
    Handle<LeaderBoardCell> leaderBoardPlayerCell;
    Handle<SceneObject> topPLayerPosition;
    Handle<SceneObject> bottomPLayerPosition;

    Handle<Graphic> btnGlobalBg;
    Handle<Graphic> btnLocalBg;
    Color selectedTabColor;
    Color otherTabColor;
    float fadeSeconds = 0;
    /// Lasts for the run.
    GameAssetRef* assetRef = nullptr;

private:
    void Show();
    void ShowPanel(const Handle<SceneObject>& panel);
    void SwitchTo(Tabs tab);
    void Pin(const Handle<SceneObject>& position);
    /// Where the player stands in the results, if at all.
    std::optional<int> PlayerIndex() const;
    /// The pinned row, and the player's row of the list while that is in sight.
    std::vector<LeaderBoardCell*> PlayerCells() const;

    LeaderboardManager::Board _results;
    Tabs _currentTab = Tabs::NONE;
    std::optional<double> _lastEnableTime;
    bool _shouldForceReload = false;
};
