#pragma once

#include <string_view>

/// Where the local services leave what a hosted one would have been sent. A host need not provide one.
class LineLog {
public:
    virtual ~LineLog() = default;

    /// Adds a line to the log called `name`. The oldest lines give way when it grows large.
    virtual void Append(std::string_view name, std::string_view line) = 0;
};
