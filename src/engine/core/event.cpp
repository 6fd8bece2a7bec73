#include "engine/core/event.h"

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Drop();
        _connection = std::move(other._connection);
    }
    return *this;
}

void Subscription::Unsubscribe() {
    const auto connection = _connection.lock();
    if (connection && connection->IsOpen()) connection->lastRaise = *connection->raiseCount;
}

bool Subscription::IsActive() const {
    const auto connection = _connection.lock();
    return connection && connection->IsOpen();
}

void Subscription::Drop() {
    if (const auto connection = _connection.lock()) connection->lastRaise = 0;
}
