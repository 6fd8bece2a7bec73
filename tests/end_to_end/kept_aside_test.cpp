#include <fstream>
#include <string>

#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

/// The key of the player's record, as the shipped settings have it.
constexpr const char* RECORD_KEY = "com.quendal.cellvane";
constexpr const char* NOT_READ = "Your saved progress could not be read, so the game starts without it.";

/// A save that cannot be read is kept aside, and the player is told so at once.
class KeptAsideTest : public GameTest {
protected:
    void ExpectToldThat(const std::string& where) {
        const GameState told = State();
        ASSERT_THAT(told.popups, Contains("InfoPopup"));
        EXPECT_THAT(told.labels, Contains("Progress kept aside"));
        EXPECT_THAT(told.labels, Contains(AllOf(HasSubstr(NOT_READ), HasSubstr(where))));
        Click("Close");
        EXPECT_THAT(State().popups, testing::IsEmpty());
        EXPECT_EQ(State().state, "RUNNING");
        Restart();
        Settle();
        EXPECT_THAT(State().popups, testing::IsEmpty());
    }
};

TEST_F(KeptAsideTest, ARecordThatDoesNotParseIsToldAsKeptOnTheDevice) {
    store.entries[RECORD_KEY] = R"({"currentLevel": 9, "ingame)";
    Launch();
    ExpectToldThat("It is kept aside on this device");
}

TEST_F(KeptAsideTest, ADamagedFileIsToldWithTheNameThatKeepsIt) {
    TemporaryFolder folder;
    std::ofstream(folder.path / "save.db") << std::string(3000, '?');
    UseHomeFolder(folder.path);
    Launch();
    ExpectToldThat((folder.path / "save.db.unreadable.1").string());
}

}  // namespace
