/*
 * Checks the HTTP client against a local server that gives one prepared answer, and checks that it
 * refuses unsuitable addresses before any transfer.
 */
#include "hosts/native/curl_http.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "support/one_shot_server.h"

namespace {

// Get only starts the request, and Poll has to be called again and again to move it on. The loop
// gives up after 20,000 rounds of at least 1 ms, leaving done false. The result is copied out,
// since the client and server end with this function.
HttpRequest Download(std::string answer) {
    const OneShotServer server(std::move(answer));
    CurlHttp http;
    const auto request = http.Get(server.url);
    EXPECT_FALSE(request->done);
    for (int i = 0; i < 20'000 && !request->done; ++i) {
        http.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *request;
}

TEST(CurlHttp, DownloadsABody) {
    const HttpRequest request = Download("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    EXPECT_TRUE(request.Succeeded());
    EXPECT_EQ(request.body, "hello");
    EXPECT_EQ(request.progress, 1);
}

TEST(CurlHttp, ABadAnswerIsAFailureWithNoBody) {
    // In order: no answer at all, an error status, a redirect to a local file, a body shorter than
    // its announced length, and one a single byte over the limit. The last announces no length, so
    // it can only be caught while it arrives.
    const std::string answers[] = {
        "",
        "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno",
        "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short",
        "HTTP/1.1 200 OK\r\n\r\n" + std::string(Http::MAX_BODY + 1, 'x'),
    };
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer.substr(0, 40));
        const HttpRequest request = Download(answer);
        EXPECT_TRUE(request.done);
        EXPECT_FALSE(request.Succeeded());
        EXPECT_EQ(request.body, "");
    }
}

TEST(CurlHttp, RefusesAddressesThatAreNotHttps) {
    CurlHttp http;
    // In the last address the part before the @ is user information, and the host is what follows
    // it. The error is there straight after Get, without a Poll.
    for (const char* url :
         {"", "file:///etc/hostname", "http://a.example/", "http://127.0.0.1:1@a.example/"}) {
        EXPECT_EQ(http.Get(url)->error, "the address is not https") << url;
    }
}

}  // namespace
