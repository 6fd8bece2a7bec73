#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/handle.h"

using Action = std::function<void()>;

/// Wraps a member function of `owner`, or a lambda that captures it, in a callback that does nothing once
/// the owner is destroyed. Use it for every callback that is kept beyond the call that takes it.
template <class Owner, class Callable>
auto Weak(Owner* owner, Callable callable) {
    return [handle = Handle<Owner>(owner), callable = std::move(callable)](auto&&... args) mutable {
        if (!handle) return;
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            (handle.Get()->*callable)(std::forward<decltype(args)>(args)...);
        } else {
            callable(std::forward<decltype(args)>(args)...);
        }
    };
}
