#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "game/flow/game_master.h"
#include "game/framework/analytics/analytics_helper.h"
#include "support/remote_services_test.h"

/// Started services and a game master, for reading the events of the game.
class AnalyticsFixture : public RemoteServicesTest {
protected:
    using Lines = std::vector<std::string>;

    /// A new run on the same storage, of an installation that was first opened when the test began.
    void Launch(const RemoteConfigService::Values& remoteValues = {}) {
        Restart();
        AddGateway();
        StartServices(remoteValues);
        master = Make<GameMaster>();
        Quendal::GameFramework::AnalyticsHelper::SetFirstOpenTimestamp(_firstOpen);
    }

    /// The events since the last call, as: name text='a' integer=1 real=1.0. Their time stamps are left out.
    Lines Take() {
        Frames();
        Lines lines;
        for (const AnalyticsEvent& event : std::exchange(events, {})) {
            std::string& line = lines.emplace_back(event.name);
            for (const AnalyticsParameter& parameter : event.parameters) {
                if (parameter.name == "created_at" || parameter.name == "timeStamp") continue;
                line += " " + parameter.name + "=" + std::visit(Spelling(), parameter.value);
            }
        }
        return lines;
    }

    Handle<GameMaster> master;

private:
    const int _firstOpen = static_cast<int>(clock.UtcSeconds());

    struct Spelling {
        std::string operator()(const std::string& text) const { return "'" + text + "'"; }
        std::string operator()(int64_t integer) const { return std::to_string(integer); }
        std::string operator()(double real) const { return fmt::format("{:.1f}", real); }
    };
};
