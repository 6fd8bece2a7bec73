/*
 * Checks the local database through its public calls and, where storage itself matters, through
 * the raw entries of onlineRecords. The fixture's helpers turn the asynchronous calls into plain
 * return values by running one frame after each. Tests cover the value tree, failures, path
 * checks, ordering by a child's number, merging changes and the size bounds. Several write raw
 * entries directly to imitate other devices or programs.
 */
#include <fmt/format.h>

#include "engine/core/json.h"
#include "services/database/database.h"
#include "services/local/online/json_tree.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class LocalDatabaseTest : public EngineTest {
protected:
    // The optional tells "not answered" from "refused": the callback must not run inside Write,
    // and value() throws if one frame later there is still no answer. It therefore cannot be used
    // while the service hangs.
    bool Set(std::string_view path, std::string json) {
        std::optional<bool> written;
        Use<Database>().Write({{DatabasePath::Parse(path), std::move(json)}}, [&](bool ok) { written = ok; });
        EXPECT_FALSE(written) << "answered inside the call";
        Frames();
        return written.value();
    }

    // Has four outcomes: JSON text, "" where nothing is stored, nullopt for a failed read, and "no
    // answer" if the callback did not run within the frame.
    std::optional<std::string> Get(std::string_view path) {
        std::optional<std::string> value = "no answer";
        Use<Database>().Get(DatabasePath::Parse(path), [&](auto answer) { value = answer; });
        Frames();
        return value;
    }

    // Returns the keys of the `limit` children of "board" with the highest "s", lowest of them
    // first. A failed query throws at value().
    std::vector<std::string> Top(size_t limit) {
        std::vector<std::string> keys;
        Use<Database>().GetLast(DatabasePath("board"), "s", limit, [&](auto children) {
            for (const Database::Child& child : children.value()) keys.push_back(child.key);
        });
        Frames();
        return keys;
    }
};

TEST_F(LocalDatabaseTest, ValuesAreOneTreeAtEveryDepthAndOutlastTheRun) {
    // Eleven array items make index 10 necessary, which would land between 1 and 2 if indices were
    // sorted as text. The empty array and the slash inside a string must survive as well.
    const std::string record = R"({"b":[0,1,2,3,4,5,6,7,8,9,{"amount":2}],"e":[],"g":5,"n":"a/b"})";
    Set("users/a", record);
    // Shares its first letters with "users/a" without lying below it, so writes to "users/a" must
    // leave it alone.
    Set("users/ab", "1");
    Restart();
    EXPECT_EQ(Get("users/a"), record);
    EXPECT_EQ(Get("users/a/n"), "\"a/b\"");

    // The shorter array must remove all eleven old items. The next write turns the number "g" into
    // an object, and null deletes "n".
    Set("users/a/b", "[7]");
    Set("users/a/g/deeper", "true");
    Set("users/a/n", "null");
    EXPECT_EQ(Get("users"), R"({"a":{"b":[7],"e":[],"g":{"deeper":true}},"ab":1})");
    Set("users", "null");
    // Looks for the name anywhere in the keys, so a leftover of any kind fails the test, not just
    // a leaf of the tree.
    EXPECT_THAT(onlineRecords.entries,
                testing::Not(testing::Contains(testing::Key(testing::HasSubstr("users")))));
}

TEST_F(LocalDatabaseTest, AMissingValueIsToldFromAFailedRead) {
    Set("a", "1");
    EXPECT_EQ(Get("b"), "");
    switches.SetMode(ServiceId::Database, ServiceMode::Fail);
    EXPECT_EQ(Get("b"), std::nullopt);
    EXPECT_FALSE(Set("a", "2"));
    switches.SetMode(ServiceId::Database, ServiceMode::Hang);
    EXPECT_EQ(Get("a"), "no answer");
    switches.SetMode(ServiceId::Database, ServiceMode::Ok);
    EXPECT_EQ(Get("a"), "1");
}

TEST_F(LocalDatabaseTest, NoIdLeadsOutOfItsPlace) {
    // An invalid id must spoil the path for good: appending the valid "g" does not make it usable
    // again.
    for (const char* id : {"", "a/b", "/", "a\n"})
        EXPECT_FALSE(DatabasePath("users").Child(id).Child("g").IsValid()) << id;
    Set("users/a", "1");
    // If stray slashes were tidied away, writing null to "users/" would erase all users.
    for (const char* path : {"", "users/", "/users", "users//a"}) {
        EXPECT_FALSE(Set(path, "null")) << path;
        EXPECT_EQ(Get(path), std::nullopt) << path;
    }
    // One bad key refuses the whole write, so "b" is not stored either.
    EXPECT_FALSE(Set("users", R"({"b":2,"c/d":3})"));
    EXPECT_EQ(Get("users"), R"({"a":1})");
}

