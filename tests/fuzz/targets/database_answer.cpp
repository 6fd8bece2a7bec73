// Whatever the database holds, the player can sign in and see the boards. The input is an object of what is
// to be found under "record", "entry" (the player's own) and "rival".
#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"
#include "game/flow/game_master.h"
#include "game/online/database/game_online_data.h"
#include "game/online/database/online_paths.h"
#include "levels/play/way_in.h"
#include "services/local/online/json_tree.h"

namespace {

constexpr const char* PLAYER = "player";

}  // namespace

std::vector<std::string> Seeds() {
    const OnlineData record{.g = 500, .l = 40, .b = {{3}, {2}, {1}}, .cc = "GB"};
    return {DumpJson({{"record", ParseJson(record.ToJson())},
                      {"entry", ParseJson(HighscoreEntryInfo{41, "Ann", 3}.ToJson())},
                      {"rival", ParseJson(HighscoreEntryInfo{77, "<color=#f00>Bob</color>", 12}.ToJson())}})};
}

void Fuzz(std::string_view input) {
    auto answers = AsObject(input);
    if (!answers) return;
    Harness game;
    const DatabasePath board = OnlinePaths::Board(OnlinePaths::GLOBAL_BOARD);
    try {
        JsonTree(game.onlineRecords)
            .Write({{OnlinePaths::User(PLAYER), DumpJson((*answers)["record"])},
                    {board.Child(PLAYER), DumpJson((*answers)["entry"])},
                    {board.Child("rival"), DumpJson((*answers)["rival"])}});
    } catch (const std::exception&) {
        return;  // The database would not hold it.
    }
    StartTour(game);
    ClearTheWay(game);
    GameOnlineData::Instance()->ResetFetchingData();
    GameOnlineData::Instance()->FetchOnlineData(PLAYER, GameMaster::Instance()->GetUserProfile());
    game.Wait(1000);
    VisitPages(game);
    Require(game.State().coins >= 0 && game.State().level >= 1, "no count is below its least");
    PlayALittle(game);
    game.Quit();
}
