#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <optional>
#include <stop_token>
#include <string>

#include "engine/base/facility.h"

namespace engine {

using HttpHeaders = std::map<std::string, std::string, std::less<>>;

struct HttpRequest {
    std::string method = "GET";
    /// An absolute `http` or `https` address.
    std::string url;
    HttpHeaders headers;
    /// Sent as it is; name its type in `headers`.
    std::optional<std::string> body;
    /// For the whole exchange, however steadily the answer trickles in.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    /// A longer answer is given up.
    std::size_t maxResponseBytes = std::size_t{4} * 1024 * 1024;
};

/// Why a request got no answer.
enum class HttpError {
    /// The server answered, with whatever status.
    None,
    /// Sending it again can never work: the address is empty or not a web address, or a header is malformed.
    InvalidRequest,
    /// The server could not be found, reached or trusted, or it broke off.
    NoConnection,
    TimedOut,
    ResponseTooLarge,
    Cancelled,
};

struct HttpResponse {
    HttpError error = HttpError::None;
    /// Why the request did not succeed, an error status included. It never holds the address's query, so it
    /// is safe to log.
    std::string errorText;
    /// 0 when there was no answer.
    int status = 0;
    /// The names are in lower case.
    HttpHeaders headers;
    std::string body;

    static HttpResponse Failure(HttpError error, std::string errorText);

    /// The server answered with a status of 200 to 299.
    bool Succeeded() const;
};

/// Sends web requests. Safe on any thread. On the main thread, use `WebRequest`.
class HttpClient : public Facility<HttpClient> {
public:
    virtual ~HttpClient() = default;

    /// Blocks until the request has been answered, has failed, or is cancelled through `stop`. Never throws.
    HttpResponse Send(const HttpRequest& request, const std::stop_token& stop = {});

    /// `Send` on a thread of its own, which the future joins when it is destroyed.
    std::future<HttpResponse> SendInBackground(HttpRequest request, std::stop_token stop);

    /// For the end of the program: cancels every request that is running, or is sent later, once `grace` has
    /// passed in real time. Returns at once.
    void CancelAll(std::chrono::milliseconds grace = {});

protected:
    /// Carries out a valid request, and gives it up soon after `IsCancelled(stop)` turns true.
    virtual HttpResponse Perform(const HttpRequest& request, const std::stop_token& stop) = 0;

    /// Whether `Perform` may have to wait. A request that will not needs no thread.
    virtual bool MayBlock(const HttpRequest& /*request*/) const { return true; }

    bool IsCancelled(const std::stop_token& stop) const;
    static HttpResponse CancelledResponse();

private:
    std::atomic<std::chrono::steady_clock::time_point> _cancelTime{
        std::chrono::steady_clock::time_point::max()};
};

/// Percent-encodes `text` for use as one value of an address's query.
std::string EscapeUrlComponent(std::string_view text);

} // namespace engine
