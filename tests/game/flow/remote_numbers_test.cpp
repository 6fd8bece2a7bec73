/*
 * Launches the game with remote settings given as JSON text and reads the resulting numbers back
 * through the RemoteNumbers table. A value is taken only if it parses as the right kind and lies
 * within its range; otherwise the built-in number stays and one log line says so.
 */
#include "game/flow/remote_numbers.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/flow/game_master.h"
#include "game/monetisation/ads/ad_policy.h"
#include "support/game_test.h"

namespace {

class RemoteNumbersTest : public GameTest {
protected:
    static double ValueOf(std::string_view key) {
        const auto& numbers = RemoteNumbers();
        const auto number = std::find_if(numbers.begin(), numbers.end(),
                                         [key](const RemoteNumber& entry) { return entry.remoteKey == key; });
        return number->value();
    }
};

TEST_F(RemoteNumbersTest, ANumberOutsideItsRangeOrOfAnotherKindGivesWayToTheBuiltInOne) {
    struct Case {
        const char* key;
        const char* text;
        double value;
    };
    // The limits are probed one step outside, such as 2592001 where 2592000 is accepted.
    // 4294967308 is 2^32 + 12, so cutting it to 32 bits would turn it into a believable level 12.
    // Fractions are refused for AOADelayTimer but accepted for ADSCooldown.
    const Case outside[] = {
        {"AOADelayTimer", "2147483648", 30}, {"AOADelayTimer", "-1", 30},
        {"AOADelayTimer", "2592001", 30},    {"AOADelayTimer", "45.5", 30},
        {"ReviewLevel", "4294967308", 5},    {"ReviewLevel", "0", 5},
        {"ReviewLevel", "1000000001", 5},    {"AOAShowDay", "-3", 0},
        {"AOAShowDay", "36501", 0},          {"ADSCooldown", "-0.5", 0},
        {"ADSCooldown", "nan", 0},           {"ADSCooldown", "1e30", 0},
    };
    for (const Case& entry : outside) {
        SCOPED_TRACE(fmt::format("{} {}", entry.key, entry.text));
        // Several cases share a key, so lines left from the previous launch would spoil the count
        // of one.
        log.lines.clear();
        remote = fmt::format(R"({{"{}": "{}"}})", entry.key, entry.text);
        LaunchAt(3);
        EXPECT_EQ(ValueOf(entry.key), entry.value);
        EXPECT_EQ(log.Count(fmt::format("The remote {} is not a number from", entry.key)), 1);
    }
    const Case inside[] = {
        {"AOADelayTimer", "0", 0},   {"AOADelayTimer", "2592000", 2592000}, {"ReviewLevel", "12", 12},
        {"ReviewLevel", "1", 1},     {"AOAShowDay", "36500", 36500},        {"ADSCooldown", "86400", 86400},
        {"ADSCooldown", "2.5", 2.5},
    };
    for (const Case& entry : inside) {
        SCOPED_TRACE(fmt::format("{} {}", entry.key, entry.text));
        remote = fmt::format(R"({{"{}": "{}"}})", entry.key, entry.text);
        LaunchAt(3);
        EXPECT_EQ(ValueOf(entry.key), entry.value);
    }
}

TEST_F(RemoteNumbersTest, AnAbsentNumberIsTheBuiltInOneWithoutALogLine) {
    LaunchAt(3);
    for (const RemoteNumber& number : RemoteNumbers()) EXPECT_EQ(number.value(), number.builtIn);
    EXPECT_EQ(log.Count("is not a number from"), 0);
}

}  // namespace