TEST_F(LocalDatabaseTest, TheOrderFollowsEveryKindOfWrite) {
    Set("board",
        R"({"a":{"s":9},"b":{"s":100},"c":{"s":-3},"d":{"s":10},"e":{"s":"x"},"f":{"g":{"s":500}},
            "g":{"s":20.5}})");
    // The order is numeric: -3, 9, 10, 20, 100, where text would put 10 before 9. "e" is left out
    // because its "s" is text, and "f" because its "s" lies a level too deep.
    EXPECT_THAT(Top(10), ElementsAre("c", "a", "d", "g", "b")) << "a fraction counts as its whole part";
    Set("board/c/s", "50");
    Set("board/b", "null");
    Set("board/d", R"({"s":1})");
    // Now "d" has 1, "a" 9, "g" 20.5 and "c" 50, while "b" is gone; the top two are "g" and "c".
    EXPECT_THAT(Top(2), ElementsAre("g", "c"));
}

TEST_F(LocalDatabaseTest, DevicesThatWriteAtTheSameMomentLoseNoPlayerAndListNoneTwice) {
    Set("board/a", R"({"s":1})");
    // Each device works from the same state, and then both batches are applied.
    const auto before = onlineRecords.entries;
    Set("board/a/s", "5");
    Set("board/b/s", "6");
    // Takes the first device's result away and puts the old state back, so the second device
    // writes without knowing of 5 or 6.
    auto first = std::exchange(onlineRecords.entries, before);
    Set("board/a/s", "7");
    // merge() adds only keys that are not there yet: "a" keeps the second device's 7 and "b"
    // arrives with 6. Whatever the first batch holds for "a" at 5 must not list it again.
    onlineRecords.entries.merge(first);
    EXPECT_THAT(Top(10), ElementsAre("b", "a"));
}

TEST_F(LocalDatabaseTest, AChangeAddsToTheStoredNumbersAndKeepsTheHigherOnes) {
    const auto write = [this](Database::Change change) {
        std::optional<bool> written;
        Use<Database>().Write({std::move(change)}, [&](bool ok) { written = ok; });
        Frames();
        return written.value();
    };
    const DatabasePath record = DatabasePath::Parse("users/a");
    // In a change, the first list names numbers of which the higher is kept, the second those that
    // are added. Paths are relative to the change, and "" means the value itself. Sums stop at
    // zero: 12 - 50 gives 0.
    const struct {
        const char* change;
        Database::Change write;
        const char* stored;
    } cases[] = {
        {"adds to nothing",
         {record, R"({"g":5,"l":3,"b":[{"amount":2}]})", {"l"}, {"g", "b/0/amount"}},
         R"({"b":[{"amount":2}],"g":5,"l":3})"},
        {"adds to what is stored",
         {record, R"({"g":7,"l":1,"b":[{"amount":-1}]})", {"l"}, {"g", "b/0/amount"}},
         R"({"b":[{"amount":1}],"g":12,"l":3})"},
        {"never below nothing",
         {record, R"({"g":-50,"l":4,"b":[{"amount":-9}]})", {"l"}, {"g", "b/0/amount"}},
         R"({"b":[{"amount":0}],"g":0,"l":4})"},
        {"a member alone", {record.Child("g"), "3", {}, {""}}, R"({"b":[{"amount":0}],"g":3,"l":4})"},
        {"a level alone", {record.Child("l"), "2", {""}}, R"({"b":[{"amount":0}],"g":3,"l":4})"},
        {"what is not a number",
         {record.Child("g"), R"("x")", {}, {""}},
         R"({"b":[{"amount":0}],"g":"x","l":4})"},
    };
    // Each case builds on what the one before stored, so their order matters: "g" goes 5, 12, 0, 3
    // and then "x".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        EXPECT_TRUE(write(c.write));
        EXPECT_EQ(Get("users/a"), c.stored);
    }

    // Another program's fraction is read as the game reads it, and not as no number at all.
    Set("users/a", R"({"g":1.5,"l":9.5,"b":[{"amount":9223372036854775807}]})");
    // 1.5 counts as 1, giving 1 + 5 = 6, and 9.5 as 9, which beats 3. The amount is already the
    // largest 64-bit integer, so adding 1 must stay there and not wrap.
    EXPECT_TRUE(write({record, R"({"g":5,"l":3,"b":[{"amount":1}]})", {"l"}, {"g", "b/0/amount"}}));
    EXPECT_EQ(Get("users/a"), R"({"b":[{"amount":9223372036854775807}],"g":6,"l":9})");
}

