#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "publisher/core/tavisk_config.h"

namespace publisher {

struct ActionLogConfig : TaviskConfig {
    bool tCoreAnalyticActionLogEnable = false;
};
BOOST_DESCRIBE_STRUCT(ActionLogConfig, (), (tCoreAnalyticActionLogEnable))

/// The envelope in which a message is queued, stored and posted. The fields are named as they are on the
/// wire.
struct DataWrapper {
    std::string MessageType; ///< The message's class name.
    std::string URL;
    std::string data; ///< The message's JSON.

    /// Lets each successful A/B fetch decide whether action logs are sent. Until one has, they are dropped.
    static void AssignConfigAfterInit();

    /// Posts the envelope, blocking for up to a minute. Throws when it should be sent again later; one that
    /// the server refuses for good, or that has nowhere to go, counts as sent.
    void Send() const;
};
BOOST_DESCRIBE_STRUCT(DataWrapper, (), (MessageType, URL, data))

} // namespace publisher
