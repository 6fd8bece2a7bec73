#pragma once

#include <string>
#include <thread>

/// Answers one request on loopback with the given bytes.
class OneShotServer {
public:
    explicit OneShotServer(std::string answer);
    ~OneShotServer();

    std::string url;

private:
    int _socket;
    std::thread _thread;
};
