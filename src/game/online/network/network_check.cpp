/*
 * Keeps a current answer to whether the internet can be reached, by means of one looping task: it
 * waits out the spacing, pings until an address answers or the check gives up, raises the event
 * and sleeps. Focus and pause events start and stop that loop, and the handle in _loop keeps a
 * second one from running beside it.
 */
#include "game/online/network/network_check.h"

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/storage/install_settings.h"
#include "services/network/network_service.h"

bool NetworkCheck::HasInternetConnection() const {
    return _isCheckingInternetConnection ? Use<NetworkService>().IsReachable() : _networkConnected;
}

void NetworkCheck::StartCheckConnection() {
    if (_loop.IsRunning()) return;
    Log("[NetworkChecker]=====Start Checking connection");
    _loop = Spawn(CheckingNetworkConnectionV2());
}

void NetworkCheck::StopCheckConnection() {
    if (!_loop.IsRunning()) return;
    Log("[NetworkChecker]=====Stop Checking connection");
    std::exchange(_loop, {}).Cancel();
}

Task<> NetworkCheck::CheckingNetworkConnectionV2() {
    co_await KeepSpacing();
    while (true) {
        co_await Check();
        // Cleared before the event is raised, so that a listener which calls HasInternetConnection
        // gets the result of this check and not the device's own opinion.
        _isCheckingInternetConnection = false;
        actionAfterCheckInternet.Raise();
        _lastTimeCheckConnection = Time::RealSeconds();
        co_await DelaySeconds(INTERNET_CHECK_TIMER);
    }
}

Task<> NetworkCheck::KeepSpacing() {
    const double now = Time::RealSeconds();
    const double due = _lastTimeCheckConnection ? *_lastTimeCheckConnection + MIN_TIME_CHECK_CONNECTION : now;
    co_await WaitUntil([due] { return Time::RealSeconds() >= due; });
    _lastTimeCheckConnection = now;
}

// Begins with the address at _pingID and stays on the one that answers. With two addresses and a
// reachable device, a failed first ping moves _pingID from 0 to 1; if the second fails too, 1 + 1
// equals the size and the check ends as not connected.
Task<> NetworkCheck::Check() {
    NetworkService& network = Use<NetworkService>();
    while (true) {
        if (!network.IsReachable()) co_await DelaySeconds(PING_TIMEOUT);
        _isCheckingInternetConnection = true;
        const std::optional<int> time = co_await network.Ping(GetCurrentPingID(), PING_TIMEOUT);
        _networkConnected = time.has_value();
        if (time) {
            LogWarning(fmt::format("[NetworkChecker]======Internet Check Success: {}. ping time: {}ms",
                                   GetCurrentPingID(), *time));
            co_return;
        }
        LogError("[NetworkChecker]======Internet Check Error");
        if (!network.IsReachable() || _pingID + 1 == _ips.size()) co_return;
        ++_pingID;
        co_await DelaySeconds(PING_TIMEOUT);
    }
}

void NetworkCheck::Log(std::string_view line) const {
    if (enableLog) ::Log::Write(LogLevel::Debug, line);
}

void NetworkCheck::LogWarning(std::string_view line) const {
    if (enableLog) ::Log::Write(LogLevel::Warning, line);
}

void NetworkCheck::LogError(std::string_view line) const {
    if (enableLog) ::Log::Write(LogLevel::Error, line);
}

void NetworkCheck::Awake() {
    const std::string addresses = InstallSettings::Text("pingAddresses");
    constexpr std::string_view SPACE = " \t\n\r\f\v";
    for (size_t start = addresses.find_first_not_of(SPACE); start != std::string::npos;) {
        const size_t end = addresses.find_first_of(SPACE, start);
        // For the last address `end` is npos: substr then takes the rest of the text, and the next
        // search finds nothing, which ends the loop.
        _ips.push_back(addresses.substr(start, end - start));
        start = addresses.find_first_not_of(SPACE, end);
    }
    // GetCurrentPingID indexes the list without a check, so it must hold an entry.
    if (_ips.empty()) _ips.emplace_back("127.0.0.1");
}

// A restart cuts the long sleep short. KeepSpacing still holds the new loop back: 4 seconds after
// a check it waits 6 more.
void NetworkCheck::OnApplicationFocus(bool focused) {
    if (!focused) return;
    StopCheckConnection();
    StartCheckConnection();
}

void NetworkCheck::OnApplicationPause(bool paused) {
    if (paused) {
        StopCheckConnection();
    } else {
        StartCheckConnection();
    }
}
