/*
 * Ends a subscription by closing the connection it shares with the event, whose entry stays in
 * place until a later Subscribe prunes it.
 */
#include "engine/core/event.h"

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Drop();
        _connection = std::move(other._connection);
    }
    return *this;
}

bool Subscription::IsActive() const {
    const auto connection = _connection.lock();
    return connection && connection->isOpen;
}

void Subscription::Drop() {
    if (const auto connection = _connection.lock()) connection->isOpen = false;
}
