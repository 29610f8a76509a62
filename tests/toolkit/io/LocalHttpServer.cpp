/*
 * Serves HTTP over plain sockets from one background thread. The constructor opens the listener
 * and starts Serve, which accepts one connection at a time and hands it to Handle; that reads a
 * single request, records it, and then answers or keeps the connection open. Both loops wait in
 * steps of 20 ms so that they notice `stopping`, which lets the destructor join the thread. The
 * recorded requests are shared with the test's thread and guarded by `mutex`.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace wb::test {

LocalHttpServer::LocalHttpServer(int status, std::string body, bool silent)
    : status(status), body(std::move(body)), silent(silent) {
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname then reads back which one it was.
    address.sin_port = 0;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 8);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Started last, because the thread uses the listener set up above.
    thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping = true;
    // Joining before the closes below means the thread no longer uses the listener or `held`, so
    // neither needs a lock here.
    thread.join();
    for (int c : held)
        ::close(c);
    ::close(listener);
}

std::string LocalHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() {
    // The copy is made under the lock, as the server thread may be adding a request at the same
    // moment.
    std::lock_guard lock(mutex);
    return requests;
}

void LocalHttpServer::Serve() {
    while (!stopping) {
        // Waiting with a time limit keeps accept from blocking for good when no client comes,
        // which would hang the join.
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection >= 0)
            Handle(connection);
    }
}

void LocalHttpServer::Handle(int connection) {
    std::string text;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    // A request may arrive in several pieces, so text is gathered until the head and the announced
    // body are complete, the client closes, or the server stops.
    while (!stopping) {
        pollfd p{connection, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (headerEnd == std::string::npos && (headerEnd = text.find("\r\n\r\n")) != std::string::npos) {
            // Header names may come in any letter case, so the search runs on a lower-case copy.
            std::string lower = text.substr(0, headerEnd);
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (const auto at = lower.find("content-length:"); at != std::string::npos)
                contentLength = std::strtoul(lower.c_str() + at + 15, nullptr, 10);
        }
        // The 4 is the blank line's "\r\n\r\n": a head of 100 bytes with a Content-Length of 27 is
        // complete at 131 bytes.
        if (headerEnd != std::string::npos && text.size() >= headerEnd + 4 + contentLength)
            break;
    }
    Request r;
    const std::string head = text.substr(0, std::min(headerEnd, text.size()));
    const std::size_t space = head.find(' ');
    r.method = head.substr(0, space);
    // For "POST /login/ HTTP/1.1" the first space is at 4 and the next at 12, so 12 - 4 - 1 = 7
    // characters from index 5 give "/login/".
    r.path = head.substr(space + 1, head.find(' ', space + 1) - space - 1);
    std::string lower = head;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (const auto at = lower.find("content-type:"); at != std::string::npos) {
        // Lower-casing keeps every byte in its place, so the position found in the copy also fits
        // `head`, where the value has its original case. The 13 skips "content-type:".
        const std::size_t begin = head.find_first_not_of(' ', at + 13);
        r.contentType = head.substr(begin, head.find("\r\n", begin) - begin);
    }
    if (headerEnd != std::string::npos)
        r.body = text.substr(headerEnd + 4);
    {
        std::lock_guard lock(mutex);
        // Recorded before the answer goes out, so a client that has its answer can rely on finding
        // its request in Requests().
        requests.push_back(r);
    }
    if (silent) {
        // Left open without a reply, so the client has to run into its own timeout.
        held.push_back(connection);
        return;
    }
    // The length and "Connection: close" tell the client where the answer ends. MSG_NOSIGNAL makes
    // sending to a client that has hung up fail without a signal that would end the process.
    const std::string answer = "HTTP/1.1 " + std::to_string(status) +
                               " Answer\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body;
    ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    ::close(connection);
}

} // namespace wb::test
