#pragma once

#include <list>

#include "services/http/http.h"

/// Downloads through libcurl, on the calling thread and without blocking it.
class CurlHttp : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    /// Moves the transfers on. The host calls it between frames.
    void Poll();

private:
    struct Transfer;

    void Start(const std::string& url, std::weak_ptr<HttpRequest> request) override;

    /// Made by the first request, since most runs have none and setting up TLS takes time.
    void* _multi = nullptr;
    std::list<Transfer> _transfers;
};
