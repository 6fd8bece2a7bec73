#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace glm {

template <length_t N, class T, qualifier Q>
void PrintTo(const vec<N, T, Q>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i ? ", " : "(") << vector[i];
    *out << ')';
}

}  // namespace glm

/// Matches a vector within a thousandth of `expected`.
MATCHER_P(IsNear, expected, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) < 1e-3f;
}
