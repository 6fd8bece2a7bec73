#pragma once

#include <functional>
#include <optional>
#include <string>

/// Where an installation came from.
struct Attribution {
    /// The advertisement that led to it.
    std::string creative;
};

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Info, Suppress };

    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Info;
    bool allowSuppressLogLevel = false;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    std::function<void(const std::optional<Attribution>&)> onAttributionChanged;
};

struct AttributionEvent {
    struct Purchase {
        double revenue = 0;
        std::string currency;
        std::string productId;
        std::string purchaseToken;
    };

    /// Stands for the event's name, which only the service knows.
    std::string token;
    std::optional<Purchase> purchase;
};

/// Measures which campaigns bring players, and what those players go on to do.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void Start(AttributionConfig config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    /// Empty until the service knows it, which may be never.
    virtual std::string DeviceId() const = 0;
    virtual std::optional<Attribution> CurrentAttribution() const = 0;
};
