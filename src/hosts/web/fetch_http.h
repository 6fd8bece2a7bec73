#pragma once

#include <map>

#include "services/http/http.h"

/// Downloads through the browser's fetch.
class FetchHttp : public Http {
public:
    /// Hands over what has arrived. The host calls it between frames.
    void Poll();

private:
    void Start(const std::string& url, std::weak_ptr<HttpRequest> request) override;

    std::map<int, std::weak_ptr<HttpRequest>> _requests;
};
