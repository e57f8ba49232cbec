#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "publisher/core/http_request.h"
#include "publisher/core/t_action.h"
#include "publisher/core/toolkit/sequences.h"

namespace publisher {

/// Finds out whether the probe site for the user's language answers. It is done after a failure too.
class NetCheckRequest final : public StartActionOf<bool> {
public:
    std::chrono::milliseconds timeoutMs{10'000};

    bool Done() const override { return StartActionOf::Done() || Exception(); }

private:
    void Run() override;
};

/// Downloads into a file, which is replaced only by a whole download.
class FileGetRequest final : public StartAction {
public:
    FileGetRequest(std::string url, std::filesystem::path destination)
        : _url(std::move(url)), _destination(std::move(destination)) {}

private:
    void Run() override;

    std::string _url;
    std::filesystem::path _destination;
};

/// An HTTP exchange for the main thread: it steps until the answer is there, and then yields the body.
class HttpSequence final : public SequenceOf<std::string> {
public:
    /// A `jsonBody` that is not blank is sent as "application/json"; `headers` must not name a type then.
    HttpSequence(std::string requestType, std::string url, std::string jsonBody = {},
                 engine::HttpHeaders headers = {});

private:
    Steps Enumerator() override;

    HttpRequest _request;
};

} // namespace publisher
