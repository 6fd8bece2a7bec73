#pragma once

#include <memory>

#include "services/http/http.h"

/// Tells which country the device is in.
class Geolocation {
public:
    virtual ~Geolocation() = default;

    /// Starts a lookup. Its body is a JSON object with the members "success" and "country_code".
    virtual std::shared_ptr<const HttpRequest> Locate() = 0;
};
