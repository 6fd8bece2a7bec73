#include "engine/storage/save_store.h"

#include "engine/core/json.h"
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
