#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

/// A download, under way or ended. It changes between frames only, so a task can wait for `done`.
struct HttpRequest {
    bool Succeeded() const { return done && error.empty(); }

    bool done = false;
    /// From 0 to 1; stays 0 while the length is unknown.
    float progress = 0;
    /// The server's status, once done; 0 when no server answered.
    int status = 0;
    std::string body;
    /// Why it failed: no connection, a status outside 200 to 299, or a body that is too long.
    std::string error;
};

/// Downloads small texts without holding up a frame. A host that is cut off from the network provides none.
class Http {
public:
    static constexpr size_t MAX_BODY = size_t{1} << 20;

    virtual ~Http() = default;

    /// Starts a GET, which has no time-out and is abandoned when the caller lets go of it. Redirects are not
    /// followed. An address that is neither https nor http on this machine fails at once.
    std::shared_ptr<const HttpRequest> Get(const std::string& url);

protected:
    virtual void Start(const std::string& url, std::weak_ptr<HttpRequest> request) = 0;

    /// Ends `request` with the server's status, or with `error` when the transfer broke down.
    static void Finish(HttpRequest& request, long status, std::string_view error);
};
