/*
 * Starts downloads in the page and polls them by id. Only a weak reference to each request is
 * held, so dropping the request gives the download up at the next Poll.
 */
#include "hosts/web/fetch_http.h"

#include <utility>

#include "engine/core/json.h"
#include "hosts/web/browser.h"

void FetchHttp::Start(const std::string& url, std::weak_ptr<HttpRequest> request) {
    _requests[FetchStart(url.c_str(), MAX_BODY)] = std::move(request);
}

void FetchHttp::Poll() {
    std::erase_if(_requests, [](const auto& entry) {
        if (const auto request = entry.second.lock()) {
            const std::optional<std::string> text = TakeText(FetchResult(entry.first));
            if (!text) return false;
            const nlohmann::json result = ParseJson(*text);
            request->body = result.value("body", "");
            Finish(*request, result.value("status", 0), result.value("error", ""));
        }
        // Reached with the result handed over, or with nobody left to take it.
        FetchClose(entry.first);
        return true;
    });
}