/// "a/a/…/a", with `depth` segments.
std::string Deep(size_t depth) {
    // Needs a depth of at least 1, since the unsigned count would wrap below zero. Deep(3) appends
    // twice and gives "a/a/a".
    std::string path = "a";
    while (--depth > 0) path += "/a";
    return path;
}

TEST_F(LocalDatabaseTest, AWriteThatPassesABoundIsRefusedWhole) {
    // The length includes both quotation marks, as the leaf bound does, so it must be at least 2.
    const auto text = [](size_t length) { return fmt::format(R"("{}")", std::string(length - 2, 'x')); };
    // Leaves that each fit, and are too long together.
    std::string longLeaves = "[" + text(60'000);
    while (longLeaves.size() < JsonTree::MAX_VALUE_LENGTH) longLeaves += "," + text(60'000);
    longLeaves += "]";
    // Bounds are tested on both sides. Depth counts the path and the JSON together: MAX_DEPTH - 1
    // segments leave room for "b" but not for "c/d", and then "b" is refused too. The prefix "b/"
    // takes two characters of the path length.
    const struct {
        std::string path, json;
        bool isWritten;
    } cases[] = {
        {Deep(JsonTree::MAX_DEPTH), "1", true},
        {Deep(JsonTree::MAX_DEPTH + 1), "1", false},
        {Deep(60'000), "1", false},
        {Deep(JsonTree::MAX_DEPTH - 1), R"({"b":1})", true},
        {Deep(JsonTree::MAX_DEPTH - 1), R"({"b":1,"c":{"d":1}})", false},
        {"b/" + std::string(JsonTree::MAX_PATH_LENGTH - 2, 'b'), "1", true},
        {"b/" + std::string(JsonTree::MAX_PATH_LENGTH - 1, 'b'), "1", false},
        {"c", text(JsonTree::MAX_LEAF_LENGTH), true},
        {"c", text(JsonTree::MAX_LEAF_LENGTH + 1), false},
        {"d", longLeaves, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path.substr(0, 20) + " = " + each.json.substr(0, 20));
        EXPECT_EQ(Set(each.path, each.json), each.isWritten);
        EXPECT_EQ(Get(each.path) == each.json, each.isWritten);
    }
    // The first leaf would fit by itself, so this shows that a refused write leaves no part
    // behind.
    EXPECT_EQ(Get("d/0"), "");
}

TEST_F(LocalDatabaseTest, WhatLiesPastTheBoundsIsSkippedWhenItIsRead) {
    Set("board", R"({"a":{"s":1,"n":"Ann"},"b":{"s":2,"n":"Bo"}})");
    // As another program could have left them. The first would take a call a level to build.
    onlineRecords.entries["tree/board/b/x/" + Deep(60'000)] = "1";
    // An array inside a single leaf is no valid leaf. With the path that is too deep and the text
    // that is too long, it makes the three skipped leaves in the log line.
    onlineRecords.entries["tree/board/b/y"] = R"([[1]])";
    onlineRecords.entries["tree/board/b/z"] = std::string(JsonTree::MAX_LEAF_LENGTH + 1, '1');
    EXPECT_EQ(Get("board/b"), R"({"n":"Bo","s":2})");
    EXPECT_EQ(log.Count("3 leaves below board/b lie past the bounds"), 1);
    EXPECT_THAT(Top(10), ElementsAre("a", "b"));
    EXPECT_EQ(Get("board/b/y"), "");

    // The inclusive end writes one leaf more than MAX_LEAVES. Too many leaves fail the whole read,
    // where single bad ones are skipped, and the list then goes on without "a".
    for (int leaf = 0; leaf <= static_cast<int>(JsonTree::MAX_LEAVES); ++leaf)
        onlineRecords.entries[fmt::format("tree/board/a/many/{}", leaf)] = "1";
    EXPECT_EQ(Get("board/a"), std::nullopt);
    EXPECT_THAT(Top(10), ElementsAre("b"));
}

}  // namespace
