/*
 * Runs the leaderboard page: it picks the panel to show, reads the board of the chosen tab, and
 * keeps the player's row in view. Enabling the page only sets a flag; LateUpdate then calls Show,
 * which ends in a notice or in ReadBoard. The manager answers through callbacks that lead to
 * ShowTopRank or to the notice for no internet. List rows are filled through InitCell, and
 * scrolling decides whether the pinned copy of the player's row sits at the top, at the bottom or
 * is hidden.
 */
#include "game/online/leaderboard/page/leader_board_menu.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/waits.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/flow/developer/developer_mode.h"
#include "game/flow/game_master.h"
#include "game/framework/localization/localization.h"
#include "game/framework/sound/sound_helper.h"
#include "game/online/database/country_code.h"
#include "game/online/database/online_paths.h"
#include "game/online/leaderboard/page/init_on_start.h"
#include "game/online/leaderboard/page/leader_board_cell.h"
#include "game/screens/assets/game_asset_ref.h"

using Quendal::GameFramework::Localized;

namespace {

/// A player gets a name only by linking an account.
std::string OwnName(const std::string& name) {
    return name.empty() ? Localized("UI_LEADERBOARD_YOU") : name;
}

}  // namespace

void LeaderBoardMenu::Awake() {
    GameMaster& master = *GameMaster::Instance();
    initOnStart->SetLeaderBoardView(this);
    Listen(master.DataIDChanged, &LeaderBoardMenu::OnDataIDChanged);
    Listen(master.GetUserProfile().UserAvatarChanged, &LeaderBoardMenu::OnUserAvatarChanged);
    Listen(master.GetUserProfile().UserNameChanged, &LeaderBoardMenu::OnUserNameChanged);
    LeaderboardManager::Instance().Init();
}

void LeaderBoardMenu::OnEnable() {
    // A swipe that wavers at the page's edge must not start a read each time.
    constexpr double LEAST_PAUSE = 0.5;
    // A skipped enabling does not move the stored time: after one at 10.0 s, another at 10.3 s is
    // ignored and one at 10.6 s reloads. The first has no stored time and goes through.
    if (_lastEnableTime && Time::RealSeconds() - *_lastEnableTime < LEAST_PAUSE) return;
    _lastEnableTime = Time::RealSeconds();
    _shouldForceReload = true;
}

void LeaderBoardMenu::LateUpdate() {
    // Not at once: a new page wakes before its list, and a new account's level comes after its data id.
    if (_shouldForceReload) Show();
}

void LeaderBoardMenu::OnDestroy() {
    if (assetRef) assetRef->Release();
}

void LeaderBoardMenu::Show() {
    // Cleared before anything else, so that LateUpdate calls this once per request, whichever
    // panel is chosen.
    _shouldForceReload = false;
    const GameMaster& master = *GameMaster::Instance();
    if (!master.ActiveLeaderBoard()) return ShowMidBoardComingSoon();
    if (!master.IsUnlockLeaderboard()) return ShowMidBoardLockLevel();
    btnAddUser->SetActive(master.Developer().IsCheatActive());
    // SwitchToGlobalTab reads the board itself on this first change of tab, so going on to
    // ReadBoard would read it twice.
    if (_currentTab == Tabs::NONE) return SwitchToGlobalTab();
    ReadBoard();
}

// Shows one of the four panels and hides the others. Every panel but the board also hides the
// loading sign, as no result is awaited there.
void LeaderBoardMenu::ShowPanel(const Handle<SceneObject>& panel) {
    for (const Handle<SceneObject>& other :
         {midBoard, midBoardNoInternet, midBoardLockLevel, midBoardComingSoon})
        other->SetActive(other == panel);
    horizontalLine->SetActive(panel == midBoard);
    backgroundActive->SetActive(panel == midBoard || panel == midBoardNoInternet);
    backgroundLock->SetActive(panel != midBoard);
    if (panel != midBoard) HideLoading();
}

void LeaderBoardMenu::ShowMidBoardLockLevel() {
    ShowPanel(midBoardLockLevel);
    lockLevelTitle2->SetText(
        Localized("UI_UNLOCK_AT_LEVEL", std::to_string(GameMaster::Instance()->LevelUnlockLeaderBoard())));
}

