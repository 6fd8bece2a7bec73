/*
 * Damages the player's stored record, its file or its log, starts the game on it, and checks what
 * survives, what is set aside under an ".unreadable.1" name and what the player is told. The
 * damage goes in before Launch reads it, either through `store.entries` or through a real folder
 * given to UseHomeFolder. Held() reduces the screen to values that can be compared before and
 * after. ExpectToldThat ends with a restart, so what a test reads after it comes from a further
 * run.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>

#include "engine/core/json.h"
#include "game/flow/game_master.h"
#include "game/flow/profile/profile_data.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The key of the player's record, as the shipped settings have it.
constexpr const char* RECORD_KEY = "com.quendal.cellvane";
// Matched as part of a label, together with one of the reasons below, so the wording around them
// may vary.
constexpr const char* ON_THE_DEVICE = "kept aside on this device";
constexpr const char* NOT_READ = "Your saved progress could not be read, so the game starts without it.";
constexpr const char* PART_NOT_READ =
    "Some of your saved progress could not be read, so the game goes on without that part of it.";
constexpr const char* LAST_MOVES = "your last moves before the game stopped may be missing";

/// A save that cannot be read is kept aside, and the player is told so at once, in words that a phone's
/// player can follow: the driver's host is a phone, whose player can open no folder of the game's.
class KeptAsideTest : public GameTest {
protected:
    // The notice must be open on entry. The title has to equal a label in full, while the reason
    // and the device wording must stand in one and the same label. After closing it, the restart
    // shows that the notice comes once and not at the next start.
    void ExpectToldThat(const char* title, const char* what) {
        const GameState told = State();
        ASSERT_THAT(told.popups, Contains("InfoPopup"));
        EXPECT_THAT(told.labels, Contains(title));
        EXPECT_THAT(told.labels, Contains(AllOf(HasSubstr(what), HasSubstr(ON_THE_DEVICE))));
        EXPECT_THAT(told.labels, Not(Contains(HasSubstr("save.db"))));
        Click("Close");
        EXPECT_THAT(State().popups, Not(Contains("InfoPopup")));
        Restart();
        Settle();
        EXPECT_THAT(State().popups, Not(Contains("InfoPopup")));
    }

    /// The level, the coins and the boosters shown.
    std::tuple<int, int, std::array<int, 3>> Held() const {
        const GameState state = State();
        return {state.level, state.coins, state.boosters};
    }
};

TEST_F(KeptAsideTest, ARecordThatDoesNotParseIsToldAsKeptOnTheDevice) {
    // The text breaks off inside a key, so nothing of the record can be parsed and the notice is
    // NOT_READ, not PART_NOT_READ.
    store.entries[RECORD_KEY] = R"({"currentLevel": 9, "ingame)";
    Launch();
    EXPECT_EQ(State().state, "RUNNING");
    ExpectToldThat("Progress kept aside", NOT_READ);
}

TEST_F(KeptAsideTest, ADamagedFileIsToldAsKeptOnTheDeviceWithNoPathThatAPhoneCannotOpen) {
    TemporaryFolder folder;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the game opens it.
    std::ofstream(folder.path / "save.db") << std::string(3000, '?');
    UseHomeFolder(folder.path);
    Launch();
    EXPECT_TRUE(std::filesystem::exists(folder.path / "save.db.unreadable.1"));
    ExpectToldThat("Progress kept aside", NOT_READ);
}

TEST_F(KeptAsideTest, AMemberOfAnotherTypeIsKeptAsFoundAndToldAndTheRestPlaysOn) {
    // Two members have another type than usual, with different outcomes. The level "20" is a
    // string of digits and still counts, shown one higher as 21. The boosters are an object
    // instead of a list and fall to zero, which is the part reported as lost.
    const std::string stored =
        R"({"isOldUser": true, "currentLevel": "20", "ingameCurrency": 5000, "boosterDatas": {"0": 7}})";
    store.entries[RECORD_KEY] = stored;
    Launch();
    EXPECT_EQ(Held(), std::tuple(21, 5000, std::array{0, 0, 0}));
    // Compared as text: the copy is the record exactly as found, not a version written anew.
    EXPECT_EQ(store.entries[std::string(RECORD_KEY) + ".unreadable.1"], stored);
    ExpectToldThat("Progress kept aside", PART_NOT_READ);
    EXPECT_EQ(Held(), std::tuple(21, 5000, std::array{0, 0, 0}));
}

TEST_F(KeptAsideTest, EachMemberDamagedInTurnCostsOnlyItselfAndIsToldWhereItCannotBeRead) {
    // The values differ from what a lost member falls back to, so a loss shows: 20 would become
    // level 1, 5000 would become 0 and 7, 8, 9 would become zeros.
    ProfileData played{.currentLevel = 20, .ingameCurrency = 5000, .isOldUser = true, .countryCode = "NL"};
    played.boosterDatas = {{7, false}, {8, false}, {9, false}};
    const nlohmann::json whole = played;
    // Goes over the members that the serialised profile really has, so one added to ProfileData is
    // tried without a change here.
    for (const auto& [member, value] : whole.items()) {
        // Another type than the member's own.
        const nlohmann::json other =
            value.is_string() ? nlohmann::json{{"damaged", true}} : nlohmann::json("damaged");
        // An empty optional removes the member, while an optional that holds a JSON null stores
        // that null. The two must not be mixed up.
        for (const auto& [damage, stored] : {std::pair("missing", std::optional<nlohmann::json>()),
                                             std::pair("null", std::optional<nlohmann::json>(nullptr)),
                                             std::pair("of another type", std::optional(other))}) {
            SCOPED_TRACE(fmt::format("{} {}", member, damage));
            nlohmann::json record = whole;
            if (stored) {
                record[member] = *stored;
            } else {
                record.erase(member);
            }
            Kill();
            // Also drops the ".unreadable.1" entry of the round before, which the check below
            // would otherwise find.
            store = {};
            store.entries[RECORD_KEY] = record.dump();
            Launch();
            const std::tuple<int, int, std::array<int, 3>> expected = {
                member == "currentLevel" ? 1 : 21, member == "ingameCurrency" ? 0 : 5000,
                member == "boosterDatas" ? std::array{0, 0, 0} : std::array{7, 8, 9}};
            EXPECT_EQ(Held(), expected);
            // A missing or null member takes its default in silence. A value of another type is
            // what gets kept aside and told.
            const bool isUnread = stored && !stored->is_null();
            EXPECT_EQ(store.entries.contains(std::string(RECORD_KEY) + ".unreadable.1"), isUnread);
            const std::vector<std::string> labels = State().labels;
            EXPECT_EQ(std::find(labels.begin(), labels.end(), "Progress kept aside") != labels.end(),
                      isUnread);
            Restart();
            Settle();
            EXPECT_EQ(Held(), expected);
        }
    }
}

TEST_F(KeptAsideTest, ADamagedLogCostsOnlyTheLastMovesWhichIsTold) {
    TemporaryFolder folder;
    UseHomeFolder(folder.path);
    LaunchAt(2, R"("ingameCurrency": 130, "boosterDatas": [{"amount": 7}, {"amount": 8}, {"amount": 9}])");
    // Leaving folds the log into the file, which then holds all of it.
    Pause();
    Resume();
    Settle();
    const auto folded = Held();
    // These coins come after the fold, so the log alone holds them. They are the moves that the
    // damage must cost.
    GameMaster::Instance()->GetUserProfile().AddCoins(20);
    Frames(1);
    Kill();
    // The files as the process leaves them when it dies, which this one's store would fold as it closes.
    TemporaryFolder copy;
    for (const char* name : {"save.db", "save.db-wal", "save.db.lock"})
        std::filesystem::copy_file(folder.path / name, copy.path / name);
    const std::filesystem::path log = copy.path / "save.db-wal";
    // Makes sure that the byte written next replaces content of the log and does not merely extend
    // a short or empty one.
    ASSERT_GT(std::filesystem::file_size(log), 32U);
    // Opening for both reading and writing keeps the content, where writing alone would truncate
    // the log. One byte changes, at offset 12.
    std::fstream(log, std::ios::binary | std::ios::in | std::ios::out).seekp(12) << '\x7f';

    UseHomeFolder(copy.path);
    Launch();
    EXPECT_EQ(Held(), folded);
    // The number goes before the "-wal" ending, not after it.
    EXPECT_TRUE(std::filesystem::exists(copy.path / "save.db.unreadable.1-wal"));
    ExpectToldThat("Last moves may be missing", LAST_MOVES);
    EXPECT_EQ(Held(), folded);
}

}  // namespace
