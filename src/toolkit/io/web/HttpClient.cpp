/*
 * Posts forms through Emscripten's fetch and passes the answers on through the main thread
 * dispatcher. PostForm puts what the answer will need into a Request on the heap, whose pointer
 * travels as the fetch's user data; Answer takes it back on success and on failure. The client and
 * its requests share a stop flag, which lets an answer arrive after the client is gone.
 */
#include "toolkit/io/HttpClient.h"

#include "platform/app/MainThreadDispatcher.h"

#include <emscripten/fetch.h>

#include <cctype>
#include <cstring>

// The page's requests go through the browser's fetch, which answers on the main thread between
// frames; the answer still waits for the dispatcher, as on the desktop.

namespace {

// Works byte by byte, so "a b" becomes "a%20b" and U+00E9, two bytes in UTF-8, becomes "%C3%A9".
// The unsigned cast matters: isalnum does not accept negative values, and the shift must give an
// index from 0 to 15.
std::string Escape(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
    }
    return out;
}

/// What a request in flight keeps until the browser answers.
struct Request {
    // The fetch is given a pointer to this text, not a copy, so it must live until the answer.
    std::string form;
    std::function<void(const HttpResponse&)> done;
    wb::MainThreadDispatcher* dispatcher;
    // Shared ownership keeps the flag readable after the client's destruction.
    std::shared_ptr<std::atomic<bool>> stopping;
};

void Answer(emscripten_fetch_t* fetch) {
    // Takes back the ownership PostForm released, so the request is freed whether or not its
    // callback is queued.
    std::unique_ptr<Request> request(static_cast<Request*>(fetch->userData));
    HttpResponse response;
    response.status = fetch->status;
    if (fetch->numBytes > 0)
        response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    // Status 0 means that no HTTP answer came. From 400 up there is one, and its body is kept
    // beside the error.
    if (fetch->status == 0)
        response.error = fetch->statusText[0] ? fetch->statusText : "the request failed";
    else if (fetch->status >= 400)
        response.error = "HTTP " + std::to_string(fetch->status);
    // Frees the fetch's data and status text, so the response must be filled before this.
    emscripten_fetch_close(fetch);
    if (!*request->stopping)
        request->dispatcher->Enqueue([done = std::move(request->done), response] { done(response); });
}

} // namespace

HttpClient::HttpClient(wb::Engine& engine) : engine(engine) {
    // Made first, so it outlives this client.
    engine.Module<wb::MainThreadDispatcher>();
}

// Requests in flight are not cancelled; an answer that arrives later finds the flag set and queues
// no callback.
HttpClient::~HttpClient() {
    *stopping = true;
}

void HttpClient::PostForm(const std::string& url, const FormFields& fields,
                          std::function<void(const HttpResponse&)> done) {
    auto& dispatcher = engine.Module<wb::MainThreadDispatcher>();
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        HttpResponse refused;
        refused.error = "only http and https addresses are followed";
        // Even a refusal goes through the dispatcher, so `done` is reached by the same route in
        // both cases.
        dispatcher.Enqueue([done = std::move(done), refused] { done(refused); });
        return;
    }
    auto request = std::make_unique<Request>(Request{{}, std::move(done), &dispatcher, stopping});
    // The separator depends on whether the form is still empty: a = 1 and b = "x y" give
    // "a=1&b=x%20y".
    for (const auto& [name, value] : fields)
        request->form += (request->form.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "POST");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // Names and values alternate, and the null ends the list.
    static const char* const HEADERS[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    attr.requestHeaders = HEADERS;
    // Taken once the form is complete, since appending could move its buffer.
    attr.requestData = request->form.data();
    attr.requestDataSize = request->form.size();
    attr.timeoutMSecs = static_cast<unsigned long>(timeout.count());
    attr.onsuccess = Answer;
    attr.onerror = Answer;
    // Ownership passes to the fetch here; the Request itself stays where it is, so the pointer to
    // its form remains valid.
    attr.userData = request.release();
    emscripten_fetch(&attr, url.c_str());
}