void LeaderBoardMenu::OnGlobalBtnPressed() {
    SoundHelper::Instance().TriggerHaptic(HapticType::Light);
    SwitchToGlobalTab();
}

void LeaderBoardMenu::OnLocalBtnPressed() {
    SoundHelper::Instance().TriggerHaptic(HapticType::Light);
    SwitchToLocalTab();
}

void LeaderBoardMenu::SwitchTo(Tabs tab) {
    // Pressing the tab that is already open changes nothing and starts no read.
    if (std::exchange(_currentTab, tab) == tab) return;
    btnGlobalBg->color = tab == Tabs::GLOBAL ? selectedTabColor : otherTabColor;
    btnLocalBg->color = tab == Tabs::LOCAL ? selectedTabColor : otherTabColor;
    ReadBoard();
}

void LeaderBoardMenu::ReadBoard() {
    // Emptied before RefreshData, so the list drops the former tab's rows while the new board is
    // on its way.
    _results.clear();
    leaderBoardPlayerCell->Object().SetActive(false);
    RefreshData();
    ShowMidBoard();
    ShowLoading();

    std::string leaderBoardName = CountryOf(GameMaster::Instance()->GetUserProfile());
    // The local tab falls back to the global board when the profile yields no country.
    if (_currentTab != Tabs::LOCAL || leaderBoardName.empty()) leaderBoardName = OnlinePaths::GLOBAL_BOARD;
    // The page may have been locked meanwhile, by a switch to a beginner's account.
    const auto show = [this](const LeaderboardManager::Board& board) {
        // ActionAfterFetch runs in either case, but ShowTopRank only while the board's panel is
        // still active, because it would put the board back over a lock notice.
        ActionAfterFetch(board);
        if (midBoard->IsActiveSelf()) ShowTopRank();
    };
    const auto giveUp = [this] {
        if (midBoard->IsActiveSelf()) ShowMidBoardNoInternet();
    };
    LeaderboardManager& manager = LeaderboardManager::Instance();
    // Rebuilds the player's entry from the profile, so that the read places the player with the
    // current level.
    manager.RefreshUserEntry();
    // The last argument makes the manager read again even if it remembers this board.
    manager.LoadHighscoreEntries(leaderBoardName, Weak(this, show), Weak(this, giveUp), true);
}

void LeaderBoardMenu::AddTestUser() {
    constexpr int TESTERS = 20;
    for (int i = 1; i <= TESTERS; ++i) _results.push_back({fmt::format("tester_{}", i), {i, "testName"}});
    // The testers end up from 20 down to 1, and the stable sort keeps entries that were there
    // before ahead of testers with the same score.
    std::stable_sort(_results.begin(), _results.end(), [](const HighscoreEntry& a, const HighscoreEntry& b) {
        return a.highscoreEntryInfo.score > b.highscoreEntryInfo.score;
    });
    ShowTopRank();
}

void LeaderBoardMenu::ShowTopRank() {
    ShowMidBoard();
    HideLoading();
    // A pinned row that never goes away would hide the last of the list.
    const float kept = PlayerIndex() ? 0 : recycleScrollRect->pitch;
    InitPlayerData(*leaderBoardPlayerCell);
    RefreshData();
    recycleScrollRect->Object().Get<RectTransform>()->SetOffsets({0, kept}, {0, 0});
    auto& group = *midBoard->Get<CanvasGroup>();
    group.SetAlpha(0);
    group.Fade(1, fadeSeconds);
    // Pinned at the bottom first, because OnScrollValueChanged returns early for a player who is
    // not in the results and the row then has to stay there. For a listed player that call moves
    // or hides it at once.
    Pin(bottomPLayerPosition);
    OnScrollValueChanged();
}

void LeaderBoardMenu::RefreshData() {
    recycleScrollRect->Reload(*initOnStart, static_cast<int>(_results.size()));
    recycleScrollRect->Object().Get<ScrollView>()->ScrollTo(0);
}

Task<> LeaderBoardMenu::SetStateFetchData() {
    co_await WaitUntil([this] { return recycleScrollRect->Object().IsActiveInHierarchy(); });
}

