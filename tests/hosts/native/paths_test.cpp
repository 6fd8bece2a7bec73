#include "hosts/native/paths.h"

#include <gmock/gmock.h>

namespace {

TEST(UserDataFolderTest, AnEmptyOrRelativeDataHomeCountsAsUnset) {
    const struct {
        const char* dataHome;
        const char* expected;
    } cases[] = {
        {"/data", "/data"},
        {nullptr, "/home/player/.local/share"},
        {"", "/home/player/.local/share"},
        {"data", "/home/player/.local/share"},
        {"./", "/home/player/.local/share"},
    };
    for (const auto& [dataHome, expected] : cases) {
        SCOPED_TRACE(dataHome ? dataHome : "unset");
        EXPECT_EQ(UserDataFolder(dataHome, "/home/player"), expected);
    }
}

TEST(UserDataFolderTest, AHomeThatIsNoFolderGivesWayToTheUsersOwn) {
    for (const char* home : {static_cast<const char*>(nullptr), "", "player"})
        EXPECT_TRUE(UserDataFolder("", home).is_absolute());
}

}  // namespace
