#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "services/attribution/attribution_service.h"

/// Appends events to the line log "attribution". No campaign has brought a local installation, so it has a
/// device id but no attribution.
class LocalAttribution : public AttributionService {
public:
    void Start(AttributionConfig config) override;
    void TrackEvent(const AttributionEvent& event) override;
    std::string DeviceId() const override { return _deviceId; }
    std::optional<Attribution> CurrentAttribution() const override { return std::nullopt; }

    /// Every event, for tests.
    Event<const AttributionEvent&> onEvent;

private:
    std::string _deviceId;
};
