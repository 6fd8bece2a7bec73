#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "game/framework/singletons/mono_singleton.h"
#include "game/online/leaderboard/highscore_entry.h"
#include "services/database/database.h"

/// Reads the top of a leaderboard, places the player in it, and remembers the boards that it has read.
class LeaderboardManager : public MonoSingleton<LeaderboardManager> {
public:
    /// Highest score first.
    using Board = std::vector<HighscoreEntry>;
    using BoardCallback = std::function<void(const Board&)>;

    /// How many entries of a board are read. An entry that cannot be read takes no place: the read goes on
    /// below it, asking for twice as many each time, until it has as many as this or has asked for
    /// MAX_ASKED.
    static constexpr int limit = 100;
    static constexpr size_t MAX_ASKED = 64 * limit;
    static constexpr int REQUEST_TIME_OUT = 3;
    /// The digits of a random name.
    static constexpr size_t MAX_CHARACTERS = 10;
    static constexpr int MAX_AVATAR_ICON = 30;

    /// From 1; one more than `limit` for a player who is not on the board.
    static int GetRank(const Board& highscoreEntries, const std::string& userId);
    /// Made from the clock; `id` keeps apart the names of one moment.
    static std::string GetPlayerNameRandom(int id);
    static int GetAvatarIdRandom();

    /// The player's own entry, built from the profile on first use. Its score is the higher of the level here
    /// and the one that the last board read holds for the player, which another device may have written.
    const HighscoreEntry& GetUserEntry() { return UserEntry(); }
    const HighscoreEntry& RefreshUserEntry();

    /// Answers from memory when it can.
    void FetchLeaderBoardData(const std::string& leaderBoardName, BoardCallback actionAfterFetch,
                              Action actionFailed);
    /// A read stops the one before it. When it fails, what is remembered of the board stays.
    void LoadHighscoreEntries(const std::string& leaderboardName, BoardCallback onFetchDataComplete,
                              Action actionFailed, bool forceFetch);
    void StopFetchScore() { _read.Cancel(); }
    bool HasCachedLeaderboard(const std::string& leaderboardName) const;
    void UpdateCacheUserName(const std::string& leaderboardName, const std::string& userId, std::string name);
    void SortLeaderBoard(const std::string& leaderboardName);

    /// From now on the player's entry follows the profile and the data id.
    void Init();
    void OnUserNameChanged(const std::string& newName);
    void OnUserAvatarChanged(int newAvatar);
    void OnLevelChange(int level) { OnUserScoreChanged(level); }
    /// Takes the displayed level, or the stored one where that is higher, whatever it is given.
    void OnUserScoreChanged(int newScore);
    void OnDataIDChanged(const std::string& dataID);

    void OnEnable() override;
    void OnDisable() override;

private:
    using Children = std::vector<Database::Child>;
    /// The entries that can be read, highest score first.
    using Readable = std::vector<std::pair<std::string, HighscoreEntryInfo>>;

    HighscoreEntry& UserEntry();
    void CopyUserEntryToBoards();
    Task<> Read(std::string leaderboardName, Action actionFailed);
    Task<std::optional<Readable>> Query(std::string leaderboardName);
    /// The first `limit` entries that can be read.
    static Readable ReadTop(const Children& children);
    Board PlaceUserAmong(Readable entries);
    int ShownScore() const;
    void OnCheckDependencyFinish(bool /*available*/) { _isCheckDependencyDone = true; }

    std::map<std::string, Board> _cachedLeaderboard;
    std::map<std::string, BoardCallback> _cachedCallback;
    std::optional<HighscoreEntry> _userEntry;
    /// The score of the player's own entry on the last board read, or 0.
    int _storedScore = 0;
    TaskHandle _read;
    bool _isCheckDependencyDone = false;
    bool _isInitialized = false;
};
