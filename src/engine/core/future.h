#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/waits.h"

/// Lets a task wait for a callback:
///
///     Future<Snapshot> answer;
///     database.Get(path, answer.Setter());
///     const std::optional<Snapshot> snapshot = co_await answer.Within(3);
///
/// The callback may come late, never, or after the task has gone. Main thread only.
template <class T>
class Future {
public:
    std::function<void(T)> Setter() const {
        return [slot = _slot](T value) { slot->emplace(std::move(value)); };
    }

    /// The value, or nothing when `seconds` of game time pass first.
    Task<std::optional<T>> Within(double seconds) const {
        co_await WaitUntil([this] { return _slot->has_value(); }, seconds);
        co_return *_slot;
    }

    /// The value, however long it takes.
    Task<T> Get() const { co_return *co_await Within(std::numeric_limits<double>::infinity()); }

private:
    std::shared_ptr<std::optional<T>> _slot = std::make_shared<std::optional<T>>();
};
