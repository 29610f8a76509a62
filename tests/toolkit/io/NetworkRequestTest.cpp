/*
 * Checks network requests against a server on the same machine, and the functions that pick values
 * out of a JSON answer. Exchange sends one request and steps engine frames until the handler has
 * stored its arguments in an Answer; the tests then compare that with what the server recorded and
 * what was logged. Two tests use NetworkRequestController directly, without NetworkHelper.
 */
#include "LocalHttpServer.h"
#include "platform/app/MainThreadDispatcher.h"
#include "platform/scene/Engine.h"
#include "support/LogRecorder.h"
#include "toolkit/io/HttpClient.h"
#include "toolkit/io/NetworkHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace wb::test {
namespace {

// Holds the arguments of the response handler so that they can be checked after it has returned.
struct Answer {
    bool success;
    std::string error;
    std::string body;
};

/// An engine whose frames run until the request has answered (or a few seconds pass).
class NetworkFixture : public ::testing::Test {
protected:
    // Short enough that the silent server's case fails quickly, and well inside the five seconds
    // Exchange waits.
    NetworkFixture() { engine.Module<HttpClient>().SetTimeout(std::chrono::milliseconds(300)); }

    /// Sends `cmd` with `prms` to `url` and steps frames until the handler runs.
    std::optional<Answer> Exchange(const std::string& url, const std::string& cmd, const FormFields& prms) {
        // The address is state shared by all callers of NetworkHelper, so it is set anew before
        // each request.
        NetworkHelper::URL = url;
        std::optional<Answer> answer;
        request = &NetworkHelper::SendRequest(engine, cmd, prms,
                                              [&](bool ok, const std::string& e, const std::string& b) {
                                                  answer = Answer{ok, e, b};
                                              });
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The handler runs while frames are stepped, so waiting without calling Frame would not
        // bring the answer. The time limit turns a lost answer into a failed test and not a hang.
        while (!answer && std::chrono::steady_clock::now() < until) {
            engine.Frame(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more frame lets the request object's destruction take effect, which the tests check
        // through `request`.
        engine.Frame(0.01f);
        return answer;
    }

    // Declared before the engine, so it is destroyed after it and is still there while the engine
    // shuts down.
    LogRecorder log;
    Engine engine{1};
    // Reads as false once the request object is gone, where a plain pointer would dangle.
    Handle<NetworkRequestController> request;
};

TEST_F(NetworkFixture, TheLoginRequestPostsOneFormFieldToTheCommandsAddress) {
    LocalHttpServer server(200, R"({"items": [{"id": 1}]})");
    const auto answer = Exchange(server.BaseUrl(), "login", {{"name", "bob"}});
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->success);
    EXPECT_EQ(answer->error, "");
    EXPECT_EQ(answer->body, R"({"items": [{"id": 1}]})");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/login/");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    // The field "items§0±name", URL-encoded as UTF-8.
    EXPECT_EQ(requests[0].body, "items%C2%A70%C2%B1name=bob");

    EXPECT_EQ(log.Count(log::Level::Info, R"(Received: {"items": [{"id": 1}]})"), 1);
    EXPECT_FALSE(request) << "the request object is destroyed after the answer";
}

TEST_F(NetworkFixture, FailuresReachTheHandlerAndTheLogAndTheRequestIsDestroyed) {
    // One way of failing. A case without a server uses `url`, and an empty `error` means that the
    // wording is left open and just has to be non-empty.
    struct Case {
        const char* name;
        std::unique_ptr<LocalHttpServer> server;
        std::string url;
        std::string error;
    };
    std::vector<Case> cases;
    cases.push_back(
        {"http error", std::make_unique<LocalHttpServer>(404, "no such command"), "", "HTTP 404"});
    // The status 200 is never sent, because a silent server does not answer; the failure comes
    // from the client's timeout.
    cases.push_back({"timeout", std::make_unique<LocalHttpServer>(200, "", true), "", ""});
    // A port nobody listens on: the server is made and gone, so its port is free.
    cases.push_back({"refused", nullptr, LocalHttpServer(200, "").BaseUrl(), ""});
    for (Case& c : cases) {
        const std::string url = c.server ? c.server->BaseUrl() : c.url;
        // The values hold characters that need escaping: a bare '&' would end the field, so it
        // travels as %26, the space as %20, and "é" as its two UTF-8 bytes %C3%A9.
        const auto answer = Exchange(url, "scores", {{"a", "1 & 2"}, {"b", "é"}});
        ASSERT_TRUE(answer) << c.name;
        EXPECT_FALSE(answer->success) << c.name;
        EXPECT_FALSE(answer->error.empty()) << c.name;
        // Only the HTTP error has a fixed message, and its body still reaches the handler although
        // the request failed.
        if (!c.error.empty()) {
            EXPECT_EQ(answer->error, c.error);
            EXPECT_EQ(answer->body, "no such command");
            EXPECT_EQ(log.Count(log::Level::Error, "Error: HTTP 404, no such command"), 1);
            EXPECT_EQ(c.server->Requests().at(0).body,
                      "items%C2%A70%C2%B1a=1%20%26%202&items%C2%A70%C2%B1b=%C3%A9");
        }
        EXPECT_FALSE(request) << c.name;
    }
    // The recorder lives through the whole loop: three cases with one error line each.
    EXPECT_EQ(log.Count(log::Level::Error), 3);
}

TEST(NetworkRequest, AnEngineEndingDuringARequestCutsItShortAndNeverAnswers) {
    // The server and `answered` are declared outside the inner block, so they outlive the engine:
    // the request is still waiting when the engine ends, and the handler's reference stays valid.
    LocalHttpServer silent(200, "", true);
    bool answered = false;
    {
        Engine engine{1};
        auto& request = engine.CreateObject("Request").AddComponent<NetworkRequestController>();
        request.Setup(silent.BaseUrl());
        request.SetCommand("wait");
        request.SetResponseHandle([&](bool, const std::string&, const std::string&) { answered = true; });
        request.Send();
        engine.Frame(0.01f);
    }
    // Checked after the block, so a handler called during the engine's destruction would be caught
    // too.
    EXPECT_FALSE(answered);
}

TEST(NetworkRequest, ParametersReadAsNameDashValue) {
    Engine engine{1};
    auto& request = engine.CreateObject("Request").AddComponent<NetworkRequestController>();
    request.AddParameter("name", "bob");
    request.AddParameter("age", "7");
    // Adding a name again replaces its value but keeps its place, hence "name-ann" still comes
    // before "age-7".
    request.AddParameter("name", "ann");
    EXPECT_EQ(request.GetParametersToString(), "name-ann, age-7");
}

TEST(ResponseReaders, ReadTheFirstItemOfTheExampleBody) {
    const std::string body = R"({"items": [{"a": "x", "b": 5}, {"a": "y"}]})";
    EXPECT_EQ(NetworkHelper::GetResponseValue(body, "a"), "x");
    EXPECT_EQ(NetworkHelper::GetResponseValue(body, "b"), "5");
    EXPECT_EQ(NetworkHelper::GetResponseValue(body, "c"), "");
    // Unlike GetResponseValue, this keeps each value as JSON text, so the string "x" still has its
    // quotes.
    EXPECT_EQ(NetworkHelper::GetResponseItems(body),
              (std::map<std::string, std::string>{{"a", "\"x\""}, {"b", "5"}}));
    // The item is written out anew without spaces, not cut from the body as it stood.
    EXPECT_EQ(NetworkHelper::GetResponseFirstItem(body), R"({"a":"x","b":5})");
}

TEST(ResponseReaders, ABodyOfAnotherFormReadsAsEmpty) {
    // Covers an empty text, invalid and cut-off JSON, a wrong outer type, "items" that is missing,
    // not an array or empty, and an item that is not an object. Each has to give an empty result
    // without throwing.
    for (const char* body : {"", "not json", "[1, 2]", R"({"items": 3})", R"({"items": []})",
                             R"({"items": [7]})", R"({"other": [{"a": "x"}]})", "{\"items\": [{\"a\": "}) {
        EXPECT_EQ(NetworkHelper::GetResponseValue(body, "a"), "") << body;
        EXPECT_TRUE(NetworkHelper::GetResponseItems(body).empty()) << body;
    }
    EXPECT_EQ(NetworkHelper::GetResponseFirstItem(R"({"items": []})"), "");
    EXPECT_EQ(NetworkHelper::GetResponseFirstItem("[]"), "");
}

} // namespace
} // namespace wb::test
