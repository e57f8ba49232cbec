#pragma once

#include <future>
#include <optional>
#include <stop_token>

#include "engine/io/http_client.h"
#include "engine/scene/routine.h"

namespace engine {

/// A request that runs in the background while a routine polls it once a frame. Main thread only.
/// It is sent on construction. Destroying it cancels it and joins its thread, so it ends with its routine.
class WebRequest {
public:
    explicit WebRequest(HttpRequest request);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    bool IsDone();

    /// The outcome. Throws while the request is not done.
    const HttpResponse& Response();

private:
    std::stop_source _stop;
    std::future<HttpResponse> _pending;
    std::optional<HttpResponse> _response;
};

/// For a routine to await: gets `url` and leaves the outcome in `response`, a variable of that routine.
Routine Fetch(std::string url, HttpResponse* response);

} // namespace engine
