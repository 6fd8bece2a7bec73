/*
 * Compares a local version with the "latest_version" that the remote services deliver, first on a
 * table of pairs and then on the version in the source tree. StartServices must come before
 * CheckNewVersion, which reads the delivered value.
 */
#include "game/online/network/new_version_checker.h"

#include <fstream>

#include "game/framework/utils/text.h"
#include "support/remote_services_test.h"
#include "support/source_tree.h"

using Quendal::GameFramework::NewVersionChecker;
using Quendal::GameFramework::Trim;

TEST_F(RemoteServicesTest, OnlyALaterVersionCountsAsNew) {
    // Parts compare as numbers, so 1.10 is later than 1.9. A version with too few parts on either
    // side, such as "1.4" or "3", never counts as new.
    const struct {
        const char* local;
        const char* remote;
        bool isNew;
    } cases[] = {
        {"1.4_12", "1.5_0", true},   {"1.9_0", "1.10_0", true},   {"1.4_12", "1.4_13", true},
        {"1.4_12", "1.4_12", false}, {"1.4_12", "1.3_99", false}, {"1.4", "1.4_1", false},
        {"1.4_12", "3", false},      {"1.4_12", "", false},
    };
    auto& checker = Make<NewVersionChecker>();
    for (const auto& each : cases) {
        StartServices({{"latest_version", each.remote}});
        checker.CheckNewVersion(each.local);
        EXPECT_EQ(checker.HasNewVersion(), each.isNew) << each.local << " against " << each.remote;
        checker.MarkAsChecked();
    }
}

TEST_F(RemoteServicesTest, APatchReleaseOfTheShippedVersionIsNoticed) {
    std::string shipped;
    std::getline(std::ifstream(SourceTree() / "data/version.txt"), shipped);
    const std::vector<int> parts = NewVersionChecker::GetVersion(Trim(shipped));
    ASSERT_EQ(parts.size(), 3U) << shipped << " has no patch that the check can read";

    auto& checker = Make<NewVersionChecker>();
    // The shipped patch itself must not be announced, and the one after it must be.
    for (const auto& [patch, isNew] : {std::pair(parts[2], false), std::pair(parts[2] + 1, true)}) {
        StartServices({{"latest_version", fmt::format("{}.{}_{}", parts[0], parts[1], patch)}});
        checker.CheckNewVersion(Trim(shipped));
        EXPECT_EQ(checker.HasNewVersion(), isNew) << patch;
        checker.MarkAsChecked();
    }
}
