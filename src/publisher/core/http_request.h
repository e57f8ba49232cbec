#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/io/http_client.h"
#include "publisher/core/t_action.h"
#include "publisher/core/t_sdk_exception.h"

namespace publisher {

/// A request that did not succeed. For an error status the text is the status's name and then the body, as in
/// "NotFoundno such log".
class HttpException : public TSdkException {
public:
    explicit HttpException(const engine::HttpResponse& response);

    /// Whether the same request may well succeed later.
    bool IsTransient() const { return _transient; }

private:
    bool _transient;
};

/// One HTTP exchange, which blocks the thread that invokes it. The result is the answer's body.
class HttpRequest final : public StartActionOf<std::optional<std::string>> {
public:
    static constexpr std::size_t kMaxAnswerBytes = std::size_t{1024} * 1024;

    HttpRequest(std::string requestType, std::string url, std::string jsonBody = {})
        : requestType(std::move(requestType)), url(std::move(url)), jsonBody(std::move(jsonBody)) {}

    std::string requestType;
    std::string url;
    /// Not sent when it is blank.
    std::string jsonBody;
    engine::HttpHeaders headers;
    std::chrono::milliseconds timeout = std::chrono::seconds(100);

    /// The request as the engine's client takes it.
    engine::HttpRequest ToEngineRequest() const;

    /// Sends any request in a way that the SDK's end cancels. Answers the body, or throws an `HttpException`.
    static std::string Fetch(const engine::HttpRequest& request);

private:
    void Run() override { SetResult(Fetch(ToEngineRequest())); }
};

} // namespace publisher
