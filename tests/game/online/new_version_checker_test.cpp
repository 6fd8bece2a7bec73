#include "game/online/network/new_version_checker.h"

#include "support/remote_services_test.h"

TEST_F(RemoteServicesTest, OnlyALaterVersionCountsAsNew) {
    const struct {
        const char* local;
        const char* remote;
        bool isNew;
    } cases[] = {
        {"1.4_12", "1.5_0", true},   {"1.9_0", "1.10_0", true},   {"1.4_12", "1.4_13", true},
        {"1.4_12", "1.4_12", false}, {"1.4_12", "1.3_99", false}, {"1.4", "1.4_1", false},
        {"1.4_12", "3", false},      {"1.4_12", "", false},
    };
    auto& checker = Make<Quendal::GameFramework::NewVersionChecker>();
    for (const auto& each : cases) {
        StartServices({{"latest_version", each.remote}});
        checker.CheckNewVersion(each.local);
        EXPECT_EQ(checker.HasNewVersion(), each.isNew) << each.local << " against " << each.remote;
        checker.MarkAsChecked();
    }
}
