#include "soak/play/soak.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/storage/install_settings.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game_master.h"
#include "game/framework/ui/static_lock.h"
#include "hosts/native/paths.h"
#include "soak/keep/news.h"
#include "support/temporary_folder.h"

namespace {

constexpr int MINUTE = 60 * Harness::FRAMES_PER_SECOND;

UserProfile& Profile() {
    return GameMaster::Instance()->GetUserProfile();
}

std::vector<std::string> StepsOf(uint64_t seed) {
    std::vector<std::string> steps;
    const TemporaryFolder folder;
    Soak soak(seed, folder.path);
    const Subscription log = soak.onStep.Subscribe([&](const std::string& step) { steps.push_back(step); });
    soak.Run(2 * MINUTE);
    steps.push_back(soak.game.Storage().Read(InstallSettings::AppId()).value());
    return steps;
}

TEST(SoakTest, TheSeedDecidesEveryStep) {
    const std::vector<std::string> steps = StepsOf(1);
    EXPECT_EQ(StepsOf(1), steps);
    EXPECT_NE(StepsOf(2), steps);
}

TEST(SoakTest, NoticesEachKindOfFault) {
    struct Fault {
        const char* report;
        /// Runs after each step that ends in a level.
        Action commit;
    };
    const std::vector<Fault> faults{
        {"tiles, not", [] { HexaGameManager::Instance()->GainScore(HexaBaseType::NORMAL, 1); }},
        {"the coins fell", [] { Profile().SetInGameCurrency(-5); }},
        {"the levels won fell", [] { Profile().SetCurrentLevel(0); }},
        {"granted twice", [] { Profile().AddCoins(601); }},
        {"no way back", [] { GameMaster::Instance()->ActiveLoading(true); }},
        {"Unhandled exception", [] { StaticLock::TryExecute([] { throw std::logic_error("broken"); }, 0); }},
    };
    for (const Fault& fault : faults) {
        const TemporaryFolder folder;
        Soak soak(3, folder.path);
        const Subscription saboteur = soak.onStep.Subscribe([&](const std::string&) {
            const HexaGameManager* manager = HexaGameManager::Instance();
            if (manager && manager->TakesInput()) fault.commit();
        });
        EXPECT_THAT([&] { soak.Run(10 * MINUTE); },
                    testing::ThrowsMessage<DriveError>(testing::HasSubstr(fault.report)));
    }
}

TEST(SoakTest, WhatAWriteStoresIsToldBeforeItReachesTheDisk) {
    // A kill can land after a write and before the frame that made it is told, and the process dies so in its
    // very write now and then: nothing that the frame goes on to tell may be new, since the keeper would
    // never hear it. A run that has told nothing yet may write what its services keep first.
    const TemporaryFolder folder;
    Soak soak(1, folder.path);
    std::vector<std::string> lines;
    std::optional<size_t> death;
    bool hasShown = false;
    int deathsAfterABoard = 0;
    const auto isFrame = [](const std::string& news) {
        return news == News::FRAME || news == News::PAUSED_FRAME;
    };
    const auto isScreen = [](const std::string& news) {
        return news.starts_with(R"({"board")") || news.starts_with(R"({"seen")");
    };
    const auto dieAtTheNextMishap = soak.die;
    soak.die = [&] {
        if (hasShown) death = lines.size();
        dieAtTheNextMishap();
    };
    soak.report = [&](const std::string& line) {
        if (death && isFrame(line)) {
            const auto written = lines.begin() + static_cast<ptrdiff_t>(*death);
            EXPECT_FALSE(std::any_of(written, lines.end(), isScreen)) << "told only after the write";
            const auto frame =
                std::find_if(std::make_reverse_iterator(written), lines.rend(), isFrame).base();
            deathsAfterABoard += std::any_of(
                frame, written, [](const std::string& news) { return news.starts_with(R"({"board")"); });
            death.reset();
        }
        if (line == News::Started()) hasShown = false;
        hasShown |= line.starts_with(R"({"seen")");
        lines.push_back(line);
    };
    soak.Run(20 * MINUTE);
    EXPECT_GT(deathsAfterABoard, 0) << "no death came in the write of a frame that changed the board";
}

TEST(SoakTest, TheLastStartRunsOnASaveThatTakesWrites) {
    // The keeper lets the disk take writes before the last start, where a read-only file may have kept the
    // refusal's rules in it.
    const TemporaryFolder folder;
    Soak soak(3, folder.path);
    const std::filesystem::path save = folder.path / "device" / SAVE_FILE;
    soak.beforeLastStart = [&] { StorageRefusal(save).Refuse(); };
    soak.Run(MINUTE);
    EXPECT_FALSE(StorageRefusal(save).IsRefusing());
}

}  // namespace