// Called from the row's own ScrollCellIndex. The player's row is filled from the manager's entry,
// not from the results, so it shows later changes of name or level. An index past the results
// throws.
void LeaderBoardMenu::InitCell(LeaderBoardCell& row, int idx) {
    const HighscoreEntry& entry = _results.at(idx);
    if (entry.userId == GameMaster::Instance()->DataID()) return InitPlayerData(row);
    row.InitHighscoreEntryInfo(entry.highscoreEntryInfo);
}

void LeaderBoardMenu::InitPlayerData(LeaderBoardCell& row) {
    // The pinned row does not come through ProvideData, and SetAvatar needs the menu to reach the
    // icons, so this is set before the entry is shown.
    row.leaderBoardMenu = this;
    const HighscoreEntry& player = LeaderboardManager::Instance().GetUserEntry();
    row.InitHighscoreEntryInfo(player.highscoreEntryInfo);
    // Has to follow InitHighscoreEntryInfo, which writes the raw name, possibly empty.
    row.SetPlayerName(OwnName(player.highscoreEntryInfo.name));
    const int rank = LeaderboardManager::GetRank(_results, player.userId);
    // An absent player has the rank limit + 1, which is 101. With limitRankCanShowed at 100, that
    // shows as "100+".
    row.SetRank(rank > limitRankCanShowed ? fmt::format("{}+", limitRankCanShowed) : std::to_string(rank));
    // Back to an index from 0, so rank 1 takes the first medal and rank 101 takes none.
    row.ShowBgMedal(rank - 1);
    row.SetIsPlayerCellTrue();
}

std::optional<int> LeaderBoardMenu::PlayerIndex() const {
    const std::string& dataID = GameMaster::Instance()->DataID();
    const auto entry = std::find_if(_results.begin(), _results.end(),
                                    [&](const HighscoreEntry& other) { return other.userId == dataID; });
    return entry == _results.end() ? std::nullopt : std::optional(static_cast<int>(entry - _results.begin()));
}

void LeaderBoardMenu::OnScrollValueChanged() {
    const std::optional<int> index = PlayerIndex();
    if (!index) return;
    // Worked out from the index, because a row that is far out of sight does not exist.
    const SceneObject& list = recycleScrollRect->Object();
    const float offset = list.Get<ScrollView>()->Offset();
    const float pitch = recycleScrollRect->pitch;
    // With a pitch of 100, index 12 and a view 750 high, an offset of 500 gives 700: the row would
    // end at 800, so it is pinned at the bottom. An offset of 600 gives 600, which fits, and the
    // pinned row is hidden. An offset of 1250 gives -50, so it is pinned at the top.
    const float fromTop = pitch * static_cast<float>(*index) - offset;
    if (fromTop < 0) return Pin(topPLayerPosition);
    // The extra 1 lets a row that overshoots the lower edge by no more than one unit count as
    // visible.
    if (fromTop + pitch > list.Get<RectTransform>()->Size().y + 1) return Pin(bottomPLayerPosition);
    leaderBoardPlayerCell->Object().SetActive(false);
}

void LeaderBoardMenu::Pin(const Handle<SceneObject>& position) {
    SceneObject& row = leaderBoardPlayerCell->Object();
    // Scrolling calls this again and again, so the parent is changed only when the edge changes.
    if (row.Parent() != position.Get()) row.SetParent(position.Get());
    leaderBoardPlayerCell->SetActiveTop(position == topPLayerPosition);
    leaderBoardPlayerCell->SetActiveBot(position == bottomPLayerPosition);
    row.SetActive(true);
}

std::vector<LeaderBoardCell*> LeaderBoardMenu::PlayerCells() const {
    // With a reload pending there is nothing to update, since Show is about to run and rows filled
    // after it take the current entry.
    if (_shouldForceReload) return {};
    std::vector<LeaderBoardCell*> rows = midBoard->GetAllInChildren<LeaderBoardCell>(true);
    std::erase_if(rows, [](const LeaderBoardCell* row) { return !row->IsPlayerCell(); });
    return rows;
}

void LeaderBoardMenu::OnUserAvatarChanged(int id) {
    for (LeaderBoardCell* row : PlayerCells()) row->SetAvatar(id);
}

void LeaderBoardMenu::OnUserNameChanged(const std::string& newName) {
    // Goes through OwnName, so a name that becomes empty turns into the localized word for the
    // player.
    for (LeaderBoardCell* row : PlayerCells()) row->SetPlayerName(OwnName(newName));
}
