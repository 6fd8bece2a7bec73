#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace detail {

/// One listener's place in an event.
struct Connection {
    bool isOpen = true;
};

}  // namespace detail

/// Keeps a listener subscribed. Once the token is destroyed or overwritten the listener is never called
/// again, not even by a raise that is under way. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Connection> connection)
        : _connection(std::move(connection)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Drop(); }

    bool IsActive() const;

private:
    void Drop();

    std::weak_ptr<detail::Connection> _connection;
};

/// A multicast event. A raise reaches, in order, the listeners that were subscribed when it began; they
/// may subscribe, unsubscribe, raise it again or destroy it meanwhile. Raising allocates nothing.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Components use Component::Listen, which keeps the token for them.
    Subscription Subscribe(Listener listener) {
        if (!_state) _state = std::make_shared<State>();
        _state->Prune();
        auto entry = std::make_shared<Entry>();
        entry->listener = std::move(listener);
        _state->entries.push_back(entry);
        return Subscription(entry);
    }

    void Raise(Args... args) const {
        if (!_state) return;
        const Delivery delivery(_state);
        State& state = *delivery.state;
        for (size_t i = 0, count = state.entries.size(); i < count; ++i) {
            Entry& entry = *state.entries[i];
            if (entry.isOpen) entry.listener(args...);
        }
    }

private:
    struct Entry : detail::Connection {
        Listener listener;
    };

    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int deliveries = 0;

        void Prune() {
            if (deliveries == 0) std::erase_if(entries, [](const auto& entry) { return !entry->isOpen; });
        }
    };

    struct Delivery {
        explicit Delivery(std::shared_ptr<State> raised) : state(std::move(raised)) { ++state->deliveries; }
        ~Delivery() { --state->deliveries; }

        std::shared_ptr<State> state;
    };

    std::shared_ptr<State> _state;
};
