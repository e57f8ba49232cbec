/*
 * Answers a loopback server's requests with replies that a test can change, and records the
 * messages it accepts. `Answer` picks the reply and files each message under its path, where
 * `Messages` finds it; `_mutex` guards both replies and messages.
 */
#include "support/publisher_server.h"

namespace support {

std::vector<engine::HttpRequest> PublisherServer::Requests(const std::string& path) const {
    std::vector<engine::HttpRequest> requests = _server.Requests();
    // The whole URL must equal `path`, so a request with a query string is left out.
    std::erase_if(requests, [&](const engine::HttpRequest& request) { return request.url != path; });
    return requests;
}

std::vector<nlohmann::json> PublisherServer::Messages(const std::string& path) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _messages.find(path);
    return found == _messages.end() ? std::vector<nlohmann::json>() : found->second;
}

void PublisherServer::Set(Reply& slot, Reply reply) {
    const std::scoped_lock lock(_mutex);
    slot = std::move(reply);
}

PublisherServer::Reply PublisherServer::Answer(const engine::HttpRequest& request) {
    const std::scoped_lock lock(_mutex);
    if (request.url == kConfigPath) {
        return _configReply;
    }
    // Messages are recorded only while the log reply has the default status and no misbehaviour. A
    // request without a body is read as `{}`, which has no `data` and records nothing.
    if (_logReply.status == Reply().status && _logReply.misbehaviour == LoopbackServer::Misbehaviour::None) {
        const auto envelope = nlohmann::json::parse(request.body.value_or("{}"));
        if (envelope.contains("data")) {
            _messages[request.url].push_back(Unwrap(envelope));
        }
    }
    return _logReply;
}

nlohmann::json Unwrap(const nlohmann::json& envelope) {
    // The message is JSON inside a JSON string, hence the second parse: `{"data":"{\"a\":1}"}`
    // gives `{"a":1}`.
    return nlohmann::json::parse(envelope.at("data").get<std::string>());
}

} // namespace support
