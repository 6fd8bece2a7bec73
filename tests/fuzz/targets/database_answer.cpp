// Whatever the local database's files hold, the player can sign in, see the boards and play. The input is an
// array of the store's entries, each [key, text], or [key, text, piece, times] for the key followed by the
// piece that many times, so that an input of a few bytes can hold a path of any depth.
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"
#include "game/flow/game_master.h"
#include "game/online/database/game_online_data.h"
#include "game/online/database/online_paths.h"
#include "game/online/leaderboard/leaderboard_manager.h"
#include "levels/play/way_in.h"
#include "services/local/online/json_tree.h"

using nlohmann::json;

namespace {

constexpr const char* ACCOUNT = "Ann";
/// Keys are read whole, so this bounds the memory that one input takes.
constexpr size_t LONGEST_KEY = size_t{1} << 20;

/// Opens the settings' page of the accounts, as the player would.
void OpenAccounts(Harness& game) {
    for (const char* control : {"Settings", "SaveProgress"}) {
        Require(game.State().HasControl(control), "the way to the accounts is there");
        game.Tap(control);
        game.Settle();
    }
}

/// From home, through the settings, as the player would. The way must be there, and once the player has named
/// the account, the settings say that it is signed in; or the game has given up a link that it could not
/// make, and said so in its log, with the progress on the screen as it was.
void SignIn(Harness& game) {
    const GameState before = game.State();
    OpenAccounts(game);
    Require(game.State().HasControl("Facebook"), "the way to sign in is there");
    game.Tap("Facebook");
    game.Settle();
    Require(game.State().overlay == "signin", "signing in asks for the account");
    game.Type(ACCOUNT);
    game.Tap("Confirm");
    game.Wait(1000);
    ClearTheWay(game);
    const GameState after = game.State();
    OpenAccounts(game);
    const std::vector<std::string>& labels = game.State().labels;
    const bool isSignedIn = std::find(labels.begin(), labels.end(), "Log out") != labels.end();
    Require(isSignedIn || (game.log.Count("The account could not be linked") > 0 &&
                           after.level == before.level && after.coins == before.coins),
            "the player signs in, or a link that cannot be made changes nothing and is logged");
    ClearTheWay(game);
}

/// Once the boards are unlocked, they show the player's own row, at the level that home shows.
void SeeTheBoards(Harness& game) {
    ClearTheWay(game);
    if (!GameMaster::Instance()->IsUnlockLeaderboard()) return;
    const std::string level = std::to_string(game.State().level);
    for (const char* board : {"Global", "Local"}) {
        game.Tap("Leaderboard");
        ClearTheWay(game);
        Require(game.State().HasControl(board), "each board can be chosen");
        game.Tap(board);
        ClearTheWay(game);
        const std::vector<std::string>& labels = game.State().labels;
        Require(std::find(labels.begin(), labels.end(), level) != labels.end(),
                "a board shows the player's level");
        game.Paint();
    }
    game.Tap("Home");
    ClearTheWay(game);
}

/// The entries that a player who has signed in leaves behind, beside a rival's and above it `oversized`
/// entries whose scores do not fit.
MapStore::Map SignedInStore(int oversized) {
    Harness game;
    const DatabasePath board = OnlinePaths::Board(OnlinePaths::GLOBAL_BOARD);
    std::vector<Database::Change> changes{
        {board.Child("rival"), HighscoreEntryInfo{77, "<color=#f00>Bob</color>", 12}.ToJson()}};
    for (int i = 0; i < oversized; ++i)
        changes.push_back(
            {board.Child(fmt::format("huge{}", i)), fmt::format(R"({{"s":{}}})", 3'000'000'000 + i)});
    JsonTree(game.onlineRecords).Write(changes);
    StartTour(game);
    ClearTheWay(game);
    SignIn(game);
    VisitPages(game);
    game.Quit();
    return game.onlineRecords.entries;
}

/// The node of the player's record, or of an entry of a board, that holds the leaf of that key.
std::optional<std::string> RecordOf(const std::string& key) {
    // tree/users/ID and tree/leaderboards/BOARD/ID
    for (const auto& [kind, depth] :
         {std::pair<std::string_view, int>("tree/users/", 1), {"tree/leaderboards/", 2}}) {
        if (!key.starts_with(kind)) continue;
        size_t end = kind.size();
        for (int level = 0; level < depth && end != std::string::npos; ++level) end = key.find('/', end + 1);
        return key.substr(0, end);
    }
    return std::nullopt;
}

std::string TextOf(const json& value) {
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

void Store(const json& entry, MapStore::Map& entries) {
    if (!entry.is_array() || entry.size() < 2 || !entry[0].is_string()) return;
    std::string key = entry[0].get<std::string>();
    if (entry.size() >= 4 && entry[2].is_string() && entry[3].is_number_unsigned()) {
        const std::string piece = entry[2].get<std::string>();
        const size_t room =
            piece.empty() ? 0 : (LONGEST_KEY - std::min(key.size(), LONGEST_KEY)) / piece.size();
        for (size_t times = std::min<size_t>(entry[3].get<size_t>(), room); times > 0; --times) key += piece;
    }
    entries[key] = TextOf(entry[1]);
}

}  // namespace

std::vector<std::string> Seeds() {
    json entries = json::array();
    std::set<std::string> records;
    for (const auto& [key, text] : SignedInStore(0)) {
        entries.push_back({key, text});
        if (const auto record = RecordOf(key)) records.insert(*record);
    }
    json deep = entries;
    for (const std::string& record : records) deep.push_back({record + "/deep", "1", "/x", 40});
    json oversized = json::array();
    for (const auto& [key, text] : SignedInStore(LeaderboardManager::limit)) oversized.push_back({key, text});
    return {DumpJson(entries), DumpJson(deep), DumpJson(oversized)};
}

void Fuzz(std::string_view input) {
    const json entries = json::parse(input, nullptr, false);
    if (!entries.is_array()) return;
    Harness game;
    for (const json& entry : entries) Store(entry, game.onlineRecords.entries);
    StartTour(game);
    ClearTheWay(game);
    SignIn(game);
    VisitPages(game);
    SeeTheBoards(game);
    Require(game.State().coins >= 0 && game.State().level >= 1, "no count is below its least");
    PlayALittle(game);
    game.Quit();
}
