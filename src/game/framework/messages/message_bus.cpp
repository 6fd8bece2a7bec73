/*
 * Handlers are kept in lists by message type, and a message reaches those of its type either at
 * once or from a queue that Update drains in order of arrival. Both ways end in DispatchMessage,
 * whose depth counter tells Subscribe and Unsubscribe whether a dispatch is under way. While one
 * is, entries are only emptied or appended, so that its indices stay valid.
 */
#include "game/framework/messages/message_bus.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Quendal::GameFramework {

MessageBus::Handler MessageBus::MakeHandler(std::function<void(const Message&)> function) {
    return std::make_shared<Handler::element_type>(std::move(function));
}

void MessageBus::Subscribe(int type, const Handler& handler) {
    Initialize();
    auto& handlers = _listeners[type];
    // Clears the entries that Unsubscribe emptied during a dispatch, now that no index can shift.
    if (_dispatchDepth == 0) std::erase(handlers, nullptr);
    handlers.push_back(handler);
}

void MessageBus::Unsubscribe(int type, const Handler& handler) {
    Initialize();
    auto& handlers = _listeners[type];
    const auto found = std::find(handlers.begin(), handlers.end(), handler);
    if (found == handlers.end()) return;
    // Erasing it would make a dispatch that is under way pass over the next handler.
    if (_dispatchDepth > 0) {
        found->reset();
    } else {
        handlers.erase(found);
    }
}

void MessageBus::SendMessage(Message message, bool immidiately) {
    if (immidiately) {
        DispatchMessage(message);
    } else {
        _normalMSGs.push_back(std::move(message));
    }
}

void MessageBus::DispatchMessage(const Message& message) {
    const auto& handlers = _listeners[message.messageType];
    ++_dispatchDepth;
    // The size is read anew each turn, which is how handlers appended meanwhile get their call.
    for (size_t i = 0; i < handlers.size(); ++i) {
        try {
            // A copy, as the handler may unsubscribe itself.
            if (const Handler handler = handlers[i]) (*handler)(message);
        } catch (const std::exception& failure) {
            Log::Error("Error:{}", failure.what());
        }
    }
    --_dispatchDepth;
}

void MessageBus::Announce(Message message) {
    MessageBus* bus = Instance();
    if (!bus) return;
    bus->Initialize();
    bus->SendMessage(std::move(message), false);
}

void MessageBus::AnnounceHighPriorityMessage(const Message& message) {
    if (MessageBus* bus = Instance()) bus->DispatchMessage(message);
}

void MessageBus::Update() {
    if (!_isInit || _normalMSGs.empty()) return;
    const double start = Time::RealSeconds();
    // The clock is read between messages, so a slow handler can overrun the limit; what is left
    // waits for the next frame.
    while (!_normalMSGs.empty() && Time::RealSeconds() - start < MAX_FRAME_TIME) {
        const Message message = std::move(_normalMSGs.front());
        // Out of the queue before its handlers run, as they may queue more.
        _normalMSGs.pop_front();
        DispatchMessage(message);
    }
}

}  // namespace Quendal::GameFramework
