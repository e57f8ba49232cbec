#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/http_client.h"

namespace support {

/// A network that answers from a script. A request that no answer matches finds no connection. Safe on any
/// thread.
class FakeHttpClient final : public engine::HttpClient {
public:
    /// Answers every request whose address contains `urlPart`. The latest matching answer counts.
    void Answer(std::string urlPart, engine::HttpResponse response);
    void Answer(std::string urlPart, int status, std::string body = {});

    /// Makes requests wait, as a silent server does, until `Release` or their cancellation.
    void Hold();
    void Release();

    /// The requests sent so far whose address contains `urlPart`, oldest first; held ones included.
    std::vector<engine::HttpRequest> Requests(std::string_view urlPart = {}) const;

private:
    engine::HttpResponse Perform(const engine::HttpRequest& request, const std::stop_token& stop) override;
    bool MayBlock(const engine::HttpRequest& request) const override;

    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _held = false;
    std::vector<std::pair<std::string, engine::HttpResponse>> _answers;
    std::vector<engine::HttpRequest> _requests;
};

} // namespace support
