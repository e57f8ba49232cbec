#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "publisher/dwh/dwh_message.h"

namespace publisher {

/// The player's step from one action to the next. Once one has been built, the run's stops and continues are
/// logged as actions too.
class DwhActionLog final : public DwhMessage {
public:
    static constexpr const char* kMessageType = "DwhActionLog";

    /// The step from the run's previous action, or from its start, to this one.
    DwhActionLog(std::string_view actionName, std::int64_t clientCreateDate);
    DwhActionLog(std::string aFrom, int priority, int sessionId, int aTime, std::string aTo,
                 std::int64_t clientCreateDate);

    std::string aFrom;
    int priority;
    int sessionId;
    int aTime; ///< Seconds between the two actions.
    std::string aTo;
    std::string sessionUid;

private:
    std::string Serialize() const override;
};

} // namespace publisher
