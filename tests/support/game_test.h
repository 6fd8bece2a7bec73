#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <gmock/gmock.h>

#include "hosts/headless/harness.h"

/// The whole game, not yet started, so that a test can first set `profile`, `remote`, `data.files` and the
/// like.
class GameTest : public testing::Test, protected Harness {
protected:
    /// Starts the game and lets it come to rest.
    void Launch() {
        Start();
        Settle();
    }

    /// The same for a player who has played before and is at that displayed level. `fields` are further
    /// members of their record, such as R"("ingameCurrency": 500)".
    void LaunchAt(int level, std::string_view fields = {}) {
        profile = fmt::format(R"({{"isOldUser": true, "currentLevel": {}{}{}}})", level - 1,
                              fields.empty() ? "" : ", ", fields);
        Launch();
    }

    /// Taps a control and lets the game come to rest.
    void Click(std::string_view name) {
        Tap(name);
        Settle();
    }
};
