#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <boost/describe/class.hpp>

#include "publisher/core/t_sdk_exception.h"
#include "publisher/dwh/data_wrapper.h"

namespace publisher {

/// A message that cannot be built.
class DwhMessageException : public TSdkException {
public:
    using TSdkException::TSdkException;
};

/// A report to the data warehouse. The public fields are its JSON keys; those here are common to all kinds,
/// and are read from the SDK when the message is built, on whatever thread.
class DwhMessage {
public:
    virtual ~DwhMessage() = default;

    /// The address of this kind's endpoint.
    const std::string& GetAPI() const { return _api; }
    DataWrapper Wrap() const { return {_messageType, _api, Serialize()}; }

    /// As much of a UTF-8 text as fits in `maxLength` UTF-16 code units, which is how the warehouse counts.
    /// It never ends in half a character.
    static std::string TrimIfTooLong(std::string_view text, std::size_t maxLength);

    std::string abTestingValue;
    std::string abTestingVariable;
    std::string accountId;
    std::string appVersion;
    std::string deviceId;
    std::string gameId;
    std::string gameName;
    std::string installDay;
    int level; ///< The highest passed.
    std::string platform;
    int retentionDay;
    std::string sdkVersion;
    int apiId;                     ///< Counts this kind's messages on this device, from 0.
    std::int64_t clientCreateDate; ///< Unix milliseconds of the log call.

protected:
    DwhMessage(std::string messageType, std::string api, std::int64_t clientCreateDate);

private:
    virtual std::string Serialize() const = 0;

    std::string _messageType;
    std::string _api;
};
BOOST_DESCRIBE_STRUCT(DwhMessage, (),
                      (abTestingValue, abTestingVariable, accountId, appVersion, deviceId, gameId, gameName,
                       installDay, level, platform, retentionDay, sdkVersion, apiId, clientCreateDate))

} // namespace publisher
