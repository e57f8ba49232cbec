/*
 * Checks which addresses the settings accept, by wrapping each in a small JSON text and parsing
 * it: https, plain http to this machine, or empty text.
 */
#include "app/settings_file.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

TEST(SettingsFile, AnAddressIsHttpsOrOnThisMachine) {
    const auto parse = [](const char* url) {
        return app::ParseSettings(fmt::format(R"({{"abConfigUrl": "{}"}})", url));
    };
    for (const char* url :
         {"", "https://example.org/ab", "http://localhost:80", "http://127.0.0.1:8080/x", "http://[::1]/"}) {
        EXPECT_EQ(parse(url).abConfigUrl, url);
    }
    for (const char* url :
         {"http://example.org", "example.org", "file:///etc/passwd", "http://localhost.example.org",
          "http://127.0.0.1.example.org", "http://localhost@example.org", "http://localhost:1@example.org"}) {
        EXPECT_THAT([&] { parse(url); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("abConfigUrl: ")))
            << url;
    }
}

} // namespace
