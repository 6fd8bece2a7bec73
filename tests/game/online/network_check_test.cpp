/*
 * Drives the periodic connection check with simulated time and a network that answers, fails or
 * hangs. The listener counts finished checks, so the tests can tell a check still under way from
 * one that is over.
 */
#include "game/online/network/network_check.h"

#include "support/engine_test.h"

namespace {

class NetworkCheckTest : public EngineTest {
protected:
    NetworkCheckTest() {
        // The addresses are separated by spaces and tried in this order. The restart follows the
        // write so that the settings are read from this file.
        data.files["settings.json"] = R"({"pingAddresses": "first second third"})";
        Restart();
        check = Make<NetworkCheck>();
        check->Listen(check->actionAfterCheckInternet, [this] { ++checks; });
    }

    void SetNetwork(ServiceMode mode) { switches.SetMode(ServiceId::Network, mode); }

    Handle<NetworkCheck> check;
    int checks = 0;
};

TEST_F(NetworkCheckTest, TheFirstCheckStartsAtOnceAndTheNextAfterThreeMinutes) {
    check->StartCheckConnection();
    check->StartCheckConnection();
    Frames();
    EXPECT_FALSE(check->IsCheckingInternetConnection());
    EXPECT_EQ(checks, 1);

    SetNetwork(ServiceMode::Fail);
    // One second short of three minutes the old result still stands; the next wait passes the mark
    // and leaves time for the failure to arrive.
    Wait(179'000);
    EXPECT_TRUE(check->HasInternetConnection());
    Wait(7'100);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(check->HasInternetConnection());
    EXPECT_EQ(check->GetCurrentPingID(), "first");
}

TEST_F(NetworkCheckTest, ASilentAddressGivesWayToTheNextForGood) {
    SetNetwork(ServiceMode::Hang);
    check->StartCheckConnection();
    Wait(4'000);
    EXPECT_TRUE(check->IsCheckingInternetConnection());
    EXPECT_TRUE(check->HasInternetConnection());
    SetNetwork(ServiceMode::Ok);
    // The first address is given up between 4 and 6.1 seconds. Moving on to the second belongs to
    // the same check, so the count is one.
    Wait(2'100);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(check->GetCurrentPingID(), "second");

    SetNetwork(ServiceMode::Hang);
    Wait(190'000);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(check->HasInternetConnection());
    EXPECT_EQ(check->GetCurrentPingID(), "third");
}

TEST_F(NetworkCheckTest, ComingBackChecksAgainNoSoonerThanTenSecondsAfterTheLastCheck) {
    check->StartCheckConnection();
    Wait(1'000);
    runtime->Pause();
    // The pause counts: 1 + 4 + 4.9 makes 9.9 seconds since the check, and the last 200 ms pass
    // ten.
    clock.Advance(4);
    runtime->Resume();
    Wait(4'900);
    EXPECT_EQ(checks, 1);
    Wait(200);
    EXPECT_EQ(checks, 2);
}

}  // namespace
