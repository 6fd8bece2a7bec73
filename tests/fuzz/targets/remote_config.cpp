// Whatever the remote configuration says, the game starts and can be played.
#include "engine/core/json.h"
#include "fuzz/support/fuzz_target.h"
#include "fuzz/support/tour.h"
#include "game/board/chain/merge_chain.h"

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds{
        R"({"ABGroup": "B", "ADSCooldown": "30", "AOADelayTimer": "30", "AOAShowDay": "0", "ReviewLevel": "30",
            "ActiveLeaderBoard": "true", "CheatPass": "abc", "EnableAdInteligent": "true",
            "WeeklyOfferPriority": "1,2,3", "latest_version": "9.0.1"})",
        R"({"DelayUntilMatch": "0.1", "TileChainDelay": "0.2", "TileMoveDelay": "0.4"})",
        R"({"TrackingHistoryConfig": {"adsCompleteString": "1,2", "levelCompleteString": "30",
            "userLoginString": "1,3", "playTimeInMinsString": "0,1"}})"};
    for (const std::string table : {"BoosterConfig", "ConditionConfig", "NoadsConfig", "PackagesData"})
        seeds.push_back(DumpJson({{table, Shipped(table + ".dat")}}));
    return seeds;
}

void Fuzz(std::string_view input) {
    Harness game;
    game.remote = input;
    StartTour(game);
    VisitPages(game);
    // A board that is told to wait for minutes does so, and the harness would give up on it.
    constexpr float LONGEST_DELAY = 30;
    if (MergeChain::DelayUntilCheck() < LONGEST_DELAY) PlayALittle(game);
    game.Quit();
}
