#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
    };

    std::optional<Notification> notification;
    std::string from;
    std::optional<std::string> link;
    std::map<std::string, std::string> data;
};

/// Messages that the operator sends to the device.
class PushMessages {
public:
    virtual ~PushMessages() = default;

    /// Registers the device, now and at every start; the token comes through onToken.
    virtual void EnableTokenRegistration() = 0;
    virtual void Subscribe(const std::string& topic) = 0;

    Event<const PushMessage&> onMessage;
    /// Whoever knows the token can write to this device, so it stays out of the log.
    Event<const std::string&> onToken;
};
