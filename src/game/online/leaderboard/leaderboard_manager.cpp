/*
 * Loads the top of a named board, weaves the player's own entry into it and remembers the result
 * by board name. LoadHighscoreEntries starts the task Read, which awaits Query for the rows,
 * passes them to PlaceUserAmong, and ends in the stored callback or the failure action. The
 * player's entry is built on first use; profile events change it and copy it over the remembered
 * boards, which a new data id clears. Query waits until the dependency check has reported, so a
 * load started earlier stays pending.
 */
#include "game/online/leaderboard/leaderboard_manager.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/activity.h"
#include "engine/core/future.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/flow/game_master.h"
#include "game/framework/clock/timer_handler.h"
#include "game/framework/remote/remote_services_manager.h"
#include "game/online/database/online_paths.h"
#include "game/online/network/network_check.h"
#include "services/network/network_service.h"

using Quendal::GameFramework::RemoteServicesManager;
using RozovezEver::TimerHandler;

namespace {

// Gives a const or a writable iterator to match the board, so GetRank can search a const board
// while UpdateCacheUserName writes through the result.
template <class Entries>
auto Find(Entries& entries, const std::string& userId) {
    return std::find_if(entries.begin(), entries.end(),
                        [&](const HighscoreEntry& entry) { return entry.userId == userId; });
}

}  // namespace

int LeaderboardManager::GetRank(const Board& highscoreEntries, const std::string& userId) {
    const auto entry = Find(highscoreEntries, userId);
    // The entry at index 0 has rank 1. With a limit of 100 an absent player gets 101, even on a
    // board of five rows.
    return 1 + (entry == highscoreEntries.end() ? limit : static_cast<int>(entry - highscoreEntries.begin()));
}

std::string LeaderboardManager::GetPlayerNameRandom(int id) {
    // A clock of 1712345678901 ms and an id of 600 make 1712345679501, whose last ten digits give
    // "Player_2345679501". The std::min keeps the start of substr from going below 0 when there
    // are fewer digits.
    const std::string digits = std::to_string(static_cast<int64_t>(TimerHandler::NowInSeconds() * 1000) + id);
    return "Player_" + digits.substr(digits.size() - std::min(digits.size(), MAX_CHARACTERS));
}

int LeaderboardManager::GetAvatarIdRandom() {
    return Random::Effects().Range(0, MAX_AVATAR_ICON);
}

// Built once and then edited in place until RefreshUserEntry drops it, so do not keep a reference
// from here across a refresh.
HighscoreEntry& LeaderboardManager::UserEntry() {
    if (!_userEntry) {
        GameMaster& master = *GameMaster::Instance();
        const UserProfile& profile = master.GetUserProfile();
        _userEntry = {master.DataID(), {ShownScore(), profile.UserName(), profile.UserAvatar()}};
    }
    return *_userEntry;
}

const HighscoreEntry& LeaderboardManager::RefreshUserEntry() {
    _userEntry.reset();
    return UserEntry();
}

void LeaderboardManager::FetchLeaderBoardData(const std::string& leaderBoardName,
                                              BoardCallback actionAfterFetch, Action actionFailed) {
    LoadHighscoreEntries(leaderBoardName, std::move(actionAfterFetch), std::move(actionFailed), false);
}

void LeaderboardManager::LoadHighscoreEntries(const std::string& leaderboardName,
                                              BoardCallback onFetchDataComplete, Action actionFailed,
                                              bool forceFetch) {
    if (!forceFetch && HasCachedLeaderboard(leaderboardName)) {
        // A copy, so that a callback which clears or sorts the remembered boards does not change
        // the one it is reading.
        const Board board = _cachedLeaderboard[leaderboardName];
        if (onFetchDataComplete) onFetchDataComplete(board);
        Log::Error("FetchData completed:{}", board.size());
        return;
    }
    // One callback waits per board name: a second load of the same board replaces the first one's.
    _cachedCallback[leaderboardName] = std::move(onFetchDataComplete);
    StopFetchScore();
    _read = Spawn(Read(leaderboardName, std::move(actionFailed)));
}

