#pragma once

#include <mutex>

#include "engine/io/http_client.h"

namespace engine {

/// The real network. Certificates are checked, and a redirect is followed only to an `https` address.
class CurlHttpClient final : public HttpClient {
public:
    ~CurlHttpClient() override;

private:
    HttpResponse Perform(const HttpRequest& request, const std::stop_token& stop) override;

    /// The library and its TLS code are started by the first request, since most runs make none.
    std::once_flag _starting;
    bool _started = false;
};

} // namespace engine
