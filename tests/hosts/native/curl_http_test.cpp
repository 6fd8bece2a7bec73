#include "hosts/native/curl_http.h"

#include <array>
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// Answers one request on loopback with the given bytes.
class OneShotServer {
public:
    explicit OneShotServer(std::string answer) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        listen(_socket, 1);
        url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        _thread = std::thread([this, answer = std::move(answer)] {
            const int client = accept(_socket, nullptr, nullptr);
            std::array<char, 1024> request{};
            recv(client, request.data(), request.size(), 0);
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        });
    }

    ~OneShotServer() {
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }

    std::string url;

private:
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    std::thread _thread;
};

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
    for (const char* url :
         {"", "file:///etc/hostname", "http://a.example/", "http://127.0.0.1:1@a.example/"}) {
        EXPECT_EQ(http.Get(url)->error, "the address is not https") << url;
    }
}

}  // namespace
