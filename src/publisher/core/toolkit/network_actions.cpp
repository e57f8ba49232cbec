#include "publisher/core/toolkit/network_actions.h"

#include "engine/io/device.h"
#include "engine/io/file_system.h"
#include "engine/io/web_request.h"
#include "publisher/core/sdk_context.h"

namespace publisher {
namespace {

constexpr std::chrono::minutes kDownloadTimeout{10};
/// A download is held in memory until it is whole.
constexpr std::size_t kMaxDownloadBytes = std::size_t{256} * 1024 * 1024;

const std::string& ProbeUrl() {
    const Settings& settings = SdkContext::CurrentSettings();
    const std::string locale = engine::Device::Instance().LocaleName();
    if (locale.starts_with("fa")) {
        return settings.persianProbeUrl;
    }
    return locale.starts_with("zh") ? settings.chineseProbeUrl : settings.probeUrl;
}

} // namespace

void NetCheckRequest::Run() {
    const std::exception_ptr failure = Attempt([this] {
        HttpRequest::Fetch({.url = ProbeUrl(), .headers = {{"Connection", "close"}}, .timeout = timeoutMs});
    });
    SetResult(failure == nullptr);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void FileGetRequest::Run() {
    engine::FileSystem::Instance().Write(
        _destination, HttpRequest::Fetch(
                          {.url = _url, .timeout = kDownloadTimeout, .maxResponseBytes = kMaxDownloadBytes}));
}

HttpSequence::HttpSequence(std::string requestType, std::string url, std::string jsonBody,
                           engine::HttpHeaders headers)
    : _request(std::move(requestType), std::move(url), std::move(jsonBody)) {
    _request.headers = std::move(headers);
}

Steps HttpSequence::Enumerator() {
    engine::HttpRequest request = _request.ToEngineRequest();
    if (request.body && _request.headers.contains("Content-Type")) {
        throw SequenceException("The request already has a Content-Type");
    }
    engine::WebRequest web(std::move(request));
    while (!web.IsDone()) {
        co_yield {};
    }
    if (!web.Response().Succeeded()) {
        throw SequenceException(web.Response().errorText);
    }
    co_yield web.Response().body;
}

} // namespace publisher
