/*
 * Converts the SDK's request for the engine's client, sends it on the calling thread, and turns a
 * response that did not succeed into an exception. `HttpRequest::Run` passes the result of
 * `ToEngineRequest` to `Fetch`, which also takes requests built elsewhere. The exception settles
 * at construction whether a repeat may help, so the response need not be kept.
 */
#include "publisher/core/http_request.h"

#include <boost/beast/http/status.hpp>

#include "publisher/core/workers.h"

namespace publisher {
namespace {

namespace http = boost::beast::http;

// 404 gives "NotFound". A code that Beast does not list, such as 299, gives its digits.
std::string StatusName(int code) {
    const http::status status = http::int_to_status(code);
    if (status == http::status::unknown) {
        return std::to_string(code);
    }
    std::string name(http::obsolete_reason(status));
    std::erase(name, ' ');
    return name;
}

bool MaySucceedLater(const engine::HttpResponse& response) {
    switch (response.error) {
    case engine::HttpError::None: {
        const http::status status = http::int_to_status(response.status);
        // The class is worked out from the number, so an unlisted code such as 550 also counts as
        // a server error. Among the 4xx codes, 408 and 429 pass and 404 does not.
        return http::to_status_class(response.status) == http::status_class::server_error ||
               status == http::status::request_timeout || status == http::status::too_many_requests;
    }
    case engine::HttpError::NoConnection:
    case engine::HttpError::TimedOut:
    case engine::HttpError::Cancelled:
        return true;
    case engine::HttpError::InvalidRequest:
    case engine::HttpError::ResponseTooLarge:
        break;
    }
    return false;
}

} // namespace

HttpException::HttpException(const engine::HttpResponse& response)
    : TSdkException(response.error == engine::HttpError::None ? StatusName(response.status) + response.body
                                                              : response.errorText),
      _transient(MaySucceedLater(response)) {}

engine::HttpRequest HttpRequest::ToEngineRequest() const {
    engine::HttpRequest request{.method = requestType,
                                .url = url,
                                .headers = headers,
                                .timeout = timeout,
                                .maxResponseBytes = kMaxAnswerBytes};
    if (jsonBody.find_first_not_of(" \t\n\v\f\r") != std::string::npos) {
        request.body = jsonBody;
        request.headers.emplace("Content-Type", "application/json");
    }
    return request;
}

std::string HttpRequest::Fetch(const engine::HttpRequest& request) {
    engine::HttpResponse response =
        engine::HttpClient::Instance().Send(request, Workers::Instance().StopToken());
    if (!response.Succeeded()) {
        throw HttpException(response);
    }
    // A returned member is not moved implicitly; without the move, a body of up to 1 MiB would be
    // copied.
    return std::move(response.body);
}

} // namespace publisher
