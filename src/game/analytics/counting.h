#pragma once

#include <limits>
#include <type_traits>

/// `count` raised by `step`, which is not negative. It stops at the largest value, since a count that comes
/// from the storage can be anything.
template <class Integer>
constexpr Integer CountUp(Integer count, std::type_identity_t<Integer> step = 1) {
    constexpr Integer LARGEST = std::numeric_limits<Integer>::max();
    return count > LARGEST - step ? LARGEST : count + step;
}
