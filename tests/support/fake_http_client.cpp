/*
 * Plays the network from a list of scripted answers. `Perform` records the request, waits while
 * the client is held, and then returns the first answer whose text occurs in the address. One
 * mutex guards the answers, the requests and the held flag, because tests and requests may be on
 * different threads.
 */
#include "support/fake_http_client.h"

#include <algorithm>
#include <iterator>

namespace support {

void FakeHttpClient::Answer(std::string urlPart, engine::HttpResponse response) {
    const std::scoped_lock lock(_mutex);
    // New answers go to the front because `Perform` takes the first match: after 200 and then 500
    // for the same part, requests get 500.
    _answers.emplace(_answers.begin(), std::move(urlPart), std::move(response));
}

void FakeHttpClient::Answer(std::string urlPart, int status, std::string body) {
    Answer(std::move(urlPart), {.status = status, .body = std::move(body)});
}

void FakeHttpClient::Hold() {
    const std::scoped_lock lock(_mutex);
    _held = true;
}

void FakeHttpClient::Release() {
    const std::scoped_lock lock(_mutex);
    _held = false;
    _released.notify_all();
}

std::vector<engine::HttpRequest> FakeHttpClient::Requests(std::string_view urlPart) const {
    const std::scoped_lock lock(_mutex);
    std::vector<engine::HttpRequest> matching;
    std::ranges::copy_if(_requests, std::back_inserter(matching), [&](const engine::HttpRequest& request) {
        return request.url.find(urlPart) != std::string::npos;
    });
    return matching;
}

engine::HttpResponse FakeHttpClient::Perform(const engine::HttpRequest& request,
                                             const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // Recorded before the wait, so that a test can see a request that is still held.
    _requests.push_back(request);
    while (_held) {
        if (IsCancelled(stop)) {
            return CancelledResponse();
        }
        // Waiting gives up the lock, which lets `Release` and `Requests` in. Cancellation doesn't
        // notify `_released`, so the short timeout is what gets `stop` looked at again.
        _released.wait_for(lock, std::chrono::milliseconds(1));
    }
    for (const auto& [urlPart, response] : _answers) {
        if (request.url.find(urlPart) != std::string::npos) {
            return response;
        }
    }
    return engine::HttpResponse::Failure(engine::HttpError::NoConnection, "Couldn't connect to server");
}

bool FakeHttpClient::MayBlock(const engine::HttpRequest& /*request*/) const {
    const std::scoped_lock lock(_mutex);
    return _held;
}

} // namespace support
