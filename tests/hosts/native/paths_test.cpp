/*
 * Checks two path helpers that take the environment's values as arguments: where the user's data
 * goes, and how a file's place is worded for a person. Neither needs the files to exist.
 */
#include "hosts/native/paths.h"

#include <gmock/gmock.h>

namespace {

TEST(UserDataFolderTest, AnEmptyOrRelativeDataHomeCountsAsUnset) {
    // Only an absolute data home is used as it stands. Null, empty and relative values, "./" among
    // them, all lead to .local/share under the home.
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
    // The real home depends on who runs the test, so only its being absolute is checked. The cast
    // gives the list one element type, which nullptr beside string literals would not.
    for (const char* home : {static_cast<const char*>(nullptr), "", "player"})
        EXPECT_TRUE(UserDataFolder("", home).is_absolute());
}

TEST(PlaceForPeopleTest, NamesTheFolderFromTheHomeWhereItIsInsideIt) {
    const struct {
        const char* file;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/home/ann/.local/share/Quendal/Cellvane/save.db.unreadable.1", "/home/ann",
         "~/.local/share/Quendal/Cellvane, as save.db.unreadable.1"},
        {"/home/ann/.local/share/Quendal/Cellvane/save.db.unreadable.1", "/home/ann/",
         "~/.local/share/Quendal/Cellvane, as save.db.unreadable.1"},
        {"/home/ann/save.db.unreadable.2", "/home/ann", "~, as save.db.unreadable.2"},
        {"/home/annie/save.db.unreadable.1", "/home/ann", "/home/annie, as save.db.unreadable.1"},
        {"/data/Cellvane/save.db.unreadable.1", "/home/ann", "/data/Cellvane, as save.db.unreadable.1"},
        {"/data/Cellvane/save.db.unreadable.1", nullptr, "/data/Cellvane, as save.db.unreadable.1"},
    };
    for (const auto& [file, home, expected] : cases) {
        SCOPED_TRACE(file);
        EXPECT_EQ(PlaceForPeople(file, home), expected);
    }
}

}  // namespace
