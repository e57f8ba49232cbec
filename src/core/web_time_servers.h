#pragma once

#include <string>
#include <utility>

#include "engine/base/facility.h"

/// The web sites whose date header tells the time, from the settings. An empty address fails at once.
struct WebTimeServers : engine::Facility<WebTimeServers> {
    WebTimeServers(std::string firstUrl, std::string secondUrl)
        : firstUrl(std::move(firstUrl)), secondUrl(std::move(secondUrl)) {}

    std::string firstUrl;
    /// Asked when the first answers with an error status.
    std::string secondUrl;
};