// Both parameters are taken by value, because the caller's string may be gone once the task has
// suspended.
Task<> LeaderboardManager::Read(std::string leaderboardName, Action actionFailed) {
    // No value means that the read failed; an empty list is a good read of an empty board.
    std::optional<Readable> entries = co_await Query(leaderboardName);
    if (!entries) {
        if (actionFailed) actionFailed();
        co_return;
    }
    const Board board = PlaceUserAmong(std::move(*entries));
    _cachedLeaderboard[leaderboardName] = board;
    // The callback is taken out of the map before it runs, so it answers once, and a load that it
    // starts can store a new one.
    if (const BoardCallback waiting = std::exchange(_cachedCallback[leaderboardName], nullptr))
        waiting(board);
}

// The children come lowest score first, so the walk goes from the back to give the highest first.
LeaderboardManager::Readable LeaderboardManager::ReadTop(const Children& children) {
    Readable entries;
    int unreadable = 0;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (entries.size() == limit) break;
        // Parse throws before anything is added, so an unreadable entry leaves the list as it was
        // and takes no place.
        try {
            entries.emplace_back(child->key, HighscoreEntryInfo::Parse(child->json));
        } catch (const std::exception& error) {
            // Only the first unreadable entry is logged in detail; the rest are summed up in one
            // line after the loop.
            if (++unreadable == 1)
                Log::Warning("[Leaderboard] The entry of {} cannot be read: {}", child->key, error.what());
        }
    }
    if (unreadable > 1) Log::Warning("[Leaderboard] {} entries cannot be read", unreadable);
    return entries;
}

Task<std::optional<LeaderboardManager::Readable>> LeaderboardManager::Query(std::string leaderboardName) {
    const Handle<NetworkCheck> network = GameMaster::Instance()->Network();
    co_await WaitUntil([&] { return _isCheckDependencyDone && !network->IsCheckingInternetConnection(); });
    if (!network->HasInternetConnection()) co_return std::nullopt;

    const Activity activity;
    if (!co_await Use<NetworkService>().Ping(network->GetCurrentPingID(), REQUEST_TIME_OUT))
        co_return std::nullopt;
    // Asks for 100, 200, 400 and so on up to 6400, each time from the top again. With three
    // unreadable entries in the first 100, ReadTop yields 97, and the next round fills the gap
    // from 200. Fewer children than asked for means that the board has no more, so the loop ends
    // there too.
    for (size_t asked = limit;; asked *= 2) {
        const Future<std::optional<Children>> query;
        Use<Database>().GetLast(OnlinePaths::Board(leaderboardName), "s", asked, query.Setter());
        // A timeout and a failed query both become an empty value here.
        const std::optional<Children> children =
            (co_await query.Within(REQUEST_TIME_OUT)).value_or(std::nullopt);
        if (!children) co_return std::nullopt;
        Readable entries = ReadTop(*children);
        if (entries.size() == limit || children->size() < asked || asked >= MAX_ASKED) co_return entries;
    }
}

// The player's stored row is left out and the current entry is inserted instead, so the player
// never appears twice.
LeaderboardManager::Board LeaderboardManager::PlaceUserAmong(Readable entries) {
    HighscoreEntry& user = UserEntry();
    Board board;
    int nameId = 0;
    // Cleared first, so that a board without the player's row does not keep the score of an
    // earlier read.
    _storedScore = 0;
    for (auto& [key, info] : entries) {
        if (key == user.userId) {
            _storedScore = info.score;
            continue;
        }
        if (info.name.empty()) {
            info.name = GetPlayerNameRandom(nameId);
            info.avatarId = GetAvatarIdRandom();
        }
        // Grows by at least 551 per row, which keeps generated names apart even when they are made
        // within the same millisecond.
        nameId += Random::Effects().Range(551, 1000);
        board.push_back({key, std::move(info)});
    }

    // Another device of the player may have gone further than this one.
    user.highscoreEntryInfo.score = ShownScore();
    // The player goes above others of the same score: 40 among 50, 40, 40, 30 lands at index 1,
    // which is rank 2.
    const auto place = std::find_if(board.begin(), board.end(), [&](const HighscoreEntry& other) {
        return user.highscoreEntryInfo.score >= other.highscoreEntryInfo.score;
    });
    // A player who beats or equals none of 100 others gets place 100 and stays off the board.
    if (place - board.begin() < limit) board.insert(place, user);
    return board;
}

