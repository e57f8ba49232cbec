/*
 * Lets frame-driven code poll a background request without blocking on it.
 */
#include "engine/io/web_request.h"

#include <stdexcept>

namespace engine {

// `_stop` is declared before `_pending`, so it exists by the time its token is taken.
WebRequest::WebRequest(HttpRequest request)
    : _pending(HttpClient::Instance().SendInBackground(std::move(request), _stop.get_token())) {}

WebRequest::~WebRequest() {
    _stop.request_stop();
}

bool WebRequest::IsDone() {
    // Waiting for zero seconds only asks. `get` can be called once, so the result is kept and
    // `_response` is checked first.
    if (!_response && _pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        _response = _pending.get();
    }
    return _response.has_value();
}

const HttpResponse& WebRequest::Response() {
    if (!IsDone()) {
        throw std::logic_error("The web request is not done yet");
    }
    return *_response;
}

Routine Fetch(std::string url, HttpResponse* response) {
    WebRequest request(HttpRequest{.url = std::move(url)});
    while (!request.IsDone()) {
        co_await NextFrame();
    }
    *response = request.Response();
}

} // namespace engine
