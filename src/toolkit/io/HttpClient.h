#pragma once
#include "platform/scene/Engine.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

/// Fields of a form, in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// What came back from a request.
struct HttpResponse {
    /// Empty when the request got a successful answer; else the network error or "HTTP <status>".
    std::string error;
    long status = 0;
    std::string body;
};

/// The engine's HTTP client: each request runs on a thread of its own, off the frame loop, and its
/// answer is handed to the main thread's dispatcher. Only http and https addresses are followed.
/// Requests still running when the engine ends are cut short and never answered.
class HttpClient final : public wb::EngineModule {
public:
    explicit HttpClient(wb::Engine& engine);
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// How long a request may take in all before it fails (10 s unless set).
    void SetTimeout(std::chrono::milliseconds value) { timeout = value; }

    /// POSTs `fields` URL-encoded (application/x-www-form-urlencoded) to `url`; `done` runs on the
    /// main thread at the frame step after the answer.
    void PostForm(const std::string& url, const FormFields& fields,
                  std::function<void(const HttpResponse&)> done);

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    void JoinFinished();

    wb::Engine& engine;
    std::chrono::milliseconds timeout{10000};
    /// Shared with the requests in flight, which outlive the client on the web.
    std::shared_ptr<std::atomic<bool>> stopping = std::make_shared<std::atomic<bool>>(false);
    std::vector<Worker> workers;
};
