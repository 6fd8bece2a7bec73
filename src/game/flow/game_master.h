#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"
#include "game/analytics/attribution/attribution_event_info.h"
#include "game/flow/profile/user_profile.h"
#include "game/framework/remote/event_params.h"
#include "game/framework/singletons/singleton_mono_no_auto_gen.h"

class AdPolicy;
class DeveloperMode;
class NetworkCheck;
class OfferGates;
class PurchaseTracking;
class UIPopup;

/// The game-wide manager. It owns the player's profile, counts the levels, and is the way to the policies
/// that stand beside it on its object.
class GameMaster : public SingletonMonoNoAutoGen<GameMaster> {
public:
    /// The looped levels are those above this one.
    static constexpr int FIRST_LOOP_LEVEL = 5;

    AdPolicy& Ads() const { return *ads; }
    OfferGates& Offers() const { return *offers; }
    PurchaseTracking& Purchases() const { return *purchases; }
    NetworkCheck& Network() const { return *network; }
    DeveloperMode& Developer() const { return *developer; }

    /// The profile step of start-up: loads the record, notes the first open and saves.
    void Initialize();
    UserProfile& GetUserProfile() { return _userProfile; }
    /// Loads the record, and from then on holds it as lasting state: a frame that marks it dirty ends with
    /// its commit (engine/storage/save_store.h).
    void LoadUserProfile();
    /// Puts a default record in the holder, without marking it dirty. It keeps the install's first open.
    UserProfile& ResetUserProfile();
    void TrackFirstOpen();
    /// Gives a new player their coins and boosters, as soon as the booster table has loaded.
    void CheckNewUser();

    int CurrentLevel() const { return _userProfile.CurrentLevel(); }
    int LoopLevel() const { return _userProfile.CurrentLoopLevel(); }
    int MaxLevel() const { return maxLevel; }
    /// The level number that the player sees.
    int DisplayLevel() const { return CurrentLevel() + LoopLevel() + 1; }
    /// The number of the file that is played with these counters.
    int LevelFileNumber(int currentLevel, int loopLevel) const;
    int MinHomeLevel() const { return minHomeLevel; }
    bool CanGoHome() const { return DisplayLevel() > minHomeLevel; }
    /// Advances after a win: through the fixed levels, then by loop levels.
    void IncreaseLevel();
    // These report to the level funnel.
    void StartLevel(int level);
    void FinishLevel(int level);
    /// Set by a win, and cleared by the level map when it has shown it.
    bool IsIncreaseLevel() const { return _isIncreaseLevel; }
    void SetIsIncreaseLevel(bool increased) { _isIncreaseLevel = increased; }

    int LevelUnlockLeaderBoard() const { return levelUnlockLeaderBoard; }
    bool IsUnlockLeaderboard() const { return DisplayLevel() >= levelUnlockLeaderBoard; }
    bool ActiveLeaderBoard() const { return _activeLeaderBoard; }
    void LoadingActiveLeaderBoard();

    /// Absent until the version file has been read.
    const std::optional<std::string>& Version() const { return _version; }
    void SetVersion(std::string version) { _version = std::move(version); }
    void InitGameVersion();
    std::string GetAppId() const;
    void OpenStorePage() const;

    /// Once in a run: restores the saved graphics quality, or has one chosen.
    void CheckAutoQuality();
    void AutoConfigGameQuality();
    void OnQualityChange(int level) { _userProfile.SetSavedQualityLevel(level); }

    /// Credits coins as they fly from a point of the interface to the counter, and answers the number of
    /// flyers. Any save meanwhile counts them as arrived.
    int SpawnCoin(int amount, Vec3 from);
    void OnCoinFlyerReachDestination(int amount, int type);
    /// The coins that fly and have yet to reach the counter, which a save counts as arrived.
    int64_t CoinsInFlight() const { return _coinsInFlight; }

    /// The key of the player's online record; empty while there is none.
    const std::string& DataID();
    /// An empty id is that of progress that no account holds.
    void SetDataID(std::string dataID);
    const std::string& UserID() const { return _userID; }
    void SetUserId(std::string id) { _userID = std::move(id); }
    const std::string& ABGroup() const { return _abGroup; }
    /// Ignores an empty group.
    void SetABGroup(std::string group);
    /// What every event of the game says about the player.
    Quendal::GameFramework::EventParams PersistTrackingParameter();
    /// A parameter that the record has already keeps its value.
    Quendal::GameFramework::EventParams AddPersistTrackingParamToLogEvent(
        Quendal::GameFramework::EventParams record);

    /// The shop joins the popup queue only when that is empty, so that it can open over a queued popup.
    void OpenShop();
    UIPopup* ShowInfoPopup(const std::string& title, const std::string& des);
    /// Covers the screen with the view "Loading", or uncovers it, at once.
    void ActiveLoading(bool isActive);

    /// Real seconds since the start of the run, at the last pause.
    double PauseTime() const { return _pauseTime; }

    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    Event<std::string> DataIDChanged;

    /// The number of level files.
    int maxLevel = 100;
    int minHomeLevel = 1;
    int levelUnlockLeaderBoard = 10;
    /// For how many seconds after the first open the early-play events are sent.
    int Day_0_Time_limit = 18000;
    /// The displayed levels whose win is reported for attribution.
    std::vector<Quendal::AttributionEventInfo> androidLevels;

    bool allowAutoQuality = false;
    /// Where flying coins land.
    Handle<SceneObject> coinIcon;

    Handle<AdPolicy> ads;
    Handle<OfferGates> offers;
    Handle<PurchaseTracking> purchases;
    Handle<NetworkCheck> network;
    Handle<DeveloperMode> developer;

private:
    Task<> GrantStartingGoods();

    void LogLevelFinish(int levelNumber);
    void LandCoins();
    /// Adds the dirty record to what the save store's commit writes.
    void StageUserProfile();

    UserProfile _userProfile;
    /// Only once the stored record has been read, which writing would otherwise replace with an empty one.
    Subscription _holdsProfile;
    /// Counted as landed by every record that is staged meanwhile.
    int64_t _coinsInFlight = 0;
    std::optional<std::string> _version;
    std::string _dataID;
    std::string _userID;
    std::string _abGroup;
    double _pauseTime = 0;
    bool _isIncreaseLevel = false;
    bool _activeLeaderBoard = true;
};
