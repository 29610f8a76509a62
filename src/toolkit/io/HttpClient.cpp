/*
 * Sends form POSTs through libcurl, one blocking transfer per thread, and brings the answers back
 * to the main thread. PostForm joins finished threads, then starts a worker that runs Post and
 * queues the callback on the dispatcher. The shared `stopping` flag links the client to its
 * workers: the destructor raises it, libcurl's progress callback sees it and ends the transfer,
 * and the worker then skips the callback.
 */
#include "toolkit/io/HttpClient.h"

#include "platform/app/MainThreadDispatcher.h"

#include <curl/curl.h>

#include <algorithm>

namespace {

std::size_t Collect(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    // libcurl fails the transfer when this differs from the number of bytes it handed over.
    return size * count;
}

/// Cuts the transfer short once the client is going away.
int Abort(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

std::string Escape(CURL* curl, const std::string& text) {
    char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

HttpResponse Post(const std::string& url, const FormFields& fields, long timeoutMs,
                  const std::atomic<bool>& stopping) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    std::string form;
    // Names and values are escaped, so an & or = inside them cannot split a field: (a, 1) and (b,
    // x&y) give a=1&b=x%26y.
    for (const auto& [name, value] : fields)
        form += (form.empty() ? "" : "&") + Escape(curl, name) + "=" + Escape(curl, value);
    char reason[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying the text, so `form` must stay alive and unchanged
    // until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    // Keeps libcurl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, reason);
    // libcurl calls the progress function only when this is 0; otherwise Abort would never run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Abort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        response.error = reason[0] ? reason : curl_easy_strerror(code);
    } else {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        // To libcurl an HTTP error is still a completed transfer, so it is turned into an error
        // here; status and body stay filled in.
        if (response.status >= 400)
            response.error = "HTTP " + std::to_string(response.status);
    }
    curl_easy_cleanup(curl);
    return response;
}

} // namespace

HttpClient::HttpClient(wb::Engine& engine) : engine(engine) {
    // Made first, so it is torn down after this client has joined its threads.
    engine.Module<wb::MainThreadDispatcher>();
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpClient::~HttpClient() {
    *stopping = true;
    // The flag is already raised here; otherwise a join could wait out the rest of a request's
    // timeout.
    for (Worker& w : workers)
        w.thread.join();
}

void HttpClient::PostForm(const std::string& url, const FormFields& fields,
                          std::function<void(const HttpResponse&)> done) {
    JoinFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    auto& dispatcher = engine.Module<wb::MainThreadDispatcher>();
    workers.push_back(
        {std::thread([url, fields, done = std::move(done), timeoutMs = static_cast<long>(timeout.count()),
                      stopping = stopping, finished, &dispatcher] {
             HttpResponse response = Post(url, fields, timeoutMs, *stopping);
             if (!*stopping)
                 dispatcher.Enqueue([done, response = std::move(response)] { done(response); });
             *finished = true;
         }),
         finished});
}

void HttpClient::JoinFinished() {
    // Setting `finished` is the worker's last step, so these joins hardly wait. A joined thread is
    // no longer joinable, which marks it for removal below.
    for (Worker& w : workers)
        if (*w.finished)
            w.thread.join();
    std::erase_if(workers, [](const Worker& w) { return !w.thread.joinable(); });
}
