// How GameOnlineData hears of changes and notes them for its next sync.

#include <fmt/core.h>

#include "engine/core/json.h"
#include "game/flow/game_master.h"
#include "game/online/database/game_online_data.h"
#include "game/online/database/online_paths.h"

// Clearing the earlier subscriptions first lets this run again without a change being noted once
// per run. Without a profile it returns before that, and the list stays as it was.
void GameOnlineData::LinkedCallbacks() {
    if (!_userProfile) return;
    RemoveCallbacks();
    const auto follow = [this](auto& event, auto handler) {
        _profileCallbacks.push_back(event.Subscribe(Weak(this, handler)));
    };
    follow(_userProfile->InGameCurrencyChanged, &GameOnlineData::OnGoldChange);
    follow(_userProfile->OnBoosterAmountChanged, &GameOnlineData::OnBoosterChanged);
    follow(_userProfile->onLevelChanged, &GameOnlineData::OnLevelChanged);
    follow(_userProfile->onLoopLevelChanged, &GameOnlineData::OnLoopLevelChanged);
    follow(_userProfile->GoogleIDChanged, &GameOnlineData::OnGGIDChanged);
    follow(_userProfile->AppleIDChanged, &GameOnlineData::OnAPPIDChanged);
    follow(_userProfile->FacebookIDChanged, &GameOnlineData::OnFBIDChanged);
    follow(_userProfile->UserNameChanged, &GameOnlineData::OnUserNameChanged);
    follow(_userProfile->UserAvatarChanged, &GameOnlineData::OnUserAvatarChanged);
}

// The map is keyed by path, so a later value for the same path replaces the one still waiting.
// Each call sets _ticker back to SYNC_TIMER, even when the value is the same as before.
void GameOnlineData::AddData(OnlineDB::Values& cachedData, std::string key, const nlohmann::json& value) {
    cachedData[std::move(key)] = DumpJson(value);
    _ticker = SYNC_TIMER;
}

// The value is kept out of template deduction, so T comes from the field alone and an argument of
// another type converts to it.
template <class T>
void GameOnlineData::Change(T OnlineData::*field, std::string_view key,
                            const std::type_identity_t<T>& value) {
    // Without a loaded record the change is still cached, so it is not lost to the sync.
    if (_onlineData) (*_onlineData).*field = value;
    AddData(_cachedUserData, OnlinePaths::User(_dataID).Child(key).Text(), value);
}

// The template's body is in this source file, so a field of another type needs its own line here
// before other files can link to it.
template void GameOnlineData::Change(int OnlineData::*, std::string_view, const int&);
template void GameOnlineData::Change(bool OnlineData::*, std::string_view, const bool&);
template void GameOnlineData::Change(std::string OnlineData::*, std::string_view, const std::string&);
template void GameOnlineData::Change(std::vector<int> OnlineData::*, std::string_view,
                                     const std::vector<int>&);

void GameOnlineData::OnLevelChanged(int level) {
    Change(&OnlineData::l, "l", level);
    // The score is what GameMaster displays, not the level just received, so both level handlers
    // ask for it anew.
    OnUserScoreChanged(GameMaster::Instance()->DisplayLevel());
}

void GameOnlineData::OnLoopLevelChanged(int level) {
    Change(&OnlineData::ll, "ll", level);
    OnUserScoreChanged(GameMaster::Instance()->DisplayLevel());
}

void GameOnlineData::OnBoosterChanged(Cellvane::BoosterType boosterType, int value) {
    const auto kind = static_cast<size_t>(boosterType);
    if (_onlineData) {
        // The list grows just far enough: kind 2 on a list of one gives three entries, of which
        // the one between is a default.
        if (kind >= _onlineData->b.size()) _onlineData->b.resize(kind + 1);
        _onlineData->b.at(kind).amount = value;
    }
    AddData(_cachedUserData, fmt::format("{}/b/{}/amount", OnlinePaths::User(_dataID).Text(), kind), value);
    // An amount written on its own could leave a gap in the stored list, which would then be no list.
    if (kind > 0) _forceSyncJson = true;
}

void GameOnlineData::OnUserScoreChanged(int score) {
    _userEntry.score = score;
    AddData(_cachedLeaderboardData, "/s", score);
}

void GameOnlineData::OnUserNameChanged(const std::string& name) {
    _userEntry.name = name;
    AddData(_cachedLeaderboardData, "/n", name);
}

void GameOnlineData::OnUserAvatarChanged(int avatar) {
    _userEntry.avatarId = avatar;
    AddData(_cachedLeaderboardData, "/a", avatar);
}

/// For a board that may not hold the entry yet, where one field alone would make a nameless player.
void GameOnlineData::CacheWholeEntry() {
    // Each handler gets the value that its own field already holds, so the entry stays the same
    // and its three members land in the cache.
    OnUserScoreChanged(_userEntry.score);
    OnUserNameChanged(_userEntry.name);
    OnUserAvatarChanged(_userEntry.avatarId);
}
