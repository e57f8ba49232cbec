#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/loopback_server.h"

namespace support {

/// The publisher's data warehouse and A/B service on loopback. It accepts everything until told otherwise.
class PublisherServer {
public:
    using Reply = LoopbackServer::Reply;

    static constexpr const char* kConfigPath =
        "/vurogateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";

    void AnswerConfig(Reply reply) { Set(_configReply, std::move(reply)); }
    void AnswerLogs(Reply reply) { Set(_logReply, std::move(reply)); }

    std::string Url() const { return _server.Url(); }

    /// Every request to `path`, accepted or not.
    std::vector<engine::HttpRequest> Requests(const std::string& path) const;
    /// The messages that were accepted at `path`, out of their envelopes.
    std::vector<nlohmann::json> Messages(const std::string& path) const;

private:
    void Set(Reply& slot, Reply reply);
    Reply Answer(const engine::HttpRequest& request);

    mutable std::mutex _mutex;
    Reply _configReply{.body = R"({"configs":[]})"};
    Reply _logReply;
    std::map<std::string, std::vector<nlohmann::json>> _messages;
    LoopbackServer _server{[this](const engine::HttpRequest& request) { return Answer(request); }};
};

/// The message inside an envelope.
nlohmann::json Unwrap(const nlohmann::json& envelope);

} // namespace support
