/*
 * Vets the address of a download and gives an ended request its final state, with Get passing
 * accepted addresses to the derived class's Start and ending refused ones through Finish.
 */
#include "services/http/http.h"

#include <fmt/core.h>

namespace {

bool IsLoopback(std::string_view url) {
    constexpr std::string_view PREFIX = "http://127.0.0.1:";
    if (!url.starts_with(PREFIX)) return false;
    // Anything but a port here, "80@elsewhere" for one, would name another host.
    const size_t afterPort = url.find_first_not_of("0123456789", PREFIX.size());
    return afterPort == std::string_view::npos || url[afterPort] == '/';
}

}  // namespace

std::shared_ptr<const HttpRequest> Http::Get(const std::string& url) {
    auto request = std::make_shared<HttpRequest>();
    if (url.starts_with("https://") || IsLoopback(url)) {
        Start(url, request);
    } else {
        Finish(*request, 0, "the address is not https");
    }
    return request;
}

void Http::Finish(HttpRequest& request, long status, std::string_view error) {
    request.done = true;
    request.status = static_cast<int>(status);
    request.error = error;
    // Integer division accepts 200 to 299: 299 / 100 is 2, while a redirect's 301 gives 3 and
    // becomes "status 301". A transfer error keeps its own text.
    if (error.empty() && status / 100 != 2) request.error = fmt::format("status {}", status);
    if (request.Succeeded()) {
        request.progress = 1;
    } else {
        request.body.clear();
    }
}
