/*
 * Sends requests with the curl client to small servers on this machine that answer, stall, flood
 * or break off as told. The tests check what travels each way, which error each failure is given,
 * and how cancelling affects running and later requests. WebRequest is given no client and uses
 * the installed one.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/io/web_request.h"
#include "engine/platform/curl_http_client.h"
#include "support/loopback_server.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;
using support::LoopbackServer;
using testing::HasSubstr;
using testing::Not;
using Misbehaviour = LoopbackServer::Misbehaviour;

class Http : public testing::Test {
protected:
    // Waits until the server has received a request, so that what follows acts on one that is
    // truly under way. It has no time limit.
    static void AwaitRequest(const LoopbackServer& server) {
        while (server.Requests().empty()) {
            std::this_thread::yield();
        }
    }

    engine::Installed<engine::HttpClient> client{std::make_unique<engine::CurlHttpClient>()};
};

TEST_F(Http, CarriesHeadersAndBodiesBothWays) {
    const LoopbackServer server({.status = 404, .body = "gone", .headers = {{"X-Reason", "moved on"}}});

    const HttpResponse response =
        client->Send({.method = "POST",
                      .url = server.Url() + "/log?key=" + engine::EscapeUrlComponent("a&b é"),
                      .headers = {{"Content-Type", "application/json"}},
                      .body = "{}"});

    const HttpRequest received = server.Requests().at(0);
    EXPECT_EQ(received.method, "POST");
    EXPECT_EQ(received.url, "/log?key=a%26b%20%C3%A9");
    EXPECT_EQ(received.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(received.body, "{}");
    // A 404 is still a complete answer: error stays None and the body is kept, but Succeeded is
    // false.
    EXPECT_EQ(response.error, HttpError::None);
    EXPECT_FALSE(response.Succeeded());
    EXPECT_THAT(response.errorText, HasSubstr("404"));
    EXPECT_EQ(response.body, "gone");
    // The header was sent as X-Reason, so the lookup ignores case.
    EXPECT_EQ(response.headers.at("x-reason"), "moved on");
}

TEST_F(Http, TellsFailuresApartWithoutQuotingTheQuery) {
    const LoopbackServer hanging({.misbehaviour = Misbehaviour::Hang});
    const LoopbackServer trickling({.misbehaviour = Misbehaviour::Trickle});
    const LoopbackServer flooding({.misbehaviour = Misbehaviour::Flood});
    const LoopbackServer breaking({.misbehaviour = Misbehaviour::BreakOff});
    const LoopbackServer redirecting({.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    // Addresses and headers are refused without waiting for an answer, and a redirect must not
    // lead to a file either. Trickle shows that the timeout limits the whole transfer, since data
    // keeps arriving. Nothing is expected to listen on port 1.
    const std::pair<HttpRequest, HttpError> cases[] = {
        {{.url = ""}, HttpError::InvalidRequest},
        {{.url = "file:///etc/passwd"}, HttpError::InvalidRequest},
        {{.url = "http://no such host"}, HttpError::InvalidRequest},
        {{.url = hanging.Url(), .headers = {{"Game-Id", "a\r\nInjected: 1"}}}, HttpError::InvalidRequest},
        {{.url = redirecting.Url()}, HttpError::InvalidRequest},
        {{.url = "http://127.0.0.1:1"}, HttpError::NoConnection},
        {{.url = breaking.Url()}, HttpError::NoConnection},
        {{.url = hanging.Url(), .timeout = 50ms}, HttpError::TimedOut},
        {{.url = trickling.Url(), .timeout = 50ms}, HttpError::TimedOut},
        {{.url = flooding.Url()}, HttpError::ResponseTooLarge},
    };
    for (auto [request, error] : cases) {
        // The copy gets a query that no error text may repeat. The empty address becomes
        // "/json/?key=secret", which still has no scheme.
        request.url += "/json/?key=secret";
        const HttpResponse response = client->Send(request);
        EXPECT_EQ(response.error, error) << request.url;
        EXPECT_THAT(response.errorText, AllOf(Not(testing::IsEmpty()), Not(HasSubstr("secret"))));
    }
}

TEST_F(Http, ASilentServerHoldsUpNeitherADroppedRequestNorTheEnd) {
    const LoopbackServer first({.misbehaviour = Misbehaviour::Hang});
    {
        // The server never answers, so if the destructor at the end of this block waited for the
        // request, the test would hang for an hour.
        engine::WebRequest dropped({.url = first.Url(), .timeout = 1h});
        AwaitRequest(first);
        EXPECT_FALSE(dropped.IsDone());
    }

    const LoopbackServer second({.misbehaviour = Misbehaviour::Hang});
    auto running = client->SendInBackground({.url = second.Url(), .timeout = 1h}, {});
    AwaitRequest(second);
    client->CancelAll();
    EXPECT_EQ(running.get().error, HttpError::Cancelled);
    // After CancelAll without a grace period, a new request is turned down at once as well.
    EXPECT_EQ(client->Send({.url = second.Url()}).error, HttpError::Cancelled);
}

TEST_F(Http, ALastRequestGetsThroughWithinTheGrace) {
    const LoopbackServer server({.body = "bye"});
    // Within the grace period even a request started after this call is still carried out.
    client->CancelAll(1h);

    engine::WebRequest request({.url = server.Url()});
    while (!request.IsDone()) {
        std::this_thread::yield();
    }

    EXPECT_TRUE(request.Response().Succeeded());
    EXPECT_EQ(request.Response().body, "bye");
}

} // namespace
