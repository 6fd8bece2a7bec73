/*
 * Runs downloads over one curl multi handle. Start only adds a transfer; Poll moves them all,
 * passes the outcome of each finished one to Finish, then drops those whose request is gone.
 * Transfers hold their requests weakly, so a caller abandons a download by letting go of the
 * request.
 */
#include "hosts/native/curl_http.h"

#include <utility>

#include <curl/curl.h>

struct CurlHttp::Transfer {
    Transfer(CURLM* owner, const std::string& url, std::weak_ptr<HttpRequest> target)
        : multi(owner), request(std::move(target)) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
        // Else abandoning a transfer would wait for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // curl keeps this address, so a Transfer must stay where it was built, as it does in a
        // std::list.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(multi, easy);
    }

    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Taking fewer bytes than were offered fails the transfer.
    static size_t Receive(const char* bytes, size_t, size_t count, void* self) {
        const auto& transfer = *static_cast<Transfer*>(self);
        const auto request = transfer.request.lock();
        if (!request || request->body.size() + count > MAX_BODY) return 0;
        request->body.append(bytes, count);
        curl_off_t length = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The length is -1 where the server gave none, and progress then stays as it was; 50 bytes
        // of 200 give 0.25.
        if (length > 0) request->progress = static_cast<float>(request->body.size()) / length;
        return count;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::weak_ptr<HttpRequest> request;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // The transfers go first, since their destructors still use the multi handle.
    _transfers.clear();
    if (_multi) curl_multi_cleanup(_multi);
}

void CurlHttp::Start(const std::string& url, std::weak_ptr<HttpRequest> request) {
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    _transfers.emplace_back(_multi, url, std::move(request));
}

void CurlHttp::Poll() {
    if (_transfers.empty()) return;
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &remaining)) {
        for (Transfer& transfer : _transfers) {
            if (transfer.easy != message->easy_handle) continue;
            long status = 0;
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
            const CURLcode result = message->data.result;
            // Emptying the weak pointer marks the transfer as finished, so the sweep below drops
            // it even while the caller holds the request.
            if (const auto request = std::exchange(transfer.request, {}).lock()) {
                // An HTTP status such as 404 is still CURLE_OK here: it comes with an empty error,
                // and only the status tells.
                Finish(*request, status, result == CURLE_OK ? "" : curl_easy_strerror(result));
            }
        }
    }
    _transfers.remove_if([](const Transfer& transfer) { return transfer.request.expired(); });
}
