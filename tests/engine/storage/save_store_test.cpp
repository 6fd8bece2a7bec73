#include "engine/storage/save_store.h"

#include <utility>

#include "engine/core/json.h"
#include "engine/storage/lasting_state.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace {

using SaveStoreTest = EngineTest;

TEST_F(SaveStoreTest, PreferencesKeepTheirTypesAndAreWrittenAtAPause) {
    Preferences::SetInt("int", 3);
    Preferences::SetFloat("float", 2);
    Preferences::SetString("text", "x");
    runtime->Pause();
    Preferences::SetInt("int", 4);
    Restart();
    EXPECT_EQ(Preferences::GetInt("int"), 3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("text"), "x");
    EXPECT_EQ(Preferences::GetInt("text", -1), -1);
}

TEST_F(SaveStoreTest, WhatFailedToBeWrittenStaysDueAndLandsTogether) {
    store.failsWrite = [](int write) { return write == 1; };
    Preferences::SetInt("paid", 1);
    EXPECT_FALSE(SaveStore::Save("coins", 100));
    EXPECT_TRUE(store.entries.empty());
    EXPECT_EQ(SaveStore::Load<int>("coins"), 100);
    runtime->Pause();
    Restart();
    EXPECT_EQ(SaveStore::Load<int>("coins"), 100);
    EXPECT_EQ(Preferences::GetInt("paid"), 1);
}

TEST_F(SaveStoreTest, APreferenceThatDoesNotFitCostsOnlyItself) {
    store.entries["preferences"] = R"({"first_open": 1, "MusicVolume": 0.5, "LANGUAGE": "en",
        "level_accummulated": 99999999999, "ad_complete": -99999999999, "SfxVolume": 1e300})";
    EXPECT_EQ(Preferences::GetInt("first_open"), 1);
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 0.5F);
    EXPECT_EQ(Preferences::GetString("LANGUAGE"), "en");
    for (const char* unfit : {"level_accummulated", "ad_complete", "SfxVolume"}) {
        EXPECT_FALSE(Preferences::HasKey(unfit)) << unfit;
    }
    Preferences::SetInt("first_open", 2);
    EXPECT_TRUE(SaveStore::Commit());
    EXPECT_EQ(store.entries.count("preferences.unreadable.1"), 0U);
}

TEST_F(SaveStoreTest, AChangeIsWrittenAtTheEndOfItsFrameAndRetriedEverySecondWhileWritesFail) {
    bool refuses = true;
    store.failsWrite = [&refuses](int) { return refuses; };
    std::vector<bool> heard;
    const Subscription told =
        LastingState::onCanSaveChanged().Subscribe([&](bool can) { heard.push_back(can); });
    int announced = 0;
    Preferences::SetInt("coins", 30);
    LastingState::WhenSaved([&] { ++announced; });
    Frames(1);
    EXPECT_FALSE(LastingState::CanSave());
    Frames(HeadlessHost::FRAMES_PER_SECOND / 2);
    EXPECT_EQ(store.writeCount, 1);
    refuses = false;
    Preferences::SetInt("coins", 60);
    Wait(1000);
    EXPECT_EQ(store.writeCount, 2);
    EXPECT_TRUE(LastingState::CanSave());
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
    EXPECT_EQ(announced, 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 60);
}

TEST_F(SaveStoreTest, WhatWaitsForTheSaveWaitsUntilTheWriteLasts) {
    store.keepsLastingBack = true;
    int announced = 0;
    Preferences::SetInt("coins", 30);
    LastingState::WhenSaved([&] { ++announced; });
    Frames(1);
    EXPECT_EQ(store.writeCount, 1);
    EXPECT_EQ(announced, 0);
    for (const Action& action : std::exchange(store.notLastingYet, {})) action();
    EXPECT_EQ(announced, 1);
}

TEST_F(SaveStoreTest, AnUnreadableRecordIsSetAsideAndNeverOverwritten) {
    for (const char* damaged : {"{broken", "\"not a number\""}) {
        store.entries["coins"] = damaged;
        EXPECT_EQ(SaveStore::Load<int>("coins"), std::nullopt);
        SaveStore::Save("coins", 5);
    }
    EXPECT_EQ(store.entries["coins.unreadable.1"], "{broken");
    EXPECT_EQ(store.entries["coins.unreadable.2"], "\"not a number\"");
    EXPECT_EQ(store.entries["coins"], "5");
}

}  // namespace
