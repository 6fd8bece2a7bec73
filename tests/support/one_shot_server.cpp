/*
 * Listens on a loopback port that the system picks, and answers a single connection from a thread
 * of its own, whatever the request says.
 */
#include "support/one_shot_server.h"

#include <array>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

OneShotServer::OneShotServer(std::string answer) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Binding to port 0 left the choice to the system, so the port for url has to be read back.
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

OneShotServer::~OneShotServer() {
    // Wakes an accept that no client ever reached, as Linux does on shutdown; without it join
    // would hang.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
}
