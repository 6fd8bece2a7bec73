#pragma once

#include <string>

namespace Quendal {

/// A milestone, such as a number of days, of ads or of a level, and the event that reports it.
struct AttributionEventInfo {
    int number = 0;
    std::string token;
};

}  // namespace Quendal
