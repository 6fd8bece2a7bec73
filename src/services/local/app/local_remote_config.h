#pragma once

#include <optional>

#include "engine/core/task.h"
#include "services/app/remote_config_service.h"

/// A configuration that a host may provide in place of the installation's.
struct RemoteConfigOverride {
    std::string json;
};

/// Fetches a JSON object of texts by key from where the setting "remoteConfigSource" says: an https address,
/// or a file of the data folder. A value that is no text counts as its JSON.
class LocalRemoteConfig : public RemoteConfigService {
public:
    void Fetch(double cacheSeconds, std::function<void(Outcome)> done) override;
    FetchInfo LastFetch() const override { return _lastFetch; }
    void Activate() override;
    const Values& Active() const override { return Activated().values; }

private:
    struct Snapshot {
        Values values;
        double fetchTime = 0;
    };

    Task<> Refresh(double cacheSeconds, std::function<void(Outcome)> done);
    /// Read from the storage on first use.
    const Snapshot& Activated() const;

    FetchInfo _lastFetch;
    std::optional<Snapshot> _fetched;
    mutable std::optional<Snapshot> _activated;
};
