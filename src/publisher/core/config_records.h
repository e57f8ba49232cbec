#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json_record.h"

// What the A/B service is asked and what it answers. The fields are named as they are on the wire.
// This header is heavy: include it from source files only.

namespace publisher {

struct ConfigObject {
    std::string name;
    engine::Json value;
};
BOOST_DESCRIBE_STRUCT(ConfigObject, (), (name, value))

struct ReceiveConfigObject : ConfigObject {
    /// The entry is part of the running A/B test.
    bool abTesting = false;
};
BOOST_DESCRIBE_STRUCT(ReceiveConfigObject, (ConfigObject), (abTesting))

struct ReceiveConfig {
    std::optional<std::string> runningABTesting;
    std::vector<ReceiveConfigObject> configs;
};
BOOST_DESCRIBE_STRUCT(ReceiveConfig, (), (runningABTesting, configs))

struct SendConfig {
    /// Describes the player as of now.
    SendConfig();

    /// Asks the service, blocking until it answers. Throws when there is no sound answer.
    ReceiveConfig Connect() const;

    std::int64_t NumberOfVideo;
    int Level;
    std::int64_t createdDate; ///< Unix seconds.
    std::optional<std::string> runningABTesting;
    std::vector<ConfigObject> properties;
    std::vector<ConfigObject> abTestingConfigs;
};
BOOST_DESCRIBE_STRUCT(SendConfig, (),
                      (NumberOfVideo, Level, createdDate, runningABTesting, properties, abTestingConfigs))

} // namespace publisher
