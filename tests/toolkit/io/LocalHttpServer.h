#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace wb::test {

/// An HTTP server on 127.0.0.1 (a free port) that records each request and answers every one with
/// the same status and body, or, when `silent`, holds the connection open without answering.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    LocalHttpServer(int status, std::string body, bool silent = false);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    /// "http://127.0.0.1:<port>/".
    [[nodiscard]] std::string BaseUrl() const;
    /// The requests received so far.
    [[nodiscard]] std::vector<Request> Requests();

private:
    void Serve();
    void Handle(int connection);

    int status;
    std::string body;
    bool silent;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::vector<Request> requests;
    std::vector<int> held; // connections of a silent server, closed at the end
    std::thread thread;
};

} // namespace wb::test
