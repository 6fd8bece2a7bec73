#include "soak/play/soak.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/storage/install_settings.h"
#include "game/board/play/hexa_game_manager.h"
#include "game/flow/game_master.h"
#include "game/framework/ui/static_lock.h"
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

}  // namespace
