#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"
#include "engine/scene/component.h"

/// Finds out whether the internet can really be reached, by pinging the addresses of the setting
/// "pingAddresses", and again every three minutes while the application is in the foreground.
class NetworkCheck : public Component {
public:
    /// Seconds that a ping may take, and the pause between two pings of one check.
    static constexpr double PING_TIMEOUT = 3;
    static constexpr double INTERNET_CHECK_TIMER = 180;
    /// The least real time between a start of the loop and the start or check before it.
    static constexpr double MIN_TIME_CHECK_CONNECTION = 10;

    /// The result of the last check; while one is under way, the device's own opinion.
    bool HasInternetConnection() const;
    /// Also true before the first check, and after one was stopped half-way.
    bool IsCheckingInternetConnection() const { return _isCheckingInternetConnection; }
    void StartCheckConnection();
    void StopCheckConnection();
    /// The address that is pinged next.
    const std::string& GetCurrentPingID() const { return _ips[_pingID]; }

    // These write only while `enableLog` is on.
    void Log(std::string_view line) const;
    void LogWarning(std::string_view line) const;
    void LogError(std::string_view line) const;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    Event<> actionAfterCheckInternet;
    bool enableLog = false;

private:
    Task<> CheckingNetworkConnectionV2();
    Task<> KeepSpacing();
    Task<> Check();

    /// Never empty.
    std::vector<std::string> _ips;
    size_t _pingID = 0;
    TaskHandle _loop;
    std::optional<double> _lastTimeCheckConnection;
    bool _networkConnected = false;
    bool _isCheckingInternetConnection = true;
};
