/*
 * Builds the concrete messages and turns them into JSON. Each constructor passes its type name and
 * endpoint to the base, which fills the common fields and takes the next `apiId`, and then sets
 * the fields of its own kind. Level and funnel messages also write to the store while they are
 * built, so constructing one has effects even if it is never sent. `Serialize` runs later, when
 * the base wraps the finished message for sending.
 */
#include "publisher/dwh/dwh_messages.h"

#include <fmt/core.h>

#include "engine/base/calendar.h"
#include "engine/base/enum_name.h"
#include "publisher/core/player_params.h"
#include "publisher/core/t_data.h"
#include "publisher/core/t_time.h"
#include "publisher/dwh/dwh_constants.h"

namespace publisher {

// These lists supply the JSON keys, together with those of the base. A field that is added to a
// class but not listed here is not described, and so is missing from the report.
BOOST_DESCRIBE_STRUCT(DwhLevelLog, (DwhMessage), (duration, wave, difficulty, status))
BOOST_DESCRIBE_STRUCT(DwhAdLog, (DwhMessage),
                      (type, adWhere, adPrecision, adCountry, adRev, adNetwork, adMediation))
BOOST_DESCRIBE_STRUCT(DwhResourceLog, (DwhMessage), (amount, currency, flowType, itemId, itemType))
BOOST_DESCRIBE_STRUCT(DwhSessionLog, (DwhMessage), (gameMode, sessionId, sessionTime))
BOOST_DESCRIBE_STRUCT(DwhRetentionLog, (DwhMessage), (day, localDate))
BOOST_DESCRIBE_STRUCT(DwhPropertyLog, (DwhMessage), (pName, pValue, priority))
BOOST_DESCRIBE_STRUCT(DwhDefineLog, (DwhMessage), (type, jsonContent))
BOOST_DESCRIBE_STRUCT(DwhFunnelLog, (DwhMessage), (action, funnelName, priority, funnelDay))

namespace {

// Runs while the arguments of the delegated constructor are evaluated, so a bad name throws before
// the base has used up an `apiId`.
FlowType ParseFlow(std::string_view name) {
    const std::optional<FlowType> flow = engine::ParseEnum<FlowType>(name);
    if (!flow) {
        throw DwhMessageException(fmt::format("\"{}\" is not a flow type", name));
    }
    return *flow;
}

/// The moment at which the local day began.
DateTime TodayInUtc() {
    // Takes the time elapsed on the local clock off the current instant. At 15:30 in a zone seven
    // hours ahead of UTC, 08:30 UTC less 15:30 gives 17:00 UTC of the day before, which is local
    // midnight.
    const DateTime now = DateTime::Now();
    return {now.instant - (now.Reading() - engine::StartOfDay(now.Reading())), DateTime::Zone::Utc};
}

} // namespace

DwhLevelLog::DwhLevelLog(int level, int duration, int wave, std::string_view difficulty, LevelStatus status,
                         std::int64_t clientCreateDate)
    : DwhMessage("DwhLevelLog", DwhConstants::LevelApi(), clientCreateDate),
      duration(duration),
      wave(wave),
      difficulty(TrimIfTooLong(difficulty, 20)),
      status(engine::EnumName(status)) {
    // Replaces the highest passed level, which the base has put here. `this->` is needed because
    // the parameter hides the field.
    this->level = level;
    // `difficulty` is the parameter here, not the trimmed field, so the key holds the full text.
    // Level 7 on "Hard" gives "HasPassedLevel_7_Difficulty_Hard".
    const std::string passKey = fmt::format("HasPassedLevel_{}_Difficulty_{}", level, difficulty);
    if (status == LevelStatus::Pass) {
        PlayerParams::SetMaxPassedLevel(level);
        TData::Instance().Save(passKey, TTime::CurrentTimeSec());
    } else {
        TData::Instance().Delete(passKey);
    }
}

// Leaves the optional fields unset and the revenue at 0, for an ad about which nothing more is
// known.
DwhAdLog::DwhAdLog(AdType type, std::string_view adWhere, std::int64_t clientCreateDate)
    : DwhMessage("DwhAdLog", DwhConstants::AdApi(), clientCreateDate),
      type(engine::EnumName(type)),
      adWhere(TrimIfTooLong(adWhere, 50)) {}

DwhAdLog::DwhAdLog(AdType type, std::string_view adWhere, std::string_view adPrecision,
                   std::string_view adCountry, double adRev, std::string_view adNetwork,
                   std::string_view adMediation, std::int64_t clientCreateDate)
    : DwhAdLog(type, adWhere, clientCreateDate) {
    // A delegating constructor cannot initialize members itself, so the rest is assigned here. An
    // empty argument still sets its field, to an empty text, unlike the shorter constructor.
    this->adPrecision = TrimIfTooLong(adPrecision, 20);
    this->adCountry = TrimIfTooLong(adCountry, 2);
    this->adRev = adRev;
    this->adNetwork = TrimIfTooLong(adNetwork, 20);
    this->adMediation = TrimIfTooLong(adMediation, 20);
}

DwhResourceLog::DwhResourceLog(FlowType flowType, std::string_view itemType, std::string_view itemId,
                               std::string_view currency, std::int64_t amount, std::int64_t clientCreateDate)
    : DwhMessage("DwhResourceLog", DwhConstants::ResourceApi(), clientCreateDate),
      amount(amount),
      currency(TrimIfTooLong(currency, 50)),
      flowType(engine::EnumName(flowType)),
      itemId(TrimIfTooLong(itemId, 50)),
      itemType(TrimIfTooLong(itemType, 50)) {}

DwhResourceLog::DwhResourceLog(std::string_view flowType, std::string_view itemType, std::string_view itemId,
                               std::string_view currency, std::int64_t amount, std::int64_t clientCreateDate)
    : DwhResourceLog(ParseFlow(flowType), itemType, itemId, currency, amount, clientCreateDate) {}

// Takes the session number from the player's parameters. The two constructors order their
// arguments differently: here the time comes first, there the mode does.
DwhSessionLog::DwhSessionLog(int sessionTime, std::string_view gameMode, std::int64_t clientCreateDate)
    : DwhSessionLog(gameMode, PlayerParams::SessionId(), sessionTime, clientCreateDate) {}

DwhSessionLog::DwhSessionLog(std::string_view gameMode, int sessionId, int sessionTime,
                             std::int64_t clientCreateDate)
    : DwhMessage("DwhSessionLog", DwhConstants::SessionApi(), clientCreateDate),
      gameMode(TrimIfTooLong(gameMode, 100)),
      sessionId(sessionId),
      sessionTime(sessionTime) {}

DwhRetentionLog::DwhRetentionLog(int day, const DateTime& localDate, std::int64_t clientCreateDate)
    : DwhMessage("DwhRetentionLog", DwhConstants::RetentionApi(), clientCreateDate),
      day(day),
      localDate(TTime::DateToString(localDate)) {}

// The text is parsed and then formatted again, so the report has the same date format whichever
// constructor is used. A bad date throws before the base is built.
DwhRetentionLog::DwhRetentionLog(int day, const std::string& localDate, std::int64_t clientCreateDate)
    : DwhRetentionLog(day, TTime::StringToDate(localDate), clientCreateDate) {}

DwhPropertyLog::DwhPropertyLog(std::string_view pName, std::string_view pValue, int priority,
                               std::int64_t clientCreateDate)
    : DwhMessage("DwhPropertyLog", DwhConstants::PropertyApi(), clientCreateDate),
      pName(TrimIfTooLong(pName, 50)),
      pValue(TrimIfTooLong(pValue, 50)),
      priority(priority) {}

DwhDefineLog::DwhDefineLog(std::string_view type, std::string_view jsonContent, std::int64_t clientCreateDate)
    : DwhMessage("DwhDefineLog", DwhConstants::DefineLogApi(), clientCreateDate),
      type(TrimIfTooLong(type, 30)),
      jsonContent(TrimIfTooLong(jsonContent, 2000)) {}

DwhFunnelLog::DwhFunnelLog(const std::string& funnelName, std::string_view action, int priority,
                           std::int64_t clientCreateDate)
    : DwhMessage("DwhFunnelLog", DwhConstants::FunnelApi(), clientCreateDate),
      action(TrimIfTooLong(action, 200)),
      funnelName(TrimIfTooLong(funnelName, 200)),
      priority(priority) {
    TData& store = TData::Instance();
    // Must come before the lookup of step 0. When `priority` is 0 both use the same key, so the
    // lookup finds the time just saved, and logging step 0 again restarts the funnel's day.
    store.Save(funnelName + std::to_string(priority), DateTime::Now(DateTime::Zone::Utc));
    // For step 3 of "intro" this reads "intro0". If step 0 was never logged, the start of today is
    // stored in its place, and later steps then report that same day.
    const DateTime firstStep = store.GetOrSet(funnelName + "0", TodayInUtc());
    // The store holds the time in UTC; the day is named only after conversion to the local zone.
    funnelDay = TTime::DateToString({firstStep.instant, DateTime::Zone::Local});
}

// Every kind repeats this body because the description is chosen by the static type of `*this`.
// Done once in the base, it would cover the common fields only.
std::string DwhLevelLog::Serialize() const {
    return engine::ToJson(*this);
}

std::string DwhAdLog::Serialize() const {
    return engine::ToJson(*this);
}

std::string DwhResourceLog::Serialize() const {
    return engine::ToJson(*this);
}

std::string DwhSessionLog::Serialize() const {
    return engine::ToJson(*this);
}

std::string DwhRetentionLog::Serialize() const {
    return engine::ToJson(*this);
}

std::string DwhPropertyLog::Serialize() const {
    return engine::ToJson(*this);
}

std::string DwhDefineLog::Serialize() const {
    return engine::ToJson(*this);
}

std::string DwhFunnelLog::Serialize() const {
    return engine::ToJson(*this);
}

} // namespace publisher
