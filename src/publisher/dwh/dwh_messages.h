#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "publisher/core/date_time.h"
#include "publisher/dwh/dwh_message.h"
#include "publisher/dwh/log_types.h"

// The kinds of message. Each constructor cuts its texts to the warehouse's column widths. Times are in
// seconds.

namespace publisher {

/// Its `level` is the one that was played. A pass raises the highest passed level and is noted in the store;
/// a failure removes that note.
class DwhLevelLog final : public DwhMessage {
public:
    DwhLevelLog(int level, int duration, int wave, std::string_view difficulty, LevelStatus status,
                std::int64_t clientCreateDate);

    int duration;
    int wave;
    std::string difficulty;
    std::string status;

private:
    std::string Serialize() const override;
};

class DwhAdLog final : public DwhMessage {
public:
    DwhAdLog(AdType type, std::string_view adWhere, std::int64_t clientCreateDate);
    DwhAdLog(AdType type, std::string_view adWhere, std::string_view adPrecision, std::string_view adCountry,
             double adRev, std::string_view adNetwork, std::string_view adMediation,
             std::int64_t clientCreateDate);

    std::string type;
    std::string adWhere;
    std::optional<std::string> adPrecision;
    std::optional<std::string> adCountry;
    double adRev = 0;
    std::optional<std::string> adNetwork;
    std::optional<std::string> adMediation;

private:
    std::string Serialize() const override;
};

class DwhResourceLog final : public DwhMessage {
public:
    DwhResourceLog(FlowType flowType, std::string_view itemType, std::string_view itemId,
                   std::string_view currency, std::int64_t amount, std::int64_t clientCreateDate);
    /// Throws unless `flowType` is exactly the name of a flow.
    DwhResourceLog(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                   std::string_view currency, std::int64_t amount, std::int64_t clientCreateDate);

    std::int64_t amount;
    std::string currency;
    std::string flowType;
    std::string itemId;
    std::string itemType;

private:
    std::string Serialize() const override;
};

class DwhSessionLog final : public DwhMessage {
public:
    /// For this run's session.
    DwhSessionLog(int sessionTime, std::string_view gameMode, std::int64_t clientCreateDate);
    DwhSessionLog(std::string_view gameMode, int sessionId, int sessionTime, std::int64_t clientCreateDate);

    std::string gameMode;
    int sessionId;
    int sessionTime;

private:
    std::string Serialize() const override;
};

class DwhRetentionLog final : public DwhMessage {
public:
    DwhRetentionLog(int day, const DateTime& localDate, std::int64_t clientCreateDate);
    /// Throws when `localDate` is not a date.
    DwhRetentionLog(int day, const std::string& localDate, std::int64_t clientCreateDate);

    int day;
    std::string localDate;

private:
    std::string Serialize() const override;
};

class DwhPropertyLog final : public DwhMessage {
public:
    DwhPropertyLog(std::string_view pName, std::string_view pValue, int priority,
                   std::int64_t clientCreateDate);

    std::string pName;
    std::string pValue;
    int priority;

private:
    std::string Serialize() const override;
};

class DwhDefineLog final : public DwhMessage {
public:
    DwhDefineLog(std::string_view type, std::string_view jsonContent, std::int64_t clientCreateDate);

    std::string type;
    std::string jsonContent;

private:
    std::string Serialize() const override;
};

/// Step number `priority` of a funnel. Building it notes the step's time in the store.
class DwhFunnelLog final : public DwhMessage {
public:
    DwhFunnelLog(const std::string& funnelName, std::string_view action, int priority,
                 std::int64_t clientCreateDate);

    std::string action;
    std::string funnelName;
    int priority;
    std::string funnelDay; ///< The local day of the funnel's step 0.

private:
    std::string Serialize() const override;
};

} // namespace publisher
