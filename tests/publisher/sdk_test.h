#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/curl_http_client.h"
#include "publisher/core/tavisk_main.h"
#include "publisher/sdk.h"
#include "support/publisher_server.h"
#include "support/test_engine.h"

namespace publisher {

using Json = nlohmann::json;
using Misbehaviour = support::LoopbackServer::Misbehaviour;

/// One run of an application that has nothing but the SDK, on the real network.
class App : public support::TestEngine {
    engine::Installed<engine::HttpClient> _network{std::make_unique<engine::CurlHttpClient>()};

public:
    App(const support::MemoryFileSystem& disk, Settings settings)
        : TestEngine(1, disk.Share()), sdk(std::move(settings)) {}

    void Begin() {
        sdk.BeforeFirstScene();
        sdk.AfterFirstScene();
    }

    void StartUp() {
        Begin();
        ASSERT_TRUE(AwaitThreads(TaviskMain::InitComplete));
    }

    void SetFocused(bool focused) {
        engine::Application::Instance().SetFocused(focused);
        RunFrames();
    }

    Sdk sdk;
};

/// Runs of the SDK, one after another on the same disk.
class SdkTest : public testing::Test {
protected:
    static constexpr const char* kDataFile = "/data/data/Sdk/Data.txt";

    /// Quits the present run, if there is one, and loads the SDK anew.
    App& Load(Settings settings = {}) { return app.emplace(disk, std::move(settings)); }

    void Quit() { app.reset(); }

    /// The value of a key in the data file; null when there is none.
    Json Stored(const std::string& key) const {
        return Json::parse(Json::parse(disk.Read(kDataFile).value_or("{}")).value(key, "null"));
    }

    /// One field of each parked message of a kind.
    std::vector<Json> Parked(const std::string& messageType, const std::string& field) const {
        std::vector<Json> values;
        for (const Json& envelope : Stored("Request_Queue")) {
            if (envelope.at("MessageType") == messageType) {
                values.push_back(support::Unwrap(envelope).at(field));
            }
        }
        return values;
    }

    support::MemoryFileSystem disk;
    std::optional<App> app;
};

class OnlineSdkTest : public SdkTest {
protected:
    ~OnlineSdkTest() override { Quit(); }

    App& LoadOnline() { return Load({.dataWarehouseUrl = server.Url() + "/", .abConfigUrl = server.Url()}); }

    /// Runs frames until the server has accepted `count` messages at `path`, and answers them.
    std::vector<Json> AwaitMessages(const std::string& path, std::size_t count = 1) {
        EXPECT_TRUE(app->AwaitThreads([&] { return server.Messages(path).size() >= count; })) << path;
        return server.Messages(path);
    }

    support::PublisherServer server;
};

} // namespace publisher
