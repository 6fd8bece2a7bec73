#pragma once

#include <functional>
#include <map>
#include <string>

/// Texts by key that an operator can change without a release.
class RemoteConfigService {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// How the call itself ended. One that completed may still have brought nothing: see LastFetch().
    enum class Outcome { Completed, Faulted, Cancelled };
    enum class FetchStatus { Pending, Success, Throttled, Error, Invalid };

    /// Times are universal seconds since 1970.
    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        double fetchTime = 0;
        double throttledEndTime = 0;
    };

    virtual ~RemoteConfigService() = default;

    /// Values younger than `cacheSeconds` may be served again without asking anybody.
    virtual void Fetch(double cacheSeconds, std::function<void(Outcome)> done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    /// Puts the fetched values in force, for this run and the next ones.
    virtual void Activate() = 0;
    virtual const Values& Active() const = 0;
};