bool LeaderboardManager::HasCachedLeaderboard(const std::string& leaderboardName) const {
    return _cachedLeaderboard.contains(leaderboardName);
}

void LeaderboardManager::UpdateCacheUserName(const std::string& leaderboardName, const std::string& userId,
                                             std::string name) {
    // Without this check operator[] would create an empty board, which HasCachedLeaderboard would
    // then report as remembered.
    if (!HasCachedLeaderboard(leaderboardName)) return;
    Board& board = _cachedLeaderboard[leaderboardName];
    if (const auto entry = Find(board, userId); entry != board.end())
        entry->highscoreEntryInfo.name = std::move(name);
}

// Sorts in place, highest first. Equal scores may trade places: 40a, 40b, 50 becomes 50, 40b, 40a.
void LeaderboardManager::SortLeaderBoard(const std::string& leaderboardName) {
    if (!HasCachedLeaderboard(leaderboardName)) return;
    Board& board = _cachedLeaderboard[leaderboardName];
    for (auto place = board.begin(); place != board.end(); ++place) {
        for (auto later = place + 1; later != board.end(); ++later) {
            if (place->highscoreEntryInfo.score < later->highscoreEntryInfo.score)
                std::iter_swap(place, later);
        }
    }
}

void LeaderboardManager::Init() {
    // Repeated calls do nothing until OnDisable clears the flag. After that Init has to be called
    // again, since OnEnable attaches only the dependency listener.
    if (std::exchange(_isInitialized, true)) return;
    GameMaster& master = *GameMaster::Instance();
    UserProfile& profile = master.GetUserProfile();
    ListenWhileEnabled(profile.UserNameChanged, &LeaderboardManager::OnUserNameChanged);
    ListenWhileEnabled(profile.UserAvatarChanged, &LeaderboardManager::OnUserAvatarChanged);
    ListenWhileEnabled(profile.onLevelChanged, &LeaderboardManager::OnLevelChange);
    ListenWhileEnabled(profile.onLoopLevelChanged, &LeaderboardManager::OnLevelChange);
    ListenWhileEnabled(master.DataIDChanged, &LeaderboardManager::OnDataIDChanged);
}

void LeaderboardManager::OnUserNameChanged(const std::string& newName) {
    UserEntry().highscoreEntryInfo.name = newName;
    CopyUserEntryToBoards();
}

void LeaderboardManager::OnUserAvatarChanged(int newAvatar) {
    UserEntry().highscoreEntryInfo.avatarId = newAvatar;
    CopyUserEntryToBoards();
}

int LeaderboardManager::ShownScore() const {
    return std::max(GameMaster::Instance()->DisplayLevel(), _storedScore);
}

// The new score is copied to the boards before they are sorted; the other way round the player's
// row would be ordered by its old score.
void LeaderboardManager::OnUserScoreChanged(int /*newScore*/) {
    UserEntry().highscoreEntryInfo.score = ShownScore();
    CopyUserEntryToBoards();
    for (const auto& cached : _cachedLeaderboard) SortLeaderBoard(cached.first);
}

void LeaderboardManager::OnDataIDChanged(const std::string& /*dataID*/) {
    // Must come before the refresh, which works out the score from it; otherwise the former
    // account's score would pass to the new one.
    _storedScore = 0;
    RefreshUserEntry();
    _cachedLeaderboard.clear();
}

// Replaces only rows that exist. A player who climbs onto a remembered board from outside it
// appears there after the next read.
void LeaderboardManager::CopyUserEntryToBoards() {
    const HighscoreEntry& user = UserEntry();
    for (auto& [name, board] : _cachedLeaderboard) {
        if (const auto entry = Find(board, user.userId); entry != board.end()) *entry = user;
    }
}

void LeaderboardManager::OnEnable() {
    ListenWhileEnabled(RemoteServicesManager::onCheckDependencyFinish(),
                       &LeaderboardManager::OnCheckDependencyFinish);
}

void LeaderboardManager::OnDisable() {
    _isInitialized = false;
    StopFetchScore();
}
