#pragma once

#include "services/geolocation/geolocation.h"

/// Asks the address in the setting "geolocationUrl". Without one, it answers with the region of the device's
/// locale.
class LocalGeolocation : public Geolocation {
public:
    std::shared_ptr<const HttpRequest> Locate() override;
};
