#include "engine/platform/curl_http_client.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/parse_number.h"
#include "engine/base/unicode.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

/// How long a transfer sleeps before it looks whether the program is ending.
constexpr int kPollMilliseconds = 50;

HttpError Classify(CURLcode code) {
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpError::InvalidRequest;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::TimedOut;
    default:
        return HttpError::NoConnection;
    }
}

/// One request on its way. It must not outlive the request.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : _bytesLeft(request.maxResponseBytes) {
        SetLimits(request);
        SetContent(request);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        Set(CURLOPT_HEADERDATA, this);
        curl_multi_add_handle(_multi.get(), _easy.get());
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    /// Does what can be done without waiting, and answers whether the transfer goes on.
    bool Advance() {
        int running = 0;
        return curl_multi_perform(_multi.get(), &running) == CURLM_OK && running > 0;
    }

    void Sleep() { curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr); }

    /// Ends `Sleep`, from any thread.
    void Wake() { curl_multi_wakeup(_multi.get()); }

    HttpResponse TakeResponse() {
        if (_tooLarge) {
            return HttpResponse::Failure(HttpError::ResponseTooLarge, "The server's answer is too large");
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued);
        const CURLcode code = message == nullptr ? CURLE_FAILED_INIT : message->data.result;
        if (code != CURLE_OK) {
            // The fixed text for the code, since the detailed one may quote the address and its query.
            return HttpResponse::Failure(Classify(code), curl_easy_strerror(code));
        }
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        return std::move(_response);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void SetLimits(const HttpRequest& request) {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        // To the library, a limit of zero is no limit.
        Set(CURLOPT_TIMEOUT_MS, std::max<long>(request.timeout.count(), 1));
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
    }

    void SetContent(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        if (request.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request.body || request.method == "POST") {
            Set(CURLOPT_POSTFIELDSIZE_LARGE,
                static_cast<curl_off_t>(request.body ? request.body->size() : 0));
            Set(CURLOPT_POSTFIELDS, request.body ? request.body->data() : "");
        }
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());

        // "Name:" keeps the library from adding a header of its own; "Name;" sends an empty one.
        AddHeaderLine("Expect:");
        AddHeaderLine("Content-Type:");
        for (const auto& [name, value] : request.headers) {
            AddHeaderLine(value.empty() ? name + ";" : fmt::format("{}: {}", name, value));
        }
        Set(CURLOPT_HTTPHEADER, _headerLines.get());
    }

    void AddHeaderLine(const std::string& line) {
        _headerLines.reset(curl_slist_append(_headerLines.release(), line.c_str()));
    }

    /// Counts received bytes against the limit, and answers whether they fit.
    bool Admit(std::size_t count) {
        _tooLarge = _tooLarge || count > _bytesLeft;
        _bytesLeft -= std::min(count, _bytesLeft);
        return !_tooLarge;
    }

    void ReadHeaderLine(std::string_view line) {
        if (line.starts_with("HTTP/")) {
            // A status line begins a new answer; what came before belonged to a redirect.
            _response.headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            _response.headers[ToLower(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
        }
    }

    static std::size_t OnBody(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (!transfer.Admit(count)) {
            return 0;
        }
        transfer._response.body.append(data, count);
        return count;
    }

    static std::size_t OnHeader(char* data, std::size_t /*one*/, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (!transfer.Admit(count)) {
            return 0;
        }
        transfer.ReadHeaderLine({data, count});
        return count;
    }

    HttpResponse _response;
    std::size_t _bytesLeft;
    bool _tooLarge = false;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headerLines{nullptr, curl_slist_free_all};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
};

} // namespace

CurlHttpClient::~CurlHttpClient() {
    if (_started) {
        curl_global_cleanup();
    }
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request, const std::stop_token& stop) {
    std::call_once(_starting, [this] { _started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; });
    if (!_started) {
        return HttpResponse::Failure(HttpError::NoConnection, "Cannot start the HTTP library");
    }

    Transfer transfer(request);
    const std::stop_callback wakeOnStop(stop, [&transfer] { transfer.Wake(); });
    while (transfer.Advance()) {
        if (IsCancelled(stop)) {
            return CancelledResponse();
        }
        transfer.Sleep();
    }
    return transfer.TakeResponse();
}

} // namespace engine
