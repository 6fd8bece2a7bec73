/*
 * Passes finished lines to the run's sink, or to standard error when there is no run or no sink.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <exception>

#include "engine/core/runtime.h"

void Log::Write(LogLevel level, std::string_view line) {
    // TryUse() dereferences the current run, so its existence is checked first.
    if (LogSink* sink = Runtime::Exists() ? TryUse<LogSink>() : nullptr) {
        sink->Write(level, line);
    } else {
        fmt::print(stderr, "{}\n", line);
    }
}

void Log::CurrentException(std::string_view what) {
    try {
        // Rethrowing recovers the exception's type; with none being handled, this would terminate
        // the program.
        throw;
    } catch (const std::exception& exception) {
        Error("Unhandled exception in {}: {}", what, exception.what());
    } catch (...) {
        Error("Unhandled exception in {}", what);
    }
}
