/*
 * Checks the network request types against the fixture's HTTP server, and a host-bound singleton
 * and a coloured logger without it. A test sets the server's answer, runs a request and then reads
 * the request's outcome and the server's record of what arrived under a path. The macro stands
 * before the includes so that the headers see it.
 */
#define TAVISK_LOG_DEBUG

#include "publisher/core/toolkit/network_actions.h"
#include "publisher/core/toolkit/t_mono_singleton.h"
#include "publisher/dwh/toolkit/analytic_logger.h"
#include "publisher/dwh/toolkit/dwh_exception_log.h"
#include "publisher/sdk_test.h"

namespace publisher {
namespace {

using NetworkActionTest = OnlineSdkTest;

TEST_F(NetworkActionTest, ARequestKeepsAnErrorStatusAndSendsNoBlankBody) {
    server.AnswerLogs({.status = 404, .body = "no such log"});
    Load();
    HttpRequest request("POST", server.Url() + "/x", " \n");

    EXPECT_EQ(request.InvokeAndGet(), std::nullopt);
    EXPECT_FALSE(request.Done());
    // The message is the status name followed directly by the answer's body, with nothing in
    // between.
    EXPECT_THAT([&] { std::rethrow_exception(request.Exception()); },
                testing::ThrowsMessage<HttpException>(testing::StrEq("NotFoundno such log")));
    EXPECT_EQ(server.Requests("/x").at(0).body, std::nullopt);
}

TEST_F(NetworkActionTest, TheCheckProbesTheSiteOfTheUsersLanguage) {
    Load({.probeUrl = server.Url() + "/en", .persianProbeUrl = server.Url() + "/fa"});
    for (const std::string language : {"en", "fa", "zh"}) {
        app->device.localeName = language + "_XX.UTF-8";
        NetCheckRequest check;
        // The part of the locale before the underscore chooses the site. For "zh" the check still
        // ends as done, but with a false result and no request to "/zh".
        EXPECT_EQ(check.InvokeAndGet(), language != "zh");
        EXPECT_TRUE(check.Done());
        EXPECT_EQ(server.Requests("/" + language).size(), check.Result() ? 1U : 0U);
    }
}

TEST_F(NetworkActionTest, OnlyASuccessfulDownloadReplacesTheFile) {
    Load();
    // The order matters: the first download writes "200", and the failed second one must leave
    // that content in place.
    for (const int status : {200, 500}) {
        server.AnswerLogs({.status = status, .body = std::to_string(status)});
        FileGetRequest download(server.Url() + "/file", "/data/file");
        download.Invoke();
        EXPECT_EQ(download.Done(), status == 200);
        EXPECT_EQ(disk.Read("/data/file"), "200");
    }
}

TEST_F(NetworkActionTest, ASequenceYieldsTheAnswerOrFails) {
    Load();
    for (const int status : {200, 500}) {
        server.AnswerLogs({.status = status, .body = "hello"});
        HttpSequence sequence("PUT", server.Url() + "/x", "{}", {{"Token", "7"}});
        // Each poll moves the sequence one step on, and the wait ends when no step is left.
        ASSERT_TRUE(app->AwaitThreads([&] { return !sequence.MoveNext(); }));
        EXPECT_EQ(sequence.Failed() ? "failed" : sequence.TypedCurrent(), status == 200 ? "hello" : "failed");
    }
    const engine::HttpRequest sent = server.Requests("/x").at(0);
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.headers.at("Token"), "7");
    EXPECT_EQ(sent.body, "{}");
}

TEST_F(NetworkActionTest, AnExceptionReportIsPostedWithoutAnEnvelope) {
    LoadOnline().Begin();
    DwhExceptionLog(42).Send();
    // The report may arrive after Send has returned, so wait before reading the server's record.
    ASSERT_TRUE(app->AwaitThreads([&] { return !server.Requests("/exception-log").empty(); }));
    EXPECT_EQ(server.Requests("/exception-log")[0].body, R"({"message":"42"})");
}

TEST_F(SdkTest, AMonoSingletonLivesOnTheHostAndHasNoRival) {
    struct Lamp : TMonoSingleton<Lamp> {};
    Load().Begin();
    EXPECT_EQ(Lamp::Instance().Owner().Name(), "Tavisk");
    // The first Instance call has already made a lamp, so this second one is the rival that must
    // stop running.
    EXPECT_FALSE(app->Spawn<Lamp>().IsRunning());
    EXPECT_TRUE(Lamp::Instance().IsRunning());
}

TEST_F(SdkTest, ANamedLoggerWritesInItsColour) {
    Load();
    AnalyticLogger::Warning(7);
    EXPECT_THAT(app->log.Warnings(), testing::ElementsAre("<color=#35adcf> 7 </color>"));
}

} // namespace
} // namespace publisher
