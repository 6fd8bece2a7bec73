#pragma once

#include <string>

#include "engine/core/json.h"
#include "game/flow/game_master.h"
#include "game/online/account/quendal_authen.h"
#include "game/online/database/game_online_data.h"
#include "services/local/online/json_tree.h"
#include "support/engine_test.h"

/// The online managers with no screens, and a way into the database behind their backs.
class OnlineTest : public EngineTest {
protected:
    OnlineTest() { MakeManagers(); }

    void MakeManagers() {
        Make<GameMaster>().LoadUserProfile();
        Master().SetUserId(installID);
        Make<OnlineDB>();
        Make<Quendal::Auth::QuendalAuthen>();
        Make<GameOnlineData>();
    }

    /// The id that the anonymous sign-in gives this install.
    std::string installID = "install";

    static GameMaster& Master() { return *GameMaster::Instance(); }
    static UserProfile& Profile() { return Master().GetUserProfile(); }
    static GameOnlineData& Mirror() { return *GameOnlineData::Instance(); }

    void Put(std::string_view path, std::string json) {
        JsonTree(onlineRecords).Write({{DatabasePath::Parse(path), std::move(json)}});
    }
    /// Null when the path holds no value.
    nlohmann::json At(std::string_view path) {
        const std::string json = JsonTree(onlineRecords).Get(DatabasePath::Parse(path));
        return json.empty() ? nlohmann::json() : ParseJson(json);
    }
};
