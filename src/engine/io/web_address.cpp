/*
 * Classifies URLs by the scheme and host that curl's parser finds in them, and trims base
 * addresses.
 */
#include "engine/io/web_address.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace engine {
namespace {

std::string PartOf(CURLU* address, CURLUPart which) {
    char* text = nullptr;
    curl_url_get(address, which, &text, 0);
    // Curl allocates the text, so `curl_free` must release it. A part that is absent leaves the
    // pointer null and becomes an empty string.
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    return owned ? owned.get() : "";
}

bool IsLoopback(const std::string& host) {
    in_addr number{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &number) == 1 &&
            ntohl(number.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET);
}

} // namespace

bool IsSecureAddress(const std::string& url) {
    // The parser that requests go through, so that the two cannot disagree on which part is the host.
    const std::unique_ptr<CURLU, void (*)(CURLU*)> address(curl_url(), curl_url_cleanup);
    // `c_str` would end at an embedded null, and the parser would judge only the text before it.
    if (url.find('\0') != std::string::npos ||
        curl_url_set(address.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return false;
    }
    const std::string scheme = PartOf(address.get(), CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(PartOf(address.get(), CURLUPART_HOST)));
}

std::string WithoutTrailingSlashes(std::string base) {
    // For slashes alone, `npos` + 1 wraps to 0 and everything is erased.
    base.erase(base.find_last_not_of('/') + 1);
    return base;
}

} // namespace engine
