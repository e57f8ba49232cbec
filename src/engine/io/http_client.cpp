#include "engine/io/http_client.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/unicode.h"

namespace engine {
namespace {

bool IsAsciiLetterOrDigit(char symbol) {
    return ('a' <= symbol && symbol <= 'z') || ('A' <= symbol && symbol <= 'Z') ||
           ('0' <= symbol && symbol <= '9');
}

bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char symbol) {
        return IsAsciiLetterOrDigit(symbol) || symbol == '-' || symbol == '_' || symbol == '.';
    });
}

bool IsOneLine(std::string_view text) {
    return std::ranges::none_of(
        text, [](char symbol) { return symbol == '\r' || symbol == '\n' || symbol == '\0'; });
}

/// What makes the request impossible to send, if anything does.
std::optional<std::string> FindFault(const HttpRequest& request) {
    // Callers append a path to a base address, so a bare path means that the base is empty.
    if (request.url.empty() || request.url.starts_with('/')) {
        return "No server address is set";
    }
    const std::string url = ToLower(request.url);
    if (!(url.starts_with("http://") || url.starts_with("https://")) || !IsOneLine(url)) {
        return "The address is not an http or https address";
    }
    if (!IsToken(request.method)) {
        return "The request's method is malformed";
    }
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name) || !IsOneLine(value)) {
            return "A header of the request is malformed";
        }
    }
    return std::nullopt;
}

} // namespace

HttpResponse HttpResponse::Failure(HttpError error, std::string errorText) {
    return {.error = error, .errorText = std::move(errorText)};
}

bool HttpResponse::Succeeded() const {
    return error == HttpError::None && 200 <= status && status <= 299;
}

HttpResponse HttpClient::Send(const HttpRequest& request, const std::stop_token& stop) {
    if (std::optional<std::string> fault = FindFault(request)) {
        return HttpResponse::Failure(HttpError::InvalidRequest, std::move(*fault));
    }
    if (IsCancelled(stop)) {
        return CancelledResponse();
    }
    HttpResponse response = Perform(request, stop);
    if (response.error == HttpError::None && !response.Succeeded()) {
        response.errorText = fmt::format("The server answered with status {}", response.status);
    }
    return response;
}

std::future<HttpResponse> HttpClient::SendInBackground(HttpRequest request, std::stop_token stop) {
    if (FindFault(request) || !MayBlock(request)) {
        std::promise<HttpResponse> answer;
        answer.set_value(Send(request, stop));
        return answer.get_future();
    }
    return std::async(std::launch::async, &HttpClient::Send, this, std::move(request), std::move(stop));
}

void HttpClient::CancelAll(std::chrono::milliseconds grace) {
    _cancelTime = std::chrono::steady_clock::now() + grace;
}

bool HttpClient::IsCancelled(const std::stop_token& stop) const {
    return stop.stop_requested() || std::chrono::steady_clock::now() >= _cancelTime.load();
}

HttpResponse HttpClient::CancelledResponse() {
    return HttpResponse::Failure(HttpError::Cancelled, "The request was cancelled");
}

std::string EscapeUrlComponent(std::string_view text) {
    std::string escaped;
    for (const char symbol : text) {
        if (IsToken({&symbol, 1}) || symbol == '~') {
            escaped += symbol;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(symbol));
        }
    }
    return escaped;
}

} // namespace engine
