/*
 * Runs the network probe and the remote configuration fetch over real HTTP against a one-shot
 * server. A test writes settings, restarts with them, starts a request and then pumps the
 * connection and the frames until a flag is set.
 */
#include <chrono>
#include <thread>

#include "engine/core/json.h"
#include "hosts/native/curl_http.h"
#include "services/app/remote_config_service.h"
#include "services/network/network_service.h"
#include "support/engine_test.h"
#include "support/one_shot_server.h"

namespace {

/// The services that can use a real connection, against a server on this machine.
class OverLoopback : public EngineTest {
protected:
    // The settings must be in place before the restart, and the real Http is provided after it,
    // before a test uses a service.
    void StartWith(const nlohmann::json& settings) {
        data.files["settings.json"] = DumpJson(settings);
        Restart();
        runtime->Provide<Http>(http);
    }

    /// Game time stands still meanwhile, so that a slow machine cannot cause a time-out.
    void RunUntil(const bool& done) {
        // Gives up after 20,000 rounds of at least a millisecond each, so a lost answer fails the
        // test after some twenty seconds and does not hang it.
        for (int i = 0; i < 20'000 && !done; ++i) {
            http.Poll();
            runtime->Frame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done);
    }

    bool Replies(const std::string& address) {
        bool replied = false;
        bool done = false;
        Spawn(Ping(address, replied, done));
        RunUntil(done);
        return replied;
    }

    // The address is taken by value, so the coroutine owns its copy across the suspension. The
    // references stay valid because Replies() waits for `done`, which is set last, after the
    // result.
    static Task<> Ping(std::string address, bool& replied, bool& done) {
        replied = (co_await Use<NetworkService>().Ping(address, 3)).has_value();
        done = true;
    }

    CurlHttp http;
};

TEST_F(OverLoopback, TheProbeTakesAnyAnswerForAReplyAndSilenceForNone) {
    StartWith({{"probeNetwork", true}});
    std::string closed;
    {
        const OneShotServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
        EXPECT_TRUE(Replies(server.url));
        // Keeps the address beyond the server's life: after the block nothing answers there,
        // whereas the 404 before counted as a reply.
        closed = server.url;
    }
    EXPECT_FALSE(Replies(closed));
}

TEST_F(OverLoopback, RemoteConfigurationIsFetchedFromAnAddress) {
    // Without a Content-Length the body ends where the connection closes.
    const OneShotServer server("HTTP/1.1 200 OK\r\n\r\n{\"ABGroup\":\"B\"}");
    StartWith({{"remoteConfigSource", server.url}});
    auto& config = Use<RemoteConfigService>();
    bool done = false;
    config.Fetch(0, [&](auto) { done = true; });
    RunUntil(done);
    config.Activate();
    EXPECT_EQ(config.Active(), (RemoteConfigService::Values{{"ABGroup", "B"}}));
}

}  // namespace
